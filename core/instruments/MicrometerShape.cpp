/*
 * Works out a micrometer's outlines and scale lines in model millimetres from two numbers, the
 * reading and the start of the range. The frame, its label and the lock depend on the range alone,
 * while the spindle's face and the parts from the thimble's edge rightwards move with the reading.
 * Nothing is cached: a call builds its path or list afresh, so calls may come in any order. The
 * scale lists carry values as well as positions, which lets the painting tag and mark the same
 * lines.
 */
#include "MicrometerShape.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kArmTop = -8.0;
constexpr double kArmWidth = 10.0;
constexpr double kAxisToBend = 7.0;
constexpr double kInnerBend = 18.0;

// A straight rod of `radius` along the axis.
Path Rod(double left, double right, double radius) {
    Path path;
    path.addRect({left, -radius, right, radius});
    return path;
}

} // namespace

Path MicrometerShape::frame() const {
    const double innerLeft = -6.0;
    const double outerLeft = innerLeft - kArmWidth;
    const double innerRight = hubLeft();
    const double outerRight = sleeveStart();
    const double outerBend = kInnerBend + kArmWidth;
    Path path;
    path.moveTo({outerLeft, kArmTop});
    path.lineTo({innerLeft, kArmTop});
    path.lineTo({innerLeft, kAxisToBend});
    // A range from 0 has its inner sides 36 mm apart (-6 to 30), exactly twice the bend's radius,
    // and takes this branch; a range from 25 has 61 mm and gets the flat back. The outer arc
    // shares the inner one's centre and meets the right arm only because sleeveStart() lies
    // kArmWidth past hubLeft().
    if (innerRight - innerLeft <= 2 * kInnerBend) {
        // Narrow enough for one round bend.
        const Point centre{(innerLeft + innerRight) / 2.0, kAxisToBend};
        const double inner = (innerRight - innerLeft) / 2.0;
        path.arcTo(centre, inner, 180.0, 180.0);
        path.lineTo({innerRight, kArmTop});
        path.lineTo({outerRight, kArmTop});
        path.lineTo({outerRight, kAxisToBend});
        path.arcTo(centre, inner + kArmWidth, 0.0, -180.0);
        path.close();
        return path;
    }
    // For a range from 25 the inner flat runs from x = 12 to 37 at y = 25 and the outer one
    // returns along y = 35, so the back stays as thick as the arms. Angle 270 is the bottom: the
    // inner side is swept forwards, the outer side back with negative sweeps.
    const double bottom = kAxisToBend + kInnerBend;
    path.arcTo({innerLeft + kInnerBend, kAxisToBend}, kInnerBend, 180.0, 90.0);
    path.lineTo({innerRight - kInnerBend, bottom});
    path.arcTo({innerRight - kInnerBend, kAxisToBend}, kInnerBend, 270.0, 90.0);
    path.lineTo({innerRight, kArmTop});
    path.lineTo({outerRight, kArmTop});
    path.lineTo({outerRight, kAxisToBend});
    path.arcTo({outerRight - outerBend, kAxisToBend}, outerBend, 0.0, -90.0);
    path.lineTo({outerLeft + outerBend, bottom + kArmWidth});
    path.arcTo({outerLeft + outerBend, kAxisToBend}, outerBend, 270.0, -90.0);
    path.close();
    return path;
}

Point MicrometerShape::rangeLabelAt() const {
    const double y = kAxisToBend + kInnerBend + 4.0;
    // The same test as in frame(), with its inner left side written out as 6.0; the two must
    // change together.
    if (hubLeft() + 6.0 <= 2 * kInnerBend) {
        return {(hubLeft() - 6.0) / 2.0, y};
    }
    // Near the spindle's arm, which every view of the frame shows.
    return {hubLeft() - kInnerBend - 12.0, y + 0.5};
}

Path MicrometerShape::lock() const {
    Path path;
    // The clamp dips 0.5 mm below the arm's top at -8 and the lever 0.5 mm into the clamp, so no
    // gap opens between them.
    path.addRoundedRect({hubLeft() + 2.0, -11.0, hubLeft() + 8.0, -7.5}, 0.8);
    path.addRoundedRect({hubLeft() + 3.8, -16.5, hubLeft() + 6.2, -10.5}, 1.2);
    return path.clockwise();
}

