#pragma once

#include "Geometry.h"
#include "Path.h"

#include <string>
#include <vector>

// A micrometer of a 25 mm range from `rangeFromMm`, in millimetres: x runs
// along the spindle's axis from the anvil's face, y runs down from the axis.
// The spindle's face stands at x = reading; the thimble's edge uncovers the
// sleeve's lines up to the reading, and one turn of the thimble (50
// divisions) moves the spindle 0.5 mm.
class MicrometerShape {
public:
    struct SleeveLine {
        double mm = 0.0; // the value it stands for, the range's start included
        bool half = false;
        Segment line;
        std::string label; // every fifth millimetre
        Point labelAt;
        // Where its number may stand: the sleeve above the datum line, as
        // far as the thimble leaves it uncovered.
        Rect labelSpace;
    };
    struct ThimbleLine {
        int division = 0;
        Segment line;
        std::string label; // every fifth division, where it faces the viewer
        Point labelAt;
        // Where its number may stand: the thimble's side.
        Rect labelSpace;
    };

    static constexpr int kRangeSpan = 25;
    static constexpr double kSleeveRadius = 5.2;
    static constexpr double kThimbleRadius = 8.8;
    static constexpr double kThimbleLength = 25.0;
    static constexpr double kSpindleRadius = 3.2;
    static constexpr int kThimbleDivisions = 50;

    explicit MicrometerShape(double reading, int rangeFromMm = 0)
        : reading_(reading)
        , rangeFrom_(rangeFromMm) {}

    double reading() const { return reading_; }
    int rangeFrom() const { return rangeFrom_; }
    int rangeTo() const { return rangeFrom_ + kRangeSpan; }

    // The frame's arm that holds the spindle, from its inner side.
    double hubLeft() const { return rangeTo() + 5.0; }
    double sleeveStart() const { return rangeTo() + 15.0; }
    // Where the thimble's edge stands at the start of the range: far enough
    // along the sleeve for the range's first number to stand before it.
    double scaleZero() const { return rangeTo() + 19.0; }
    double thimbleEdge() const { return scaleZero() + (reading_ - rangeFrom_); }
    double ratchetLeft() const { return thimbleEdge() + kThimbleLength + 2.0; }
    double ratchetRight() const { return ratchetLeft() + 10.0; }

    // A thick U (a C with a flat back on the larger ones): the anvil's arm on
    // the left, the spindle's hub on the right.
    Path frame() const;
    // Where the range is written on the frame.
    Point rangeLabelAt() const;
    // A clamp and its lever, overlapping.
    Path lock() const;
    Path anvil() const;
    Path spindle() const;
    Path sleeve() const;
    Path thimble() const;
    Path ratchetNeck() const;
    Path ratchet() const;
    // Everything above, for the shadow it throws.
    Path silhouette() const;

    // The sleeve's datum line, from the frame to the thimble's edge.
    Segment datumLine() const;
    // The lines the thimble leaves uncovered: whole millimetres above the
    // datum line, then half millimetres below it.
    std::vector<SleeveLine> sleeveScale() const;
    // The thimble's divisions that face the viewer; the one read stands on
    // the datum line (y = 0), and the numbers grow upwards.
    std::vector<ThimbleLine> thimbleScale() const;

private:
    double reading_;
    int rangeFrom_;
};
