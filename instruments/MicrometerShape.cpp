/*
 * Builds the outlines and scale lines of a micrometer in millimetres, with the anvil's face at x =
 * 0, the axis on y = 0 and y growing downward. The frame hangs on hubLeft() and sleeveStart(),
 * while the thimble and ratchet follow thimbleEdge(), so the scales move with the parts they are
 * engraved on. Scale lines carry their values too, which lets a caller find the line that stands
 * for part of a reading.
 */
#include "MicrometerShape.h"

#include <QRectF>
#include <cmath>
#include <numbers>

namespace {

constexpr double kArmTop = -8.0;
constexpr double kArmWidth = 10.0;
constexpr double kAxisToBend = 7.0;
// Radius of the inner bends of a wide frame; twice this is the widest gap closed by a single round
// bend.
constexpr double kInnerBend = 18.0;

// A straight rod of `radius` along the axis.
QPainterPath Rod(double left, double right, double radius) {
    QPainterPath path;
    path.addRect(QRectF(QPointF(left, -radius), QPointF(right, radius)));
    return path;
}

} // namespace

// Goes round once: down inside the left arm, along the inner bend, over the right arm and back
// along the outer bend. arcTo counts angles counter-clockwise, so the inner arcs sweep by positive
// angles and the outer ones by negative. Where an arc doesn't start at the current point, arcTo
// adds a straight line to it.
QPainterPath MicrometerShape::frame() const {
    const double innerLeft = -6.0;
    const double outerLeft = innerLeft - kArmWidth;
    const double innerRight = hubLeft();
    const double outerRight = sleeveStart();
    const double outerBend = kInnerBend + kArmWidth;
    QPainterPath path(QPointF(outerLeft, kArmTop));
    path.lineTo(innerLeft, kArmTop);
    path.lineTo(innerLeft, kAxisToBend);
    if (innerRight - innerLeft <= 2 * kInnerBend) {
        // Narrow enough for one round bend.
        const QPointF centre((innerLeft + innerRight) / 2.0, kAxisToBend);
        const double inner = (innerRight - innerLeft) / 2.0;
        const double outer = inner + kArmWidth;
        path.arcTo(QRectF(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner), 180.0,
                   180.0);
        path.lineTo(innerRight, kArmTop);
        path.lineTo(outerRight, kArmTop);
        path.lineTo(outerRight, kAxisToBend);
        path.arcTo(QRectF(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer), 0.0,
                   -180.0);
        path.closeSubpath();
        return path;
    }
    const double bottom = kAxisToBend + kInnerBend;
    path.arcTo(QRectF(innerLeft, kAxisToBend - kInnerBend, 2 * kInnerBend, 2 * kInnerBend), 180.0,
               90.0);
    path.lineTo(innerRight - kInnerBend, bottom);
    path.arcTo(QRectF(innerRight - 2 * kInnerBend, kAxisToBend - kInnerBend, 2 * kInnerBend,
                      2 * kInnerBend),
               270.0, 90.0);
    path.lineTo(innerRight, kArmTop);
    path.lineTo(outerRight, kArmTop);
    path.lineTo(outerRight, kAxisToBend);
    path.arcTo(
        QRectF(outerRight - 2 * outerBend, kAxisToBend - outerBend, 2 * outerBend, 2 * outerBend),
        0.0, -90.0);
    path.lineTo(outerLeft + outerBend, bottom + kArmWidth);
    path.arcTo(QRectF(outerLeft, kAxisToBend - outerBend, 2 * outerBend, 2 * outerBend), 270.0,
               -90.0);
    path.closeSubpath();
    return path;
}

QPointF MicrometerShape::rangeLabelAt() const {
    const double y = kAxisToBend + kInnerBend + 4.0;
    // The same test as in frame(), with its innerLeft of -6 written out, so the two must change
    // together. Up to a hub at x = 30 the label stands midway between the arms.
    if (hubLeft() + 6.0 <= 2 * kInnerBend)
        return {(hubLeft() - 6.0) / 2.0, y};
    // Near the spindle's arm, which every view of the frame shows.
    return {hubLeft() - kInnerBend - 12.0, y + 0.5};
}

QPainterPath MicrometerShape::lock() const {
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(hubLeft() + 2.0, -11.0), QPointF(hubLeft() + 8.0, -7.5)),
                        0.8, 0.8);
    path.addRoundedRect(QRectF(QPointF(hubLeft() + 3.8, -16.5), QPointF(hubLeft() + 6.2, -10.5)),
                        1.2, 1.2);
    return path.simplified();
}

