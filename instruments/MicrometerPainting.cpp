/*
 * Paints a MicrometerShape as shaded metal, from back to front around an axis at y = 0.
 * DrawShadedMicrometer lays down the shadow, frame, anvil, spindle and lock, hands over to
 * DrawSleeveAndThimble, and finishes with the ratchet. The order matters because later parts cover
 * earlier ones. The helpers change the painter's pen and brush without restoring them, so each
 * step sets what it needs or relies on what the step before has left.
 */
#include "MicrometerPainting.h"

#include "PaintHelpers.h"
#include "PhotoStyle.h"

#include <QLinearGradient>
#include <cmath>
#include <numbers>

namespace {

const QColor kEngraving{25, 25, 30};
const QColor kEdge{70, 74, 80};

// Lines on a turning cylinder seen from the side: a line at `angle` from the
// front sits at -R sin(angle) and is visible while it faces the viewer.
void KnurlAround(QPainter& painter, double left, double right, double radius) {
    painter.setPen(PixelPen(QColor(50, 52, 58, 150), 0.7));
    // Equal 12-degree steps give fifteen lines that crowd towards the rim: the first step from the
    // middle moves 0.21 of the radius, the last one only 0.04. Stopping at 84 degrees keeps them
    // off the outline.
    for (int degrees = -84; degrees <= 84; degrees += 12) {
        const double y = -radius * std::sin(degrees * std::numbers::pi / 180.0);
        painter.drawLine(QLineF(left + 0.4, y, right - 0.4, y));
    }
}

void DrawSleeveScale(QPainter& painter, const MicrometerShape& micrometer, const QFont& font) {
    painter.setPen(PixelPen(kEngraving, 0.9));
    painter.drawLine(micrometer.datumLine());
    for (const auto& line : micrometer.sleeveScale()) {
        painter.drawLine(line.line);
        if (!line.label.isEmpty())
            TextCentredAt(painter, line.labelAt, line.label, font, kEngraving);
        // Set again after a label, so the next mark is drawn with the engraving pen whatever the
        // label's drawing left behind.
        painter.setPen(PixelPen(kEngraving, 0.9));
    }
}

void DrawThimbleScale(QPainter& painter, const MicrometerShape& micrometer, const QFont& font) {
    for (const auto& line : micrometer.thimbleScale()) {
        painter.setPen(PixelPen(kEngraving, 0.9));
        painter.drawLine(line.line);
        if (!line.label.isEmpty())
            TextCentredAt(painter, line.labelAt, line.label, font, kEngraving);
    }
}

// Sets no pen for the sleeve's outline, so the caller must have set the edge pen before.
void DrawSleeveAndThimble(QPainter& painter, const MicrometerShape& micrometer,
                          const MicrometerLettering& lettering) {
    const double edge = micrometer.thimbleEdge();
    const double radius = MicrometerShape::kThimbleRadius;
    painter.setBrush(CylinderBrush(-MicrometerShape::kSleeveRadius, MicrometerShape::kSleeveRadius,
                                   QColor(214, 216, 220)));
    painter.drawPath(micrometer.sleeve());
    // The sleeve's scale has to come before the thimble, which then covers the marks beyond its
    // edge and leaves visible those that count for the reading.
    DrawSleeveScale(painter, micrometer, lettering.sleeve);

    painter.setPen(PixelPen(kEdge, 0.8));
    painter.setBrush(CylinderBrush(-radius, radius, QColor(212, 214, 218)));
    painter.drawPath(micrometer.thimble());
    // The bevelled edge that carries the graduations.
    painter.fillRect(QRectF(QPointF(edge, -radius), QPointF(edge + 0.8, radius)),
                     QColor(90, 92, 98, 90));
    DrawThimbleScale(painter, micrometer, lettering.thimble);
    // Knurling begins 14 mm behind the edge, which keeps the front of the thimble free for its
    // graduations and numbers.
    KnurlAround(painter, edge + 14.0, edge + MicrometerShape::kThimbleLength, radius);
}

// How the range is written on the frame: "25–50 мм   0,01".
QString MicrometerRangeText(const MicrometerShape& micrometer) {
    // The first arg() fills %1 and the second %2; "0,01" is fixed text and does not depend on the
    // shape.
    return QStringLiteral("%1–%2 мм   0,01").arg(micrometer.rangeFrom()).arg(micrometer.rangeTo());
}

} // namespace

void DrawShadedMicrometer(QPainter& painter, const MicrometerShape& micrometer,
                          const MicrometerLettering& lettering, bool shadow) {
    // Painted before everything else and from the whole silhouette, so it falls behind the
    // instrument and never on its parts.
    if (shadow)
        DrawSoftShadow(painter, micrometer.silhouette(), QPointF(1.6, 2.6));

    // Enamelled frame.
    QLinearGradient enamel(QPointF(-16, -8), QPointF(30, 35));
    // Light at the upper left to dark at the lower right. The gradient's end points are fixed, so
    // the enamel looks the same at every reading.
    enamel.setColorAt(0.0, QColor(150, 156, 164));
    enamel.setColorAt(0.5, QColor(108, 114, 122));
    enamel.setColorAt(1.0, QColor(72, 76, 84));
    painter.setPen(PixelPen(QColor(40, 42, 48), 0.9));
    painter.setBrush(enamel);
    painter.drawPath(micrometer.frame());
    // Follows the frame's fill, which would otherwise cover the text.
    TextCentredAt(painter, micrometer.rangeLabelAt(), MicrometerRangeText(micrometer),
                  lettering.frame, QColor(245, 245, 245));

    const double spindleRadius = MicrometerShape::kSpindleRadius;
    // Replaces the frame's darker pen. It stays in force for the anvil, spindle and lock and for
    // the sleeve's outline in DrawSleeveAndThimble.
    painter.setPen(PixelPen(kEdge, 0.8));
    painter.setBrush(CylinderBrush(-spindleRadius, spindleRadius, QColor(205, 208, 214)));
    painter.drawPath(micrometer.anvil());
    painter.drawPath(micrometer.spindle());

    painter.setBrush(CylinderBrush(-16.5, -7.5, QColor(150, 150, 158)));
    painter.drawPath(micrometer.lock());

    DrawSleeveAndThimble(painter, micrometer, lettering);

    // DrawSleeveAndThimble ends with the knurling pen, so the edge pen has to be set again for the
    // ratchet.
    painter.setPen(PixelPen(kEdge, 0.8));
    painter.setBrush(CylinderBrush(-3.4, 3.4, QColor(190, 192, 198)));
    painter.drawPath(micrometer.ratchetNeck());
    painter.setBrush(CylinderBrush(-5.0, 5.0, QColor(190, 192, 198)));
    painter.drawPath(micrometer.ratchet());
    // The radius matches the 5.0 of the brush above, so the lines bunch up where the shading ends;
    // change them together.
    KnurlAround(painter, micrometer.ratchetLeft(), micrometer.ratchetRight(), 5.0);
}
