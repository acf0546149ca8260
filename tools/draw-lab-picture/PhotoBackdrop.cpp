/*
 * Paints the surroundings of the instrument pictures: the backdrop goes under the instrument and
 * the caption below it. Both restore the painter's state.
 */
#include "PhotoBackdrop.h"

#include "PaintHelpers.h"

#include <QLinearGradient>
#include <QRadialGradient>

void DrawPhotoBackdrop(QPainter& painter, const QRect& area) {
    painter.save();
    QLinearGradient table(area.topLeft(), area.bottomRight());
    table.setColorAt(0.0, QColor(236, 233, 226));
    table.setColorAt(1.0, QColor(176, 170, 160));
    painter.fillRect(area, table);
    // A white glow laid over the table gradient, fading to nothing at 0.8 of the width from its
    // centre.
    QRadialGradient light(
        QPointF(area.left() + area.width() * 0.3, area.top() + area.height() * 0.25),
        area.width() * 0.8);
    light.setColorAt(0.0, QColor(255, 255, 255, 90));
    light.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.fillRect(area, light);
    painter.setPen(PixelPen(QColor(90, 90, 90), 1.0));
    painter.setBrush(Qt::NoBrush);
    // Half a pixel inwards puts the border exactly on the area's outermost pixels.
    painter.drawRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

void DrawPhotoCaption(QPainter& painter, const QRect& photo, const QString& caption) {
    painter.save();
    painter.setFont(LabFont(15, true));
    painter.setPen(Qt::black);
    painter.drawText(QRect(photo.left(), photo.bottom() + 4, photo.width(), 22),
                     Qt::AlignHCenter | Qt::AlignTop, caption);
    painter.restore();
}
