#pragma once

#include "InstrumentView.h"
#include "Readings.h"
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

// One of a student's readings drawn on its instrument, for practice: the
// hint shows how it is read, and in the check the student reads it and
// types what they read. Left and Right move to the row's other measurements,
// except in a drawing that pans (InstrumentScrollArea.h) and has the focus.
class ReadingWindow : public QDialog, public Ui::ReadingWindow {
    Q_OBJECT

public:
    explicit ReadingWindow(QWidget* parent = nullptr);

    // The readings with the decimal separator the grid wrote them with, and
    // the one of them to show.
    void showReading(const Readings& readings, std::string decimalSeparator, ReadingCell cell);
    Decimal reading() const;

    bool isChecking() const { return selfCheckButton->isChecked(); }

private:
    void moveBy(int step);
    void refresh();
    void showHint(bool shown);
    void setChecking(bool checking);
    void checkAnswer();

    Readings readings_;
    std::string decimalSeparator_;
    ReadingCell cell_;
};
