/*
 * Computes the caliper's outlines and scale marks in millimetres from its reading and range. The
 * fixed measuring face is at x = 0 and y grows downwards from the beam's top edge. The beam, fixed
 * jaws and main scale stay put, while slider, window, grip, screw and vernier are all offset by
 * reading_, so they move as one. The two scales meet at kScaleEdge, main marks going up from it
 * and vernier marks down.
 */
#include "CaliperShape.h"

#include <QPolygonF>

namespace {

// Negative, so the slider stands above the beam's top edge at y = 0.
constexpr double kSliderTop = -2.5;
constexpr double kSliderBottom = 21.0;

// addPolygon leaves the outline open, so closeSubpath() adds the last edge and callers need not
// repeat the first point.
QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

} // namespace

QPainterPath CaliperShape::beam() const {
    QPainterPath path;
    path.addRect(QRectF(QPointF(kBeamStart, 0.0), QPointF(beamEnd(), kBeamWidth)));
    return path;
}

QPainterPath CaliperShape::fixedOutsideJaw() const {
    // The measuring face is the straight right edge at x = 0.
    return Polygon({{kBeamStart, kBeamWidth},
                    {0.0, kBeamWidth},
                    {0.0, kLowerJawTip},
                    {-2.5, kLowerJawTip + 1.5},
                    {kBeamStart, 24.0}});
}

QPainterPath CaliperShape::fixedInsideJaw() const {
    // Knife-edged: its tip is at x = 0, so closed jaws read zero both ways.
    return Polygon({{-10.0, 0.0}, {-3.0, -10.0}, {0.0, kUpperJawTip}, {0.0, 0.0}});
}

// Both jaws have their measuring edge at x, so the gap to the fixed jaws is the reading itself.
// They overlap the body by 1 mm to fuse with it, and the window is cut last so that no jaw can
// fill it again.
QPainterPath CaliperShape::slider() const {
    const double x = reading_;
    QPainterPath body;
    body.addRect(QRectF(QPointF(x, kSliderTop), QPointF(x + kSliderLength, kSliderBottom)));
    const QPainterPath outsideJaw = Polygon({{x, kSliderBottom - 1.0},
                                             {x, kLowerJawTip},
                                             {x + 2.5, kLowerJawTip + 1.5},
                                             {x + 12.0, 24.0},
                                             {x + 12.0, kSliderBottom - 1.0}});
    const QPainterPath insideJaw = Polygon(
        {{x, kSliderTop + 1.0}, {x, kUpperJawTip}, {x + 3.0, -10.0}, {x + 10.0, kSliderTop + 1.0}});
    return body.united(outsideJaw).united(insideJaw).subtracted(sliderWindow());
}

QPainterPath CaliperShape::sliderWindow() const {
    QPainterPath path;
    // The lower side lies on kScaleEdge, so the main marks end exactly where the vernier marks on
    // the slider begin.
    path.addRect(QRectF(QPointF(reading_ + 1.2, 1.5), QPointF(reading_ + 47.0, kScaleEdge)));
    return path;
}

QPainterPath CaliperShape::thumbGrip() const {
    QPainterPath path;
    // Starts 0.5 above the slider's lower edge, so no gap shows between them.
    path.addRoundedRect(QRectF(QPointF(reading_ + 38.0, kSliderBottom - 0.5),
                               QPointF(reading_ + 50.0, kSliderBottom + 3.0)),
                        1.2, 1.2);
    return path;
}

QPainterPath CaliperShape::lockScrew() const {
    const double x = reading_ + 31.0;
    QPainterPath path;
    // The stem reaches 0.2 into the slider, and its top meets the head at -4.5; simplified() then
    // joins the two.
    path.addRect(QRectF(QPointF(x - 1.5, -4.5), QPointF(x + 1.5, kSliderTop + 0.2)));
    path.addRoundedRect(QRectF(QPointF(x - 4.5, -8.5), QPointF(x + 4.5, -4.5)), 1.0, 1.0);
    return path.simplified();
}

// The rod sticks out of the beam by the reading: 12.3 for a reading of 12.3, nothing at zero. For
// ranges above 150 the path is empty, which callers can draw or unite without a special case.
QPainterPath CaliperShape::depthRod() const {
    QPainterPath path;
    if (range_ <= 150)
        path.addRect(QRectF(QPointF(beamEnd() - 1.0, 6.5), QPointF(beamEnd() + reading_, 9.5)));
    return path;
}

QList<CaliperShape::Graduation> CaliperShape::mainScale() const {
    QList<Graduation> graduations;
    for (int mm = 0; mm <= lastMark_; ++mm) {
        // The test for tens comes first, since they are multiples of five too: mark 20 is 4.4
        // long, 25 is 3.2 and 23 is 2.2.
        const double length = mm % 10 == 0 ? 4.4 : mm % 5 == 0 ? 3.2 : 2.2;
        Graduation g;
        g.line = QLineF(mm, kScaleEdge, mm, kScaleEdge - length);
        // Engraved in centimetres, as on the instrument: 0, 1, 2 ... 15.
        if (mm % 10 == 0) {
            g.label = QString::number(mm / 10);
            g.labelAt = QPointF(mm, kScaleEdge - 6.6);
        }
        graduations.append(g);
    }
    return graduations;
}

QList<CaliperShape::Graduation> CaliperShape::vernierScale() const {
    QList<Graduation> graduations;
    for (int k = 0; k <= kVernierDivisions; ++k) {
        const double x = reading_ + k * kVernierDivision;
        const double length = k % 5 == 0 ? 3.4 : 2.4;
        Graduation g;
        g.line = QLineF(x, kScaleEdge, x, kScaleEdge + length);
        if (k % 5 == 0) {
            // The label counts divisions, not millimetres: 0, 5 and so on.
            g.label = QString::number(k);
            g.labelAt = QPointF(x, kScaleEdge + 5.6);
        }
        graduations.append(g);
    }
    return graduations;
}
