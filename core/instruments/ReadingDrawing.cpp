/*
 * Lays a reading out as two views of one model and paints them. The base constructor divides the
 * picture; each derived constructor then builds its shape and must hand over both an overview and
 * a model rectangle for the close-up, because painting relies on them. paint() sets the order, the
 * clipping and the paper, and calls the derived paintCloseUp() and paintOverview(), which pass
 * their shape to the shared painting functions and draw the hint's marks last. Painting changes
 * nothing in the drawing, so it can be repeated.
 */
#include "ReadingDrawing.h"

#include "CaliperPainting.h"
#include "MicrometerPainting.h"
#include "Shading.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kMargin = 8.0;
// The share of the height the whole instrument takes; the enlarged scales
// get the rest.
constexpr double kOverviewShare = 0.44;
// The enlarged view is cut a little outside its frame; the paper round the
// frame covers the rest.
constexpr double kCloseUpCut = 2.0;
constexpr double kPaperPastBounds = 200.0;

// Copper, the metal of the cylinder's density.
constexpr Colour kCopper{200, 122, 74};

// The size is rounded to a whole number before it is clamped: 2 mm at 12 pixels per millimetre
// gives 24, while at 3 it gives 6 and is raised to a `smallest` of 9.
Lettering LabLettering(double pixelsPerMm, double mmHigh, int smallest, int largest,
                       bool bold = false) {
    return {static_cast<double>(
                std::clamp(static_cast<int>(std::lround(pixelsPerMm * mmHigh)), smallest, largest)),
            bold};
}

void DrawCylinder(Canvas& canvas, const Rect& body, bool axisAlongX) {
    Path path;
    path.addRect(body);
    DrawSoftShadow(canvas, path, {1.2, 1.8});
    // The shading runs across the axis: top to bottom for a cylinder lying along x, left to right
    // for one standing upright.
    canvas.draw(path,
                axisAlongX ? CylinderBrush(body.top, body.bottom, kCopper)
                           : CylinderBrush(Point{body.left, body.top}, Point{body.right, body.top},
                                           kCopper),
                {{110, 60, 30}, 0.8});
}

} // namespace

double Millimetres(Decimal reading) {
    // The units are divided by a power of ten: 1234 with 2 decimals is 12.34. Halves such as 1250
    // come out exact, which the sleeve's comparisons at the thimble's edge need.
    return static_cast<double>(reading.units) / std::pow(10.0, reading.decimals);
}

ReadingDrawing::ReadingDrawing(const Rect& bounds, Jaws jaws)
    : bounds_(bounds)
    , jaws_(jaws) {
    const Rect inner = bounds.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const double overviewHeight = inner.height() * kOverviewShare;
    overviewArea_ = Rect::fromSize(inner.left, inner.top, inner.width(), overviewHeight);
    // A picture 300 high leaves 284 inside the margins: about 125 for the overview and 151 here,
    // after a second margin between them. The minimum of 1 keeps the height positive in a very low
    // picture, since CloseUpModel divides by it.
    closeUpArea_ = Rect::fromSize(inner.left, inner.top + overviewHeight + kMargin, inner.width(),
                                  std::max(1.0, inner.height() - overviewHeight - kMargin));
}

void ReadingDrawing::setCloseUp(const Rect& model) {
    closeUp_ = FitInto(model, closeUpArea_);
}

void ReadingDrawing::paint(Canvas& canvas, bool hintShown) const {
    if (closeUpArea_.isEmpty() || overviewArea_.isEmpty()) {
        return;
    }
    // The enlarged scales first: the paper round their frame then covers
    // whatever ran past it, and the overview is drawn on that paper.
    canvas.setSection(kCloseUpSection);
    canvas.setTransform(closeUp_);
    canvas.setClip(closeUpArea_.adjusted(-kCloseUpCut, -kCloseUpCut, kCloseUpCut, kCloseUpCut));
    // Lettering only whole inside the frame.
    canvas.setLetteringArea(closeUpArea_);
    paintCloseUp(canvas, hintShown);
    // The clip and the model transform must go before the paper is laid: it is measured in the
    // picture's pixels and reaches well outside the frame.
    canvas.setClip(std::nullopt);
    canvas.setLetteringArea(std::nullopt);
    canvas.setTransform(Transform());
    Path paper;
    paper.addRect(
        bounds_.adjusted(-kPaperPastBounds, -kPaperPastBounds, kPaperPastBounds, kPaperPastBounds));
    // The second rectangle is the opening through which the enlarged view stays visible.
    paper.addRect(closeUpArea_);
    canvas.coverWithPaper(paper, kWhite);
    // On the middles of the pixels round the area, so the frame is a crisp
    // one-pixel line.
    const auto pixelMiddle = [](double x) { return std::floor(x) + 0.5; };
    Path frame;
    // Half a pixel outwards first, then to the middle: a top at 140.96 becomes 140.46 and the line
    // runs at 140.5.
    frame.addRect({pixelMiddle(closeUpArea_.left - 0.5), pixelMiddle(closeUpArea_.top - 0.5),
                   pixelMiddle(closeUpArea_.right + 0.5), pixelMiddle(closeUpArea_.bottom + 0.5)});
    canvas.stroke(frame, {kDrawingInk, 1.0});

    canvas.setSection(kOverviewSection);
    paintOverview(canvas, hintShown);
    canvas.setTransform(Transform());
}

