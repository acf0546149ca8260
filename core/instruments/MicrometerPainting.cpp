#include "MicrometerPainting.h"

#include "CaliperPainting.h"
#include "Shading.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr Colour kEngraving{25, 25, 30};
constexpr Colour kEdge{70, 74, 80};
// The thimble's bevel thins to nothing at its edge, which stands at the
// reading; drawn there, its fill and outline would hide the sleeve line the
// edge has just uncovered (at divisions 0 and 1). They begin this many
// pixels past the edge, clear of that line's ink.
constexpr double kBevelClearancePx = 1.6;

// Where the thimble's drawn body begins, in the model.
double ThimbleBodyLeft(const Canvas& canvas, const MicrometerShape& micrometer) {
    const double perMm = canvas.transform().scaleFactor();
    return micrometer.thimbleEdge() + (perMm > 0.0 ? kBevelClearancePx / perMm : 0.0);
}

// A division's line as engraved on the drawn body.
Segment OnThimbleBody(Segment line, double bodyLeft) {
    line.from.x = std::max(line.from.x, bodyLeft + 0.2);
    return line;
}

Path Rod(double left, double right, double radius) {
    Path path;
    path.addRect({left, -radius, right, radius});
    return path;
}

// Lines on a turning cylinder seen from the side: a line at `angle` from the
// front sits at -R sin(angle) and is visible while it faces the viewer.
void KnurlAround(Canvas& canvas, double left, double right, double radius) {
    for (int degrees = -84; degrees <= 84; degrees += 12) {
        const double y = -radius * std::sin(degrees * std::numbers::pi / 180.0);
        canvas.line({{left + 0.4, y}, {right - 0.4, y}}, {{50, 52, 58, 150}, 0.7});
    }
}

void DrawSleeveScale(Canvas& canvas, const MicrometerShape& micrometer,
                     const Lettering& lettering) {
    const Pen pen{kEngraving, 0.9};
    canvas.line(micrometer.datumLine(), pen, ScaleLineTag(ScaleLine::DatumLine, 0.0));
    for (const auto& line : micrometer.sleeveScale()) {
        canvas.line(line.line, pen, ScaleLineTag(ScaleLine::SleeveLine, line.mm));
        if (!line.label.empty()) {
            DrawScaleLabel(canvas, ScaleLine::SleeveLine, line.mm, line.labelAt, line.label,
                           line.labelSpace, lettering, kEngraving);
        }
    }
}

void DrawThimbleScale(Canvas& canvas, const MicrometerShape& micrometer,
                      const Lettering& lettering) {
    const double bodyLeft = ThimbleBodyLeft(canvas, micrometer);
    for (const auto& line : micrometer.thimbleScale()) {
        canvas.line(OnThimbleBody(line.line, bodyLeft), {kEngraving, 0.9},
                    ScaleLineTag(ScaleLine::ThimbleDivision, line.division));
        if (!line.label.empty()) {
            DrawScaleLabel(canvas, ScaleLine::ThimbleDivision, line.division, line.labelAt,
                           line.label, line.labelSpace, lettering, kEngraving);
        }
    }
}

void DrawSleeveAndThimble(Canvas& canvas, const MicrometerShape& micrometer,
                          const MicrometerLettering& lettering) {
    const double edge = micrometer.thimbleEdge();
    const double bodyLeft = ThimbleBodyLeft(canvas, micrometer);
    const double radius = MicrometerShape::kThimbleRadius;
    // The sleeve runs on under the thimble.
    canvas.draw(Rod(micrometer.sleeveStart(), bodyLeft + 1.0, MicrometerShape::kSleeveRadius),
                CylinderBrush(-MicrometerShape::kSleeveRadius, MicrometerShape::kSleeveRadius,
                              {214, 216, 220}),
                {kEdge, 0.8});
    DrawSleeveScale(canvas, micrometer, lettering.sleeve);

    canvas.draw(Rod(bodyLeft, edge + MicrometerShape::kThimbleLength, radius),
                CylinderBrush(-radius, radius, {212, 214, 218}), {kEdge, 0.8});
    // The bevelled edge that carries the graduations.
    canvas.fillRect({bodyLeft, -radius, bodyLeft + 0.8, radius}, Brush::solid({90, 92, 98, 90}));
    DrawThimbleScale(canvas, micrometer, lettering.thimble);
    KnurlAround(canvas, edge + 14.0, edge + MicrometerShape::kThimbleLength, radius);
}

// How the range is written on the frame: "25–50 мм   0,01".
std::string MicrometerRangeText(const MicrometerShape& micrometer) {
    return std::to_string(micrometer.rangeFrom()) + "–" + std::to_string(micrometer.rangeTo()) +
           " мм   0,01";
}

} // namespace

void DrawShadedMicrometer(Canvas& canvas, const MicrometerShape& micrometer,
                          const MicrometerLettering& lettering, bool shadow) {
    if (shadow) {
        DrawSoftShadow(canvas, micrometer.silhouette(), {1.6, 2.6});
    }

    // Enamelled frame.
    const Brush enamel = Brush::linearGradient(
        {{-16, -8},
         {30, 35},
         {{0.0, {150, 156, 164}}, {0.5, {108, 114, 122}}, {1.0, {72, 76, 84}}}});
    canvas.draw(micrometer.frame(), enamel, {{40, 42, 48}, 0.9});
    canvas.textCentredAt(micrometer.rangeLabelAt(), MicrometerRangeText(micrometer),
                         lettering.frame, {245, 245, 245});

    const double spindleRadius = MicrometerShape::kSpindleRadius;
    const Brush rod = CylinderBrush(-spindleRadius, spindleRadius, {205, 208, 214});
    canvas.draw(micrometer.anvil(), rod, {kEdge, 0.8});
    canvas.draw(micrometer.spindle(), rod, {kEdge, 0.8});

    canvas.drawUnion(micrometer.lock(), CylinderBrush(-16.5, -7.5, {150, 150, 158}), {kEdge, 0.8});

    DrawSleeveAndThimble(canvas, micrometer, lettering);

    canvas.draw(micrometer.ratchetNeck(), CylinderBrush(-3.4, 3.4, {190, 192, 198}), {kEdge, 0.8});
    canvas.draw(micrometer.ratchet(), CylinderBrush(-5.0, 5.0, {190, 192, 198}), {kEdge, 0.8});
    KnurlAround(canvas, micrometer.ratchetLeft(), micrometer.ratchetRight(), 5.0);
}

void DrawMicrometerMarks(Canvas& canvas, const MicrometerShape& micrometer,
                         const std::vector<double>& sleeveMm, int division, double widthPx) {
    const Pen pen{kMarkedLine, widthPx};
    for (const auto& line : micrometer.sleeveScale()) {
        if (std::find(sleeveMm.begin(), sleeveMm.end(), line.mm) != sleeveMm.end()) {
            canvas.line(line.line, pen, ScaleLineTag(ScaleLine::SleeveLine, line.mm, true));
        }
    }
    const double bodyLeft = ThimbleBodyLeft(canvas, micrometer);
    for (const auto& line : micrometer.thimbleScale()) {
        if (line.division == division) {
            canvas.line(OnThimbleBody(line.line, bodyLeft), pen,
                        ScaleLineTag(ScaleLine::ThimbleDivision, division, true));
        }
    }
}
