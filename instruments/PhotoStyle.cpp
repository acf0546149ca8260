/*
 * Qt brushes and painting steps that give flat shapes a photographic look: a lit backdrop, a
 * caption, metal gradients and a layered shadow. The drawing functions save and restore the
 * painter, so a caller's pen, brush and font survive them.
 */
#include "PhotoStyle.h"

#include "PaintHelpers.h"

#include <QLinearGradient>
#include <QRadialGradient>

void DrawPhotoBackdrop(QPainter& painter, const QRect& area) {
    painter.save();
    QLinearGradient table(area.topLeft(), area.bottomRight());
    table.setColorAt(0.0, QColor(236, 233, 226));
    table.setColorAt(1.0, QColor(176, 170, 160));
    painter.fillRect(area, table);
    QRadialGradient light(
        QPointF(area.left() + area.width() * 0.3, area.top() + area.height() * 0.25),
        area.width() * 0.8);
    light.setColorAt(0.0, QColor(255, 255, 255, 90));
    light.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.fillRect(area, light);
    painter.setPen(PixelPen(QColor(90, 90, 90), 1.0));
    painter.setBrush(Qt::NoBrush);
    // Half a pixel inwards puts the one-pixel pen on the middles of the area's outermost pixels,
    // so the border is sharp and stays inside.
    painter.drawRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

void DrawPhotoCaption(QPainter& painter, const QRect& photo, const QString& caption) {
    painter.save();
    painter.setFont(LabFont(15, true));
    painter.setPen(Qt::black);
    // QRect::bottom() is the last row inside the photograph, so adding 4 leaves three clear rows
    // above the caption's box.
    painter.drawText(QRect(photo.left(), photo.bottom() + 4, photo.width(), 22),
                     Qt::AlignHCenter | Qt::AlignTop, caption);
    painter.restore();
}

QBrush SteelBrush(QPointF from, QPointF to, int brightness) {
    QLinearGradient steel(from, to);
    // darker(100) leaves a colour as it is, and larger factors darken it, so raising `brightness`
    // gives darker steel: 20 divides the colour's value by 1.2.
    steel.setColorAt(0.0, QColor(250, 251, 252).darker(100 + brightness));
    steel.setColorAt(0.18, QColor(214, 219, 224).darker(100 + brightness));
    steel.setColorAt(0.5, QColor(176, 182, 190).darker(100 + brightness));
    steel.setColorAt(0.82, QColor(200, 205, 211).darker(100 + brightness));
    steel.setColorAt(1.0, QColor(140, 146, 154).darker(100 + brightness));
    return steel;
}

QBrush CylinderBrush(double top, double bottom, const QColor& base) {
    return CylinderBrush(QPointF(0.0, top), QPointF(0.0, bottom), base);
}

QBrush CylinderBrush(QPointF from, QPointF to, const QColor& base) {
    // The lightest stop is at 0.3, above the middle. Between -8.8 and 8.8 it falls at -8.8 + 0.3 ×
    // 17.6 = -3.52.
    QLinearGradient gradient(from, to);
    gradient.setColorAt(0.0, base.darker(160));
    gradient.setColorAt(0.3, base.lighter(135));
    gradient.setColorAt(0.45, base.lighter(115));
    gradient.setColorAt(0.8, base.darker(115));
    gradient.setColorAt(1.0, base.darker(190));
    return gradient;
}

void DrawSoftShadow(QPainter& painter, const QPainterPath& shape, QPointF offset) {
    painter.save();
    painter.setPen(Qt::NoPen);
    // Several faint copies, spreading out, read as a blurred shadow.
    for (int i = 1; i <= 4; ++i) {
        // Each copy is faint, but where all four overlap they add up to about 30 % cover, since 1
        // - (1 - 22/255)^4 ≈ 0.30. The edges, with fewer copies, stay lighter.
        painter.setBrush(QColor(40, 30, 20, 22));
        painter.drawPath(shape.translated(offset * (i / 4.0)));
    }
    painter.restore();
}