// The caliper.

namespace {

// The beam of a long caliper is drawn cut: the jaws, the slider and the
// beam's end are what the eye needs.
constexpr double kCaliperWholeUpTo = 400.0;
constexpr double kMicrometerWholeUpTo = 170.0;
constexpr double kMergeGap = 60.0;

constexpr double kCylinderTop = 24.0;
constexpr double kCylinderBottom = 46.0;

// The enlarged caliper shows the beam's window and the vernier's plate.
constexpr double kCaliperCloseUpTop = 0.5;
constexpr double kCaliperCloseUpHeight = 20.0;
constexpr double kMicrometerCloseUpHeight = 19.0;

Rect CloseUpModel(const Rect& area, double height, double minWidth, double maxWidth, double centreX,
                  double centreY) {
    // The model takes the area's proportions within limits. An area of 384 by 151 and a height of
    // 20 give a width of about 51; one of 1000 by 100 would give 200 and is held to the caliper's
    // 64, so the model is then narrower in proportion than its area.
    const double width = std::clamp(area.width() / area.height() * height, minWidth, maxWidth);
    return Rect::fromSize(centreX - width / 2.0, centreY - height / 2.0, width, height);
}

Path RectPath(const Rect& rect) {
    Path path;
    path.addRect(rect);
    return path;
}

} // namespace

CaliperDrawing::CaliperDrawing(Decimal length, InstrumentRange range, const Rect& bounds, Jaws jaws)
    : ReadingDrawing(bounds, jaws)
    , shape_(Millimetres(length), static_cast<int>(range.toMm), CaliperShape::kVernierReach)
    , scales_(CaliperScalesOf(length)) {
    const double h = shape_.reading();
    const double end = shape_.beamEnd();
    // The stretches that must stay visible: the fixed jaw, the slider round the reading and the
    // beam's end. The depth rod, when there is one, adds its tip, which stands out past the beam
    // by the reading.
    std::vector<ShortenedView::Stretch> wanted{
        {CaliperShape::kBeamStart - 4.0, 45.0}, {h - 38.0, h + 62.0}, {end - 15.0, end + 4.0}};
    if (!shape_.depthRod().isEmpty()) {
        wanted.push_back({end + h - 12.0, end + h + 4.0});
    }
    setOverview(ShortenedView(wanted, -22.0, 54.0, overviewArea(), kCaliperWholeUpTo, kMergeGap));

    // The vernier spans 19 mm past the reading: centre on it.
    setCloseUp(CloseUpModel(closeUpArea(), kCaliperCloseUpHeight, 30.0, 64.0, h + 9.5,
                            kCaliperCloseUpTop + kCaliperCloseUpHeight / 2.0));
}

void CaliperDrawing::paintHint(Canvas& canvas, double widthPx) const {
    DrawCaliperMarks(canvas, shape_, static_cast<int>(scales_.mainMark), scales_.vernierLine,
                     widthPx);
}

void CaliperDrawing::paintOverview(Canvas& canvas, bool hintShown) const {
    const ShortenedView& view = overview();
    const Lettering engraving = LabLettering(view.scale(), 3.2, 6, 12, true);
    const Rect cylinder{CaliperShape::fixedFace(), kCylinderTop, shape_.sliderFace(),
                        kCylinderBottom};
    Path material = shape_.beam();
    if (holdsCylinder()) {
        material.addPath(RectPath(cylinder));
    }
    view.paint(
        canvas,
        [&](Canvas& c) {
            // Drawn before the caliper, so the jaws lie over the cylinder's edges.
            if (holdsCylinder()) {
                DrawCylinder(c, cylinder, true);
            }
            DrawShadedCaliper(c, shape_, engraving);
            if (hintShown) {
                paintHint(c, std::max(1.6, 0.3 * view.scale()));
            }
        },
        material);
}

