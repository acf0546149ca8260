/*
 * Qt painting helpers for drawings whose world transform maps millimetres to pixels. They keep
 * pens, lettering and callout dots at pixel size by measuring the transform's scale or by using a
 * cosmetic pen. They expect the same non-zero scale both ways, which is what FitMillimetres
 * builds.
 */
#include "PaintHelpers.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QRectF>
#include <algorithm>
#include <cmath>

QPen PixelPen(const QColor& colour, double widthPx) {
    QPen pen(colour, widthPx);
    // A cosmetic pen ignores the world transform's scale; without this a 1-pixel line would come
    // out one millimetre wide.
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QFont LabFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void TextCentredAt(QPainter& painter, QPointF at, const QString& text, const QFont& font,
                   const QColor& colour) {
    const QTransform world = painter.worldTransform();
    // Pixels per world unit, so the lettering keeps its pixel size.
    const double scale = std::hypot(world.m11(), world.m12());
    painter.save();
    painter.translate(at);
    painter.scale(1.0 / scale, 1.0 / scale);
    painter.setFont(font);
    painter.setPen(colour);
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(text);
    // Centre on the cap height, which is what the eye takes for the middle of digits.
    const double capHeight = metrics.capHeight();
    // drawText takes the left end of the baseline, and y runs down, so the baseline goes half a
    // cap height below the point.
    painter.drawText(QPointF(-width / 2.0, capHeight / 2.0), text);
    painter.restore();
}

void Callout(QPainter& painter, QPointF part, QPointF label, int number) {
    const QTransform world = painter.worldTransform();
    const double scale = std::hypot(world.m11(), world.m12());
    const double radius = 8.0 / scale; // stop the leader short of the number
    QLineF leader(part, label);
    // setLength keeps the end at the part and moves the other. A leader shorter than 8 pixels
    // shrinks to nothing instead of turning round.
    leader.setLength(std::max(0.0, leader.length() - radius));
    painter.save();
    painter.setPen(PixelPen(Qt::black, 0.9));
    painter.drawLine(leader);
    painter.setBrush(Qt::black);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(part, 1.6 / scale, 1.6 / scale);
    painter.restore();
    TextCentredAt(painter, label, QString::number(number), LabFont(14, true));
}

QTransform FitMillimetres(const QRectF& millimetres, const QRectF& pixels) {
    const double scale =
        std::min(pixels.width() / millimetres.width(), pixels.height() / millimetres.height());
    // Qt applies the last call to a point first: the area's centre goes to the origin, is scaled,
    // then moves to the pixel centre. An area of 100 × 50 mm in 400 × 300 pixels gets min(4, 6) =
    // 4 pixels per mm. Its sides must not be zero.
    QTransform t;
    t.translate(pixels.center().x(), pixels.center().y());
    t.scale(scale, scale);
    t.translate(-millimetres.center().x(), -millimetres.center().y());
    return t;
}
