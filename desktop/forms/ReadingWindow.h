#pragma once

#include "InstrumentView.h"
#include "ReadingSession.h"
#include "SettingInput.h"
#include "ui_ReadingWindow.h"

#include <QDialog>
#include <string>

// One of a student's readings drawn on its instrument, to learn reading it:
// the hint explains how it is read, and in the check the student reads it
// and types what they read, and a wrong answer gets the likely slip, not the
// answer. Left and Right move to the row's other measurements, except in a
// drawing that pans (InstrumentScrollArea.h) and has the focus. In practice
// («Тренировка») the window deals random readings on both instruments, some
// with a zero error, whose closed instrument is read first, and keeps the
// score. «Цена деления» explains the instrument. «Установить отсчёт» turns
// practice to tasks where the student sets a value on the instrument by
// dragging the drawing or with the keys (SettingInput.h). The lesson itself
// (core/lesson/, ReadingSession.h) is shared with the web page; this window
// only passes the student's actions in and shows what the session says.
class ReadingWindow : public QDialog, public Ui::ReadingWindow {
    Q_OBJECT

public:
    explicit ReadingWindow(QWidget* parent = nullptr);

    // The readings with the decimal separator the grid wrote them with, and
    // the one of them to show.
    void showReading(const Readings& readings, std::string decimalSeparator, ReadingCell cell);

    // What the window shows, as the lesson says it.
    const ReadingSession& session() const { return session_; }

private:
    // The student's action passed to the session, then the session shown.
    template <typename Action> void act(Action action);
    void display();
    void displayDrawing(const ReadingSessionView& view);
    void displayVerdict(QLabel* label, const std::string& text, bool right);

    ReadingSession session_;
    SettingInput* settingInput_ = nullptr;
    // What the drawing was last given, to pan only to a new reading.
    int shownAfresh_ = -1;
    Instrument drawnInstrument_ = Instrument::Caliper;
    Decimal drawnReading_;
    Jaws drawnJaws_ = Jaws::OnCylinder;
};
