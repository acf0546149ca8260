#pragma once

#include "CaliperShape.h"
#include "InstrumentScales.h"
#include "MicrometerShape.h"
#include "ShortenedView.h"

#include <QPainter>
#include <QRectF>
#include <QTransform>

// A reading laid out in a widget's rectangle: the whole instrument closed on
// the cylinder above, and below it, framed, an enlarged view of the scales
// the reading is taken from. Both are drawn from one model, and the
// transforms tell where any of its points landed, for the hint and for the
// tests.
class ReadingDrawing {
public:
    explicit ReadingDrawing(const QRectF& bounds);
    virtual ~ReadingDrawing() = default;

    void paint(QPainter& painter, bool hintShown) const;

    QRectF overviewArea() const { return overviewArea_; }
    QRectF closeUpArea() const { return closeUpArea_; }
    const ShortenedView& overview() const { return *overview_; }

protected:
    void setOverview(const ShortenedView& overview) { overview_.emplace(overview); }
    void setCloseUp(const QRectF& model);
    double closeUpScale() const;

    virtual void paintOverview(QPainter& painter, bool hintShown) const = 0;
    virtual void paintCloseUp(QPainter& painter, bool hintShown) const = 0;

private:
    QRectF overviewArea_;
    QRectF closeUpArea_;
    // Model millimetres to pixels in the enlarged view.
    QTransform closeUp_;
    std::optional<ShortenedView> overview_;
};

// A length on a vernier caliper; `range` holds it.
class CaliperDrawing : public ReadingDrawing {
public:
    CaliperDrawing(Decimal length, InstrumentRange range, const QRectF& bounds);

    // The marks the hint picks out: main mark a, and vernier line k.
    QLineF markedMainLine() const;
    QLineF markedVernierLine() const;

protected:
    void paintOverview(QPainter& painter, bool hintShown) const override;
    void paintCloseUp(QPainter& painter, bool hintShown) const override;

private:
    void paintHint(QPainter& painter, double widthPx) const;

    CaliperShape shape_;
    CaliperScales scales_;
};

// A diameter on a micrometer; `range` holds it.
class MicrometerDrawing : public ReadingDrawing {
public:
    MicrometerDrawing(Decimal diameter, InstrumentRange range, const QRectF& bounds);

    // The lines the hint picks out: the last whole millimetre uncovered, the
    // half millimetre after it when that is uncovered too, and the thimble's
    // division on the datum line.
    QList<QLineF> markedSleeveLines() const;
    QLineF markedThimbleLine() const;

protected:
    void paintOverview(QPainter& painter, bool hintShown) const override;
    void paintCloseUp(QPainter& painter, bool hintShown) const override;

private:
    void paintHint(QPainter& painter, double widthPx) const;

    MicrometerShape shape_;
    MicrometerScales scales_;
};

// A reading as a double, for the drawing's coordinates.
double Millimetres(Decimal reading);
