#pragma once

#include "Readings.h"

#include <QWidget>

enum class Instrument { Caliper, Micrometer };

// One reading drawn on its instrument: a vernier caliper whose jaws close on
// a cylinder at a length, or a micrometer whose spindle closes on it at a
// diameter, with an enlarged view of the scales below. Vector drawing that
// follows the widget's size. A reading beyond the largest instrument gets a
// sentence instead of a drawing.
class InstrumentView : public QWidget {
    Q_OBJECT

public:
    explicit InstrumentView(QWidget* parent = nullptr);

    // A length (one decimal) on the caliper or a diameter (two decimals) on
    // the micrometer.
    void showReading(Instrument instrument, Decimal reading);

    // The hint highlights the main-scale (sleeve) mark and the coinciding
    // vernier line (thimble division).
    void setHintShown(bool shown);

    // False when the reading is beyond the largest instrument.
    bool hasDrawing() const;
    // The sentence shown instead of a drawing; empty while there is one.
    QString noDrawingText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Instrument instrument_ = Instrument::Caliper;
    Decimal reading_;
    bool hintShown_ = false;
};
