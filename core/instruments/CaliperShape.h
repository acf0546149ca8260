#pragma once

#include "Geometry.h"
#include "Path.h"

#include <string>
#include <vector>

// A vernier caliper with a 0.1 mm vernier, 0-150 mm unless told otherwise, in
// millimetres: x runs along the beam from the zero of the main scale, y runs
// down from the top edge of the beam. The lab picture's drawings and the
// readings drawn in the program all come from this one model, so they agree
// with each other and with the scales.
class CaliperShape {
public:
    struct Graduation {
        int value = 0; // the millimetre on the main scale, the line's number on the vernier
        Segment line;
        std::string label; // empty for unnumbered lines
        Point labelAt;
        // The stretch of its part that shows round the line, where its
        // number may stand: the beam's face beside the slider or in its
        // window, the vernier's plate. Empty where the slider hides the line.
        Rect labelSpace;
    };

    // As on the instrument, each jaw's measuring face stands a little left
    // of its scale's zero: the vernier's zero is then clear of the slider's
    // end, and the main-scale mark at it shows through the window.
    static constexpr double kZeroOffset = 3.0;
    static constexpr double kBeamStart = -12.0 - kZeroOffset;
    static constexpr double kBeamWidth = 16.0;
    // The edge where the main scale meets the vernier.
    static constexpr double kScaleEdge = 12.0;
    // The beam runs on past the last mark by the slider's length.
    static constexpr double kSliderLength = 55.0;
    static constexpr double kLowerJawTip = 50.0;
    static constexpr double kUpperJawTip = -19.0;
    // Ten vernier divisions span 19 mm: each is 0.1 mm short of 2 mm.
    static constexpr int kVernierDivisions = 10;
    static constexpr double kVernierDivision = 1.9;

    // The vernier reaches this far past its zero: at the end of the range
    // the main scale must run on under it for the reading to be taken.
    static constexpr int kVernierReach = 20;

    // `marksPastRange`: how far the main scale's marks run on past the range.
    explicit CaliperShape(double reading, int rangeMm = 150, int marksPastRange = 0)
        : reading_(reading)
        , range_(rangeMm)
        , lastMark_(rangeMm + marksPastRange) {}

    double reading() const { return reading_; }
    double beamEnd() const { return range_ + kSliderLength; }
    // The measuring faces, the fixed jaw's and the slider's.
    static constexpr double fixedFace() { return -kZeroOffset; }
    double sliderFace() const { return reading_ - kZeroOffset; }

    Path beam() const;
    Path fixedOutsideJaw() const;
    Path fixedInsideJaw() const;
    // The sliding frame with its jaws, as overlapping parts (see
    // Canvas::drawUnion), the window over the main scale a hole in them.
    Path slider() const;
    // The same without the hole: what throws a shadow.
    Path sliderOutline() const;
    Rect sliderWindow() const;
    Path thumbGrip() const;
    // A stem and a head, overlapping.
    Path lockScrew() const;
    // Slides out of the end of the beam by exactly the reading. Only the
    // 0-150 mm caliper has one; the path is empty on the longer ones.
    Path depthRod() const;
    // Every part, for the shadow the whole caliper throws.
    Path silhouette() const;

    std::vector<Graduation> mainScale() const;
    // Line k stands at reading + k * kVernierDivision.
    std::vector<Graduation> vernierScale() const;

    // Handy points on the parts, for callouts and highlights.
    Point lockScrewTop() const { return {sliderFace() + 31.0, -6.5}; }
    Point vernierPlate() const { return {reading_ + 9.0, 15.5}; }
    Point depthRodEnd() const { return {beamEnd() + reading_, 8.0}; }

private:
    // The stretch of the beam's face that shows round a main-scale line at x.
    Rect mainScaleShownAround(double x) const;

    double reading_;
    int range_;
    int lastMark_;
};
