#pragma once

#include "InstrumentScales.h"
#include "ReadingPicture.h"
#include "Readings.h"

#include <QSize>
#include <QString>
#include <QSvgRenderer>
#include <QWidget>
#include <optional>

// One reading drawn on its instrument (ReadingPicture.h): the SVG the
// drawing layer writes for the widget's size, shown through Qt SVG, so the
// desktop shows what the web page shows. Redrawn when the size, the reading
// or the hint changes.
class InstrumentView : public QWidget {
    Q_OBJECT

public:
    explicit InstrumentView(QWidget* parent = nullptr);

    // A length (one decimal) on the caliper or a diameter (two decimals) on
    // the micrometer, closed on the cylinder or on nothing.
    void showReading(Instrument instrument, Decimal reading, Jaws jaws = Jaws::OnCylinder);

    // The hint highlights the main-scale (sleeve) mark and the coinciding
    // vernier line (thimble division).
    void setHintShown(bool shown);

    // False when the reading is beyond the largest instrument.
    bool hasDrawing() const;
    // The sentence shown instead of a drawing; empty while there is one.
    QString noDrawingText() const;

    // The picture at the widget's present size, as it is shown.
    const ReadingPicture& picture() const;

    // How many times `area` the reading must be drawn for its enlarged scale
    // to be read (ReadableCloseUp.h).
    double readableZoom(QSize area) const;
    // Where across the picture the reading is read in its enlarged view.
    double closeUpFocus() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void redraw();
    void drawIfStale() const;

    Instrument instrument_ = Instrument::Caliper;
    Decimal reading_;
    Jaws jaws_ = Jaws::OnCylinder;
    bool hintShown_ = false;
    mutable std::optional<ReadingPicture> picture_;
    mutable QSize pictureSize_;
    // The picture's SVG, parsed once per picture.
    mutable QSvgRenderer renderer_;
};
