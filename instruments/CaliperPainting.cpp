/*
 * Paints a CaliperShape in two styles, as an ink outline and as shaded metal. Both work from back
 * to front in the shape's millimetre coordinates: depth rod, fixed parts with the main scale, then
 * grip, slider and lock screw. The slider's path has its window cut out, so the main scale painted
 * earlier shows through there and is covered elsewhere. The helpers that draw scales leave their
 * own pen set, so the pen is set again before the next part.
 */
#include "CaliperPainting.h"

#include "PaintHelpers.h"
#include "PhotoStyle.h"

namespace {

const QColor kEngraving{30, 32, 36};
const QColor kEdge{85, 90, 98};

// The lines get a pass of their own, so the pen set once serves them all whatever drawing a label
// does to the painter.
void Engrave(QPainter& painter, const QList<CaliperShape::Graduation>& graduations,
             const QFont& font) {
    painter.setPen(PixelPen(kEngraving, 0.8));
    for (const auto& g : graduations)
        painter.drawLine(g.line);
    for (const auto& g : graduations)
        if (!g.label.isEmpty())
            TextCentredAt(painter, g.labelAt, g.label, font, kEngraving);
}

// Lines start half a pitch in, so they sit evenly in the area: a grip 12 wide at pitch 1.2 gets
// ten, from 0.6 to 11.4. The caller's pen is restored.
void Knurl(QPainter& painter, const QRectF& area, double pitch) {
    painter.save();
    painter.setPen(PixelPen(QColor(60, 60, 66, 170), 0.7));
    for (double x = area.left() + pitch / 2; x < area.right(); x += pitch)
        painter.drawLine(QLineF(x, area.top() + 0.3, x, area.bottom() - 0.3));
    painter.restore();
}

} // namespace

void DrawGraduations(QPainter& painter, const QList<CaliperShape::Graduation>& graduations,
                     const QFont& font) {
    painter.setPen(PixelPen(kDrawingInk, 1.0));
    for (const auto& g : graduations)
        painter.drawLine(g.line);
    for (const auto& g : graduations)
        if (!g.label.isEmpty())
            TextCentredAt(painter, g.labelAt, g.label, font, kDrawingInk);
}

void DrawOutlinedCaliper(QPainter& painter, const CaliperShape& caliper, const QFont& scaleFont) {
    painter.setBrush(Qt::white);
    painter.setPen(PixelPen(kDrawingInk, 1.3));
    painter.drawPath(caliper.depthRod());
    // United into one path, so no outline runs across the joints between beam and jaws.
    painter.drawPath(
        caliper.beam().united(caliper.fixedOutsideJaw()).united(caliper.fixedInsideJaw()));
    DrawGraduations(painter, caliper.mainScale(), scaleFont);

    // DrawGraduations has changed the pen, and the parts below need the outline pen again.
    painter.setBrush(Qt::white);
    painter.setPen(PixelPen(kDrawingInk, 1.3));
    painter.drawPath(caliper.thumbGrip());
    painter.drawPath(caliper.slider());
    painter.drawPath(caliper.lockScrew());
    DrawGraduations(painter, caliper.vernierScale(), scaleFont);
}

void DrawShadedCaliper(QPainter& painter, const CaliperShape& caliper, const QFont& engravingFont) {
    const double r = caliper.reading();
    const QPainterPath fixedPart =
        caliper.beam().united(caliper.fixedOutsideJaw()).united(caliper.fixedInsideJaw());
    const QPainterPath silhouette = fixedPart.united(caliper.slider())
                                        .united(caliper.depthRod())
                                        .united(caliper.thumbGrip())
                                        .united(caliper.lockScrew());
    // The shadow comes first and from one joined silhouette, so the parts cast a single shadow and
    // none on each other.
    DrawSoftShadow(painter, silhouette, QPointF(2.2, 3.2));

    painter.setPen(PixelPen(kEdge, 0.8));
    // The rod begins inside the beam's end, and the beam painted later hides that overlap.
    painter.setBrush(SteelBrush(QPointF(0, 6.5), QPointF(0, 9.5)));
    painter.drawPath(caliper.depthRod());

    painter.setBrush(SteelBrush(QPointF(-12, -19), QPointF(2, 52), 4));
    painter.drawPath(caliper.fixedOutsideJaw().united(caliper.fixedInsideJaw()));
    painter.setBrush(SteelBrush(QPointF(0, 0), QPointF(0, CaliperShape::kBeamWidth)));
    painter.drawPath(caliper.beam());
    Engrave(painter, caliper.mainScale(), engravingFont);

    // The window's recess throws a thin shadow on the beam below its upper edge.
    const QRectF window = caliper.sliderWindow().boundingRect();
    painter.fillRect(QRectF(window.left(), window.top(), window.width(), 0.9),
                     QColor(40, 40, 50, 110));

    painter.setPen(PixelPen(kEdge, 0.8));
    // The gradient's points move with the reading, so the shading travels with the part instead of
    // sliding over it.
    painter.setBrush(SteelBrush(QPointF(r + 40, 21.0), QPointF(r + 36, 24.0), 20));
    painter.drawPath(caliper.thumbGrip());
    Knurl(painter, caliper.thumbGrip().boundingRect(), 1.2);
    painter.setPen(PixelPen(kEdge, 0.8));
    painter.setBrush(SteelBrush(QPointF(r, -2.5), QPointF(r + 6, 24.0), 8));
    painter.drawPath(caliper.slider());
    Engrave(painter, caliper.vernierScale(), engravingFont);

    painter.setPen(PixelPen(QColor(50, 50, 56), 0.8));
    painter.setBrush(CylinderBrush(-8.5, -2.5, QColor(120, 124, 132)));
    painter.drawPath(caliper.lockScrew());
    // This rectangle repeats the screw head in CaliperShape::lockScrew(), 31 ± 4.5 from the
    // reading; change both together.
    Knurl(painter, QRectF(QPointF(r + 26.5, -8.5), QPointF(r + 35.5, -4.5)), 0.9);

    // Light catches the top edge of the beam.
    painter.setPen(PixelPen(QColor(255, 255, 255, 200), 1.0));
    // Drawn in two pieces with a gap that moves with the reading, because the slider rises above
    // the beam's top edge there.
    painter.drawLine(QLineF(CaliperShape::kBeamStart + 0.5, 0.4, r - 0.3, 0.4));
    painter.drawLine(QLineF(r + 55.5, 0.4, caliper.beamEnd() - 0.5, 0.4));
}