void CaliperDrawing::paintCloseUp(Canvas& canvas, bool hintShown) const {
    const double scale = closeUpScale();
    DrawOutlinedCaliper(canvas, shape_, LabLettering(scale, 2.0, 9, 28));
    if (hintShown) {
        paintHint(canvas, std::max(2.2, 0.3 * scale));
    }
}

// The micrometer.

MicrometerDrawing::MicrometerDrawing(Decimal diameter, InstrumentRange range, const Rect& bounds,
                                     Jaws jaws)
    : ReadingDrawing(bounds, jaws)
    , shape_(Millimetres(diameter), static_cast<int>(range.fromMm))
    , scales_(MicrometerScalesOf(diameter)) {
    // The stretches hold the anvil's arm, everything from just before the spindle's face to the
    // ratchet, and the range's text. At 12.34 in a range from 0 they are -20 to 12, 0.34 to 95.34
    // and -6 to 30, so they overlap.
    const double d = shape_.reading();
    const double label = shape_.rangeLabelAt().x;
    const std::vector<ShortenedView::Stretch> wanted{
        {-20.0, 12.0}, {d - 12.0, shape_.ratchetRight() + 2.0}, {label - 18.0, label + 18.0}};
    setOverview(
        ShortenedView(wanted, -18.0, 38.0, overviewArea(), kMicrometerWholeUpTo, kMergeGap));

    // The thimble's numbers stand 6 mm past its edge; the sleeve's lines
    // lead up to it from the left.
    const Rect model = CloseUpModel(closeUpArea(), kMicrometerCloseUpHeight, 26.0, 52.0, 0.0, 0.0);
    // The model was built round 0 only for its size; here its right side is put 11 mm past the
    // thimble's edge, 5 mm beyond the middle of the numbers. Even at the least width of 26 that
    // leaves 15 mm of sleeve in view.
    setCloseUp(model.translated({shape_.thimbleEdge() + 11.0 - model.right, 0.0}));
}

void MicrometerDrawing::paintHint(Canvas& canvas, double widthPx) const {
    const double whole = static_cast<double>(scales_.wholeMillimetres);
    // These values are matched with == against the sleeve's lines, which count from zero and not
    // from the range's start. A reading of 12.34 marks 12 and division 34; 12.84 marks 12, 12.5
    // and division 34.
    std::vector<double> sleeve{whole};
    if (scales_.halfShown) {
        sleeve.push_back(whole + 0.5);
    }
    DrawMicrometerMarks(canvas, shape_, sleeve, scales_.thimbleDivision, widthPx);
}

void MicrometerDrawing::paintOverview(Canvas& canvas, bool hintShown) const {
    const ShortenedView& view = overview();
    const double scale = view.scale();
    const MicrometerLettering lettering{LabLettering(scale, 2.2, 6, 12, true),
                                        LabLettering(scale, 2.0, 6, 11, true),
                                        LabLettering(scale, 2.4, 7, 13, true)};
    // As wide as the reading, so its sides touch both faces. The bottom at 18 stays within the
    // frame's bend: at a reading of 25 in a range from 0, the corner (25, 18) is about 17 mm from
    // the bend's centre (12, 7), whose radius is 18.
    const Rect cylinder{0.0, -14.0, shape_.reading(), 18.0};
    Path material = shape_.frame();
    if (holdsCylinder()) {
        material.addPath(RectPath(cylinder));
    }
    view.paint(
        canvas,
        [&](Canvas& c) {
            DrawShadedMicrometer(c, shape_, lettering);
            // Drawn after the micrometer, unlike in the caliper's overview: the silhouette's
            // shadow spans the gap between the faces and would otherwise fall on the cylinder.
            if (holdsCylinder()) {
                DrawCylinder(c, cylinder, false);
            }
            if (hintShown) {
                // The marks thicken with the scale but keep a least width in pixels: 1.6 holds up
                // to a scale of 6.4, and a scale of 10 gives 2.5.
                paintHint(c, std::max(1.6, 0.25 * scale));
            }
        },
        material);
}

void MicrometerDrawing::paintCloseUp(Canvas& canvas, bool hintShown) const {
    const double scale = closeUpScale();
    const MicrometerLettering lettering{LabLettering(scale, 1.6, 9, 26, true),
                                        LabLettering(scale, 1.4, 9, 24, true),
                                        LabLettering(scale, 2.4, 9, 24, true)};
    // No shadow and no cylinder here, whatever the jaws hold: the view is for the scales.
    DrawShadedMicrometer(canvas, shape_, lettering, false);
    if (hintShown) {
        paintHint(canvas, std::max(2.2, 0.22 * scale));
    }
}