QPainterPath MicrometerShape::anvil() const {
    return Rod(-7.0, 0.0, kSpindleRadius);
}

QPainterPath MicrometerShape::spindle() const {
    return Rod(reading_, hubLeft(), kSpindleRadius);
}

QPainterPath MicrometerShape::sleeve() const {
    return Rod(sleeveStart(), thimbleEdge(), kSleeveRadius);
}

QPainterPath MicrometerShape::thimble() const {
    return Rod(thimbleEdge(), thimbleEdge() + kThimbleLength, kThimbleRadius);
}

QPainterPath MicrometerShape::ratchetNeck() const {
    return Rod(thimbleEdge() + kThimbleLength, ratchetLeft(), 3.4);
}

QPainterPath MicrometerShape::ratchet() const {
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(ratchetLeft(), -5.0), QPointF(ratchetRight(), 5.0)), 1.5,
                        1.5);
    return path;
}

// The first rod closes the measuring gap between anvil and spindle, and the last gives the neck
// the ratchet's half-height of 5, so this is coarser than the separate parts.
QPainterPath MicrometerShape::silhouette() const {
    return frame()
        .united(Rod(-7.0, hubLeft(), kSpindleRadius))
        .united(sleeve())
        .united(thimble())
        .united(Rod(thimbleEdge() + kThimbleLength, ratchetRight(), 5.0))
        .united(lock());
}

QLineF MicrometerShape::datumLine() const {
    return {sleeveStart() + 0.8, 0.0, thimbleEdge(), 0.0};
}

// Lists whole millimetres, then halves, up to and including a line exactly at the thimble's edge.
// With the edge 7.77 mm past the zero this gives 0 to 7 above the datum line and 0.5 to 7.5 below
// it.
QList<MicrometerShape::SleeveLine> MicrometerShape::sleeveScale() const {
    const double edge = thimbleEdge();
    const double zero = scaleZero();
    QList<SleeveLine> lines;
    for (int mm = 0; mm + zero <= edge; ++mm) {
        const double x = zero + mm;
        SleeveLine line;
        line.mm = rangeFrom_ + mm;
        line.line = QLineF(x, 0.0, x, mm % 5 == 0 ? -2.8 : -2.0);
        if (mm % 5 == 0) {
            line.label = QString::number(rangeFrom_ + mm);
            line.labelAt = QPointF(x, -3.9);
        }
        lines.append(line);
    }
    // Starting at 0.5 and adding 1.0 stays exact in a double, so line.mm can be compared with ==.
    for (double half = 0.5; zero + half <= edge; half += 1.0) {
        SleeveLine line;
        line.mm = rangeFrom_ + half;
        line.half = true;
        line.line = QLineF(zero + half, 0.0, zero + half, 2.0);
        lines.append(line);
    }
    return lines;
}

QList<MicrometerShape::ThimbleLine> MicrometerShape::thimbleScale() const {
    const double edge = thimbleEdge();
    // The hundredths standing at the datum line.
    const double atDatum = std::fmod(reading_ - rangeFrom_, 0.5) * 100.0;
    QList<ThimbleLine> lines;
    for (int k = 0; k < kThimbleDivisions; ++k) {
        // The part of a turn from the datum line. With 27 there and 50 divisions, k = 0 gives
        // -0.54, which the rounding turns into 0.46.
        double turns = (k - atDatum) / kThimbleDivisions;
        turns -= std::round(turns);
        const double angle = turns * 2.0 * std::numbers::pi;
        // A line at `angle` from the front sits at -R sin(angle), seen
        // while it faces the viewer.
        if (std::cos(angle) < 0.35)
            continue;
        const double y = -kThimbleRadius * std::sin(angle);
        ThimbleLine line;
        line.division = k;
        line.line = QLineF(edge + 0.2, y, edge + (k % 5 == 0 ? 3.6 : 2.4), y);
        // Labels stop nearer the middle than lines do. With 27 at the datum line, 18 to 36 are
        // drawn but just 20, 25 and 30 are labelled; 35 keeps its long line, its cosine being
        // about 0.54.
        if (k % 5 == 0 && std::cos(angle) > 0.55) {
            line.label = QString::number(k);
            line.labelAt = QPointF(edge + 6.0, y);
        }
        lines.append(line);
    }
    return lines;
}
