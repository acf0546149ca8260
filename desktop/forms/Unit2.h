#pragma once

#include "Readings.h"
#include "ui_Unit2.h"

#include <QWidget>
#include <optional>
#include <string>

class ReadingWindow;
class ReportWindow;

// The lab window: the heading, the picture of the instruments with the
// instruction, and the grid of readings. Created hidden; the name window's
// button shows it maximised and fills the grid. Closing it ends the program.
class TForm2 : public QWidget, public Ui::TForm2 {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);

    // The readings behind the grid's texts, with the decimal separator they
    // were written with, and the student's name, for the reading window and
    // the report.
    void setReadings(const Readings& readings, std::string decimalSeparator,
                     std::string studentName = {});

    // Opens the reading window on the reading of the grid's cell, if it holds
    // one; the same window serves every cell.
    void showReadingOnInstrument(int col, int row);

    // Opens «Обработка результатов» on the student's readings; the same
    // window, with what was typed in it, each time.
    void showReport();
    ReportWindow* reportWindow() const { return reportWindow_; }

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void updateHeadingColour();
    void keepGridInView();
    void updateShowOnInstrument();

    bool designApplied_ = false;
    std::optional<Readings> readings_;
    std::string decimalSeparator_;
    QAction* showOnInstrument_ = nullptr;
    ReadingWindow* readingWindow_ = nullptr;
    std::string studentName_;
    QAction* showReport_ = nullptr;
    ReportWindow* reportWindow_ = nullptr;
    void FormCreate();
    void FormClose();
};

extern TForm2* Form2;
