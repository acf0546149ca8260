/*
 * Turns one list of rounded rectangles into either SVG text or a raster image of a chosen size.
 * Both functions walk the list in order, so later shapes cover earlier ones in each output, and
 * both work in the coordinates of the kIconCanvas square.
 */
#include "IconRendering.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Writes up to six significant digits without trailing zeros and with a full stop in any locale,
// so 84.0 becomes 84.
QByteArray Number(double value) {
    return QByteArray::number(value, 'g', 6);
}

} // namespace

QByteArray IconSvg(const QList<IconShape>& shapes) {
    QByteArray svg;
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(kIconCanvas) +
           "\" height=\"" + Number(kIconCanvas) + "\" viewBox=\"0 0 " + Number(kIconCanvas) + ' ' +
           Number(kIconCanvas) + "\">\n";
    svg += "  <title>Cylinder Lab</title>\n";
    for (const IconShape& shape : shapes) {
        // The colour is written as #rrggbb, which carries no alpha.
        svg += "  <rect x=\"" + Number(shape.rect.x()) + "\" y=\"" + Number(shape.rect.y()) +
               "\" width=\"" + Number(shape.rect.width()) + "\" height=\"" +
               Number(shape.rect.height()) + "\" rx=\"" + Number(shape.cornerRadius) +
               "\" fill=\"" + shape.colour.name().toLatin1() + "\"/>\n";
    }
    svg += "</svg>\n";
    return svg;
}

QImage IconImage(const QList<IconShape>& shapes, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the area around the shapes has to be cleared first.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Shapes keep their canvas coordinates and the painter shrinks them: at size 64 the factor is
    // 0.25, and a corner radius of 6 becomes 1.5 pixels.
    painter.scale(double(size) / kIconCanvas, double(size) / kIconCanvas);
    // An outline would widen each shape beyond its rectangle, which the SVG does not do.
    painter.setPen(Qt::NoPen);
    for (const IconShape& shape : shapes) {
        painter.setBrush(shape.colour);
        painter.drawRoundedRect(shape.rect, shape.cornerRadius, shape.cornerRadius);
    }
    // Painting has to be finished before the image is read for the conversion.
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}
