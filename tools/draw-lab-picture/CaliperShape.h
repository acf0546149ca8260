#pragma once

#include <QLineF>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QString>

// A 0-150 mm vernier caliper with a 0.1 mm vernier, in millimetres: x runs
// along the beam from the zero of the main scale, y runs down from the top
// edge of the beam. Both the line drawings and the shaded picture are drawn
// from this one model, so they agree with each other and with the scales.
class CaliperShape {
public:
    struct Graduation {
        QLineF line;
        QString label; // empty for unnumbered lines
        QPointF labelAt;
    };

    static constexpr double kBeamStart = -12.0;
    static constexpr double kBeamEnd = 205.0;
    static constexpr double kBeamWidth = 16.0;
    // The edge where the main scale meets the vernier.
    static constexpr double kScaleEdge = 12.0;
    static constexpr int kRange = 150;
    // Ten vernier divisions span 19 mm: each is 0.1 mm short of 2 mm.
    static constexpr int kVernierDivisions = 10;
    static constexpr double kVernierDivision = 1.9;

    explicit CaliperShape(double reading)
        : reading_(reading) {}

    double reading() const { return reading_; }

    QPainterPath beam() const;
    QPainterPath fixedOutsideJaw() const;
    QPainterPath fixedInsideJaw() const;
    // The sliding frame with its jaws; the window over the main scale is a hole.
    QPainterPath slider() const;
    QPainterPath sliderWindow() const;
    QPainterPath thumbGrip() const;
    QPainterPath lockScrew() const;
    // Slides out of the end of the beam by exactly the reading.
    QPainterPath depthRod() const;

    QList<Graduation> mainScale() const;
    QList<Graduation> vernierScale() const;

    // Handy points on the parts, for callouts and highlights.
    QPointF lockScrewTop() const { return {reading_ + 31.0, -6.5}; }
    QPointF vernierPlate() const { return {reading_ + 9.0, 15.5}; }
    QPointF depthRodEnd() const { return {kBeamEnd + reading_, 8.0}; }

private:
    double reading_;
};
