/*
 * Computes the caliper's parts and scale lines afresh on each call from the reading and range
 * given to the constructor. The beam and fixed jaws stay put; the slider, its jaws, grip and screw
 * are placed from sliderFace(), and the vernier's lines from the reading itself, 3 mm further
 * right.
 */
#include "CaliperShape.h"

namespace {

constexpr double kSliderTop = -2.5;
constexpr double kSliderBottom = 21.0;

Path Polygon(std::initializer_list<Point> points) {
    Path path;
    path.addPolygon(points);
    return path;
}

Path RectPath(const Rect& rect) {
    Path path;
    path.addRect(rect);
    return path;
}

} // namespace

Path CaliperShape::beam() const {
    return RectPath({kBeamStart, 0.0, beamEnd(), kBeamWidth});
}

Path CaliperShape::fixedOutsideJaw() const {
    // The measuring face is the straight right edge.
    const double x = fixedFace();
    return Polygon({{kBeamStart, kBeamWidth},
                    {x, kBeamWidth},
                    {x, kLowerJawTip},
                    {x - 2.5, kLowerJawTip + 1.5},
                    {kBeamStart, 24.0}});
}

Path CaliperShape::fixedInsideJaw() const {
    // Knife-edged: its tip is on the face, so closed jaws read zero both ways.
    const double x = fixedFace();
    return Polygon({{x - 10.0, 0.0}, {x - 3.0, -10.0}, {x, kUpperJawTip}, {x, 0.0}});
}

Path CaliperShape::sliderOutline() const {
    const double x = sliderFace();
    // Both jaws reach 1 mm into the plate, so the parts overlap instead of meeting along a shared
    // edge.
    Path parts = RectPath({x, kSliderTop, x + kSliderLength, kSliderBottom});
    parts.addPolygon({{x, kSliderBottom - 1.0},
                      {x, kLowerJawTip},
                      {x + 2.5, kLowerJawTip + 1.5},
                      {x + 12.0, 24.0},
                      {x + 12.0, kSliderBottom - 1.0}});
    parts.addPolygon(
        {{x, kSliderTop + 1.0}, {x, kUpperJawTip}, {x + 3.0, -10.0}, {x + 10.0, kSliderTop + 1.0}});
    return parts.clockwise();
}

Path CaliperShape::slider() const {
    Path parts = sliderOutline();
    // Wound against the parts, the window cancels the plate's winding, 1 - 1 = 0, and is a hole
    // under the nonzero rule. This needs the jaws to stay clear of it: they stop at y = -1.5 and
    // 20, the window spans 1.5 to 12.
    parts.addPath(RectPath(sliderWindow()).clockwise().reversed());
    return parts;
}

Rect CaliperShape::sliderWindow() const {
    // The vernier's lines stand 3 to 22 mm from the slider's face, so the main-scale marks they
    // meet show within this width.
    return {sliderFace() + 1.2, 1.5, sliderFace() + 47.0, kScaleEdge};
}

Path CaliperShape::thumbGrip() const {
    Path path;
    path.addRoundedRect(
        {sliderFace() + 38.0, kSliderBottom - 0.5, sliderFace() + 50.0, kSliderBottom + 3.0}, 1.2);
    return path;
}

Path CaliperShape::lockScrew() const {
    const double x = sliderFace() + 31.0;
    Path path = RectPath({x - 1.5, -4.5, x + 1.5, kSliderTop + 0.2});
    path.addRoundedRect({x - 4.5, -8.5, x + 4.5, -4.5}, 1.0);
    return path.clockwise();
}

Path CaliperShape::depthRod() const {
    if (range_ > 150) {
        return {};
    }
    // At reading 20 on the 150 mm caliper the rod runs from 204 to 225. Starting 1 mm inside the
    // beam also keeps its width positive for readings between -1 and 0.
    return RectPath({beamEnd() - 1.0, 6.5, beamEnd() + reading_, 9.5});
}

Path CaliperShape::silhouette() const {
    Path path = beam();
    path.addPath(fixedOutsideJaw());
    path.addPath(fixedInsideJaw());
    path.addPath(sliderOutline());
    path.addPath(depthRod());
    path.addPath(thumbGrip());
    path.addPath(lockScrew());
    return path.clockwise();
}

// Picks the visible stretch holding x: left of the slider, in the window, or right of the slider.
// At reading 12.3 the slider covers 9.3 to 64.3 and the window 10.5 to 56.3, so mark 20 gets the
// window, while marks 10 and 60 get an empty rectangle.
Rect CaliperShape::mainScaleShownAround(double x) const {
    const Rect window = sliderWindow();
    const double slider = sliderFace();
    if (x <= slider) {
        return {kBeamStart, 0.0, slider, kScaleEdge};
    }
    if (x >= window.left && x <= window.right) {
        return window;
    }
    if (x >= slider + kSliderLength) {
        return {slider + kSliderLength, 0.0, beamEnd(), kScaleEdge};
    }
    return {};
}

std::vector<CaliperShape::Graduation> CaliperShape::mainScale() const {
    std::vector<Graduation> graduations;
    // Marks under the slider are listed too; painting the slider over them is what hides them.
    for (int mm = 0; mm <= lastMark_; ++mm) {
        const double length = mm % 10 == 0 ? 4.4 : mm % 5 == 0 ? 3.2 : 2.2;
        Graduation g;
        g.value = mm;
        g.line = {{static_cast<double>(mm), kScaleEdge},
                  {static_cast<double>(mm), kScaleEdge - length}};
        // Engraved in centimetres, as on the instrument: 0, 1, 2 ... 15.
        if (mm % 10 == 0) {
            g.label = std::to_string(mm / 10);
            g.labelAt = {static_cast<double>(mm), kScaleEdge - 6.6};
            g.labelSpace = mainScaleShownAround(mm);
        }
        graduations.push_back(g);
    }
    return graduations;
}

std::vector<CaliperShape::Graduation> CaliperShape::vernierScale() const {
    std::vector<Graduation> graduations;
    for (int k = 0; k <= kVernierDivisions; ++k) {
        const double x = reading_ + k * kVernierDivision;
        const double length = k % 5 == 0 ? 3.4 : 2.4;
        Graduation g;
        g.value = k;
        g.line = {{x, kScaleEdge}, {x, kScaleEdge + length}};
        if (k % 5 == 0) {
            g.label = std::to_string(k);
            g.labelAt = {x, kScaleEdge + 5.6};
            g.labelSpace = {sliderFace(), kScaleEdge, sliderFace() + kSliderLength, kSliderBottom};
        }
        graduations.push_back(g);
    }
    return graduations;
}
