/*
 * Paints a caliper model back to front, so that later fills cover what the instrument's upper
 * parts hide. Both full drawings put down the rod, the beam and its scale before the slider, and
 * the vernier's lines after it. Geometry comes mostly from CaliperShape, while colours, pen widths
 * and order are settled here. DrawCaliperMarks works in the same coordinates and belongs after the
 * caliper, or the fills would cover its strokes.
 */
#include "CaliperPainting.h"

#include "Shading.h"

namespace {

constexpr Colour kEngraving{30, 32, 36};
constexpr Colour kEdge{85, 90, 98};

void Engrave(Canvas& canvas, const std::vector<CaliperShape::Graduation>& graduations,
             ScaleLine scale, const Lettering& lettering) {
    // Lines and numbers take separate passes, so no scale line is drawn over a number already in
    // place.
    for (const auto& g : graduations) {
        canvas.line(g.line, {kEngraving, 0.8}, ScaleLineTag(scale, g.value));
    }
    for (const auto& g : graduations) {
        if (!g.label.empty()) {
            DrawScaleLabel(canvas, scale, g.value, g.labelAt, g.label, g.labelSpace, lettering,
                           kEngraving);
        }
    }
}

// Starting half a pitch in centres the lines: an area 12 mm wide at pitch 1.2 gets 10, from 0.6 to
// 11.4. The pitch must be above zero or the loop would not advance.
void Knurl(Canvas& canvas, const Rect& area, double pitch) {
    for (double x = area.left + pitch / 2; x < area.right; x += pitch) {
        canvas.line({{x, area.top + 0.3}, {x, area.bottom - 0.3}}, {{60, 60, 66, 170}, 0.7});
    }
}

Path Union(const Path& a, const Path& b) {
    Path path = a;
    path.addPath(b);
    return path.clockwise();
}

} // namespace

void DrawGraduations(Canvas& canvas, const std::vector<CaliperShape::Graduation>& graduations,
                     ScaleLine scale, const Lettering& lettering) {
    for (const auto& g : graduations) {
        canvas.line(g.line, {kDrawingInk, 1.0}, ScaleLineTag(scale, g.value));
    }
    for (const auto& g : graduations) {
        if (!g.label.empty()) {
            DrawScaleLabel(canvas, scale, g.value, g.labelAt, g.label, g.labelSpace, lettering,
                           kDrawingInk);
        }
    }
}

void DrawOutlinedCaliper(Canvas& canvas, const CaliperShape& caliper, const Lettering& scales) {
    const Brush white = Brush::solid(kWhite);
    const Pen ink{kDrawingInk, 1.3};
    // The rod starts 1 mm inside the beam, so the beam is filled after it to hide that end.
    canvas.draw(caliper.depthRod(), white, ink);
    canvas.drawUnion(
        Union(Union(caliper.beam(), caliper.fixedOutsideJaw()), caliper.fixedInsideJaw()), white,
        ink);
    DrawGraduations(canvas, caliper.mainScale(), ScaleLine::MainScaleMark, scales);

    // The grip reaches half a millimetre up into the slider's plate, which then covers that strip.
    // The plate also hides the main-scale marks beneath it, except through its window.
    canvas.draw(caliper.thumbGrip(), white, ink);
    canvas.drawUnion(caliper.slider(), white, ink);
    canvas.drawUnion(caliper.lockScrew(), white, ink);
    DrawGraduations(canvas, caliper.vernierScale(), ScaleLine::VernierLine, scales);
}

void DrawShadedCaliper(Canvas& canvas, const CaliperShape& caliper, const Lettering& engraving) {
    const double r = caliper.sliderFace();
    DrawSoftShadow(canvas, caliper.silhouette(), {2.2, 3.2});

    const Pen edge{kEdge, 0.8};
    canvas.draw(caliper.depthRod(), SteelBrush({0, 6.5}, {0, 9.5}), edge);

    // The jaws lie apart, one above the beam and one below it.
    Path jaws = caliper.fixedOutsideJaw();
    jaws.addPath(caliper.fixedInsideJaw());
    const double fixed = CaliperShape::fixedFace();
    canvas.draw(jaws, SteelBrush({fixed - 12, -19}, {fixed + 2, 52}, 4), edge);
    canvas.draw(caliper.beam(), SteelBrush({0, 0}, {0, CaliperShape::kBeamWidth}), edge);
    Engrave(canvas, caliper.mainScale(), ScaleLine::MainScaleMark, engraving);

    // The window's recess throws a thin shadow on the beam below its upper edge.
    const Rect window = caliper.sliderWindow();
    canvas.fillRect({window.left, window.top, window.right, window.top + 0.9},
                    Brush::solid({40, 40, 50, 110}));

    canvas.draw(caliper.thumbGrip(), SteelBrush({r + 40, 21.0}, {r + 36, 24.0}, 20), edge);
    Knurl(canvas, caliper.thumbGrip().bounds(), 1.2);
    canvas.drawUnion(caliper.slider(), SteelBrush({r, -2.5}, {r + 6, 24.0}, 8), edge);
    Engrave(canvas, caliper.vernierScale(), ScaleLine::VernierLine, engraving);

    canvas.drawUnion(caliper.lockScrew(), CylinderBrush(-8.5, -2.5, {120, 124, 132}),
                     {{50, 50, 56}, 0.8});
    // Repeats the screw head's rectangle from CaliperShape::lockScrew, centred on r + 31 and 4.5
    // to each side; the two must change together.
    Knurl(canvas, {r + 26.5, -8.5, r + 35.5, -4.5}, 0.9);

    // Light catches the top edge of the beam.
    const Pen light{{255, 255, 255, 200}, 1.0};
    // Two strokes, as the slider covers the stretch between them. The second starts 0.5 past the
    // slider's 55 mm: at reading 150 on the 150 mm caliper it runs from 202.5 to 204.5.
    canvas.line({{CaliperShape::kBeamStart + 0.5, 0.4}, {r - 0.3, 0.4}}, light);
    canvas.line({{r + 55.5, 0.4}, {caliper.beamEnd() - 0.5, 0.4}}, light);
}

void DrawCaliperMarks(Canvas& canvas, const CaliperShape& caliper, int mainMark, int vernierLine,
                      double widthPx) {
    const Pen pen{kMarkedLine, widthPx};
    const double edge = CaliperShape::kScaleEdge;
    // A negative zero error puts the vernier's zero before the main scale's
    // first mark: there is no mark before it to pick out.
    if (mainMark >= 0) {
        const double main = mainMark;
        canvas.line({{main, edge - 2.2}, {main, edge}}, pen,
                    ScaleLineTag(ScaleLine::MainScaleMark, mainMark, true));
    }
    // Up over the main-scale mark it meets, as the lab picture marks it.
    const double x = caliper.reading() + vernierLine * CaliperShape::kVernierDivision;
    canvas.line({{x, edge - 2.2}, {x, edge + 2.4}}, pen,
                ScaleLineTag(ScaleLine::VernierLine, vernierLine, true));
}
