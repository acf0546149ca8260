#pragma once

#include "InstrumentView.h"
#include "PracticeSession.h"
#include "ReadingTask.h"
#include "Readings.h"
#include "SettingInput.h"
#include "SettingSession.h"
#include "ui_ReadingWindow.h"

#include <QDialog>
#include <optional>
#include <string>

// Which reading a cell of the lab window's grid holds: row 1 the lengths,
// read on the caliper, row 2 the diameters, on the micrometer; columns 1 to 5
// the measurements. Any other cell holds none.
struct ReadingCell {
    Instrument instrument = Instrument::Caliper;
    int measurement = 1; // 1 to kMeasurements
};
std::optional<ReadingCell> ReadingCellAt(int col, int row);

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
// (core/lesson/) is shared with the web page; this window only shows it.
class ReadingWindow : public QDialog, public Ui::ReadingWindow {
    Q_OBJECT

public:
    explicit ReadingWindow(QWidget* parent = nullptr);

    // The readings with the decimal separator the grid wrote them with, and
    // the one of them to show.
    void showReading(const Readings& readings, std::string decimalSeparator, ReadingCell cell);

    // The reading being read: the student's, or the practice task.
    ReadingTask task() const;
    Decimal reading() const { return task().reading; }

    bool isChecking() const { return isPractising() || selfCheckButton->isChecked(); }
    bool isPractising() const { return practice_.has_value(); }
    // What a practice task asks now: a zero-error task's zero reading first.
    PracticeStep step() const { return practice_ ? practice_->step() : PracticeStep::Measurement; }
    // The value being set in practice; null outside it.
    const InstrumentSetting* setting() const { return setting_ ? &setting_->setting() : nullptr; }

private:
    void moveBy(int step);
    void refresh();
    void showHint(bool shown);
    void setChecking(bool checking);
    void setPractising(bool practising);
    void newTask();
    void showNextStep();
    void showDrawing();
    // Whether the drawing shows a zero-error task's closed instrument.
    bool zeroShown() const;
    void clearZeroShown();
    void showExplanation();
    void setAllRanges(bool allRanges);
    void checkAnswer();
    void revealAnswer();
    void showVerdict(const QString& text, bool right);
    void showScore();
    void setSettingTasks(bool setting);
    void showSetting();
    void showSettingValue();
    void checkSetting();

    Readings readings_;
    std::string decimalSeparator_;
    ReadingCell cell_;
    std::optional<PracticeSession> practice_;
    std::optional<SettingSession> setting_;
    SettingInput* settingInput_ = nullptr;
};
