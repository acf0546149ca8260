#pragma once

#include "CaliperShape.h"
#include "Canvas.h"
#include "Geometry.h"
#include "InstrumentScales.h"
#include "MicrometerShape.h"
#include "ReadingPicture.h"
#include "ShortenedView.h"

#include <optional>

// A reading laid out in a picture's rectangle: the whole instrument closed on
// the cylinder above, and below it, framed, an enlarged view of the scales
// the reading is taken from. Both are drawn from one model; the scale lines
// are tagged as they are drawn, each in the section of its view.
class ReadingDrawing {
public:
    // The sections the tagged lines are drawn in.
    static constexpr int kOverviewSection = 0;
    static constexpr int kCloseUpSection = 1;

    ReadingDrawing(const Rect& bounds, Jaws jaws);
    virtual ~ReadingDrawing() = default;

    void paint(Canvas& canvas, bool hintShown) const;

    Rect overviewArea() const { return overviewArea_; }
    Rect closeUpArea() const { return closeUpArea_; }
    // Pixels per model millimetre in the enlarged view.
    double closeUpScale() const { return closeUp_.scaleFactor(); }
    // Pixels per model millimetre in the overview; 0 before it is laid out.
    double overviewScale() const { return overview_ ? overview_->scale() : 0.0; }

protected:
    void setOverview(const ShortenedView& overview) { overview_.emplace(overview); }
    const ShortenedView& overview() const { return *overview_; }
    void setCloseUp(const Rect& model);
    // Whether the cylinder lies between the jaws, or they are closed.
    bool holdsCylinder() const { return jaws_ == Jaws::OnCylinder; }

    virtual void paintOverview(Canvas& canvas, bool hintShown) const = 0;
    virtual void paintCloseUp(Canvas& canvas, bool hintShown) const = 0;

private:
    Rect bounds_;
    Jaws jaws_;
    Rect overviewArea_;
    Rect closeUpArea_;
    // Model millimetres to pixels in the enlarged view.
    Transform closeUp_;
    std::optional<ShortenedView> overview_;
};

// A length on a vernier caliper; `range` holds it.
class CaliperDrawing : public ReadingDrawing {
public:
    CaliperDrawing(Decimal length, InstrumentRange range, const Rect& bounds, Jaws jaws);

protected:
    void paintOverview(Canvas& canvas, bool hintShown) const override;
    void paintCloseUp(Canvas& canvas, bool hintShown) const override;

private:
    void paintHint(Canvas& canvas, double widthPx) const;

    CaliperShape shape_;
    CaliperScales scales_;
};

// A diameter on a micrometer; `range` holds it.
class MicrometerDrawing : public ReadingDrawing {
public:
    MicrometerDrawing(Decimal diameter, InstrumentRange range, const Rect& bounds, Jaws jaws);

protected:
    void paintOverview(Canvas& canvas, bool hintShown) const override;
    void paintCloseUp(Canvas& canvas, bool hintShown) const override;

private:
    // The hint picks out the last whole millimetre uncovered, the half
    // millimetre after it when that is uncovered too, and the thimble's
    // division on the datum line.
    void paintHint(Canvas& canvas, double widthPx) const;

    MicrometerShape shape_;
    MicrometerScales scales_;
};

// A reading as a double, for the drawing's coordinates.
double Millimetres(Decimal reading);