Path MicrometerShape::anvil() const {
    // Starts 1 mm inside the frame's arm, whose inner side is at x = -6.
    return Rod(-7.0, 0.0, kSpindleRadius);
}

Path MicrometerShape::spindle() const {
    return Rod(reading_, hubLeft(), kSpindleRadius);
}

Path MicrometerShape::sleeve() const {
    return Rod(sleeveStart(), thimbleEdge(), kSleeveRadius);
}

Path MicrometerShape::thimble() const {
    return Rod(thimbleEdge(), thimbleEdge() + kThimbleLength, kThimbleRadius);
}

Path MicrometerShape::ratchetNeck() const {
    return Rod(thimbleEdge() + kThimbleLength, ratchetLeft(), 3.4);
}

Path MicrometerShape::ratchet() const {
    Path path;
    path.addRoundedRect({ratchetLeft(), -5.0, ratchetRight(), 5.0}, 1.5);
    return path;
}

Path MicrometerShape::silhouette() const {
    Path path = frame();
    // One rod stands for both anvil and spindle, so the gap between their faces counts as filled
    // at any reading.
    path.addPath(Rod(-7.0, hubLeft(), kSpindleRadius));
    path.addPath(sleeve());
    path.addPath(thimble());
    path.addPath(Rod(thimbleEdge() + kThimbleLength, ratchetRight(), 5.0));
    path.addPath(lock());
    return path.clockwise();
}

Segment MicrometerShape::datumLine() const {
    return {{sleeveStart() + 0.8, 0.0}, {thimbleEdge(), 0.0}};
}

std::vector<MicrometerShape::SleeveLine> MicrometerShape::sleeveScale() const {
    const double edge = thimbleEdge();
    const double zero = scaleZero();
    std::vector<SleeveLine> lines;
    for (int mm = 0; mm + zero <= edge; ++mm) {
        const double x = zero + mm;
        SleeveLine line;
        line.mm = rangeFrom_ + mm;
        line.line = {{x, 0.0}, {x, mm % 5 == 0 ? -2.8 : -2.0}};
        if (mm % 5 == 0) {
            line.label = std::to_string(rangeFrom_ + mm);
            line.labelAt = {x, -3.9};
            line.labelSpace = {sleeveStart(), -kSleeveRadius, edge, 0.0};
        }
        lines.push_back(line);
    }
    for (double half = 0.5; zero + half <= edge; half += 1.0) {
        SleeveLine line;
        // Whole and half millimetres are exact in a double, which lets DrawMicrometerMarks find
        // its lines with ==.
        line.mm = rangeFrom_ + half;
        line.half = true;
        line.line = {{zero + half, 0.0}, {zero + half, 2.0}};
        lines.push_back(line);
    }
    return lines;
}

std::vector<MicrometerShape::ThimbleLine> MicrometerShape::thimbleScale() const {
    const double edge = thimbleEdge();
    // The hundredths standing at the datum line.
    const double atDatum = std::fmod(reading_ - rangeFrom_, 0.5) * 100.0;
    std::vector<ThimbleLine> lines;
    for (int k = 0; k < kThimbleDivisions; ++k) {
        // Turns from the front, brought to the nearest half turn either way. With 49 at the datum,
        // division 1 gives -0.96, which becomes 0.04: two divisions above the datum line, not
        // nearly a turn below.
        double turns = (k - atDatum) / kThimbleDivisions;
        turns -= std::round(turns);
        const double angle = turns * 2.0 * std::numbers::pi;
        // A line at `angle` from the front sits at -R sin(angle), seen
        // while it faces the viewer.
        if (std::cos(angle) < 0.35) {
            continue;
        }
        const double y = -kThimbleRadius * std::sin(angle);
        ThimbleLine line;
        line.division = k;
        line.line = {{edge + 0.2, y}, {edge + (k % 5 == 0 ? 3.6 : 2.4), y}};
        // Numbers stop sooner than lines, before they crowd at the rim. At 12.34 divisions 25 to
        // 43 are listed, but only 30, 35 and 40 are numbered; 25 keeps its longer line.
        if (k % 5 == 0 && std::cos(angle) > 0.55) {
            line.label = std::to_string(k);
            line.labelAt = {edge + 6.0, y};
            line.labelSpace = {edge, -kThimbleRadius, edge + kThimbleLength, kThimbleRadius};
        }
        lines.push_back(line);
    }
    return lines;
}
