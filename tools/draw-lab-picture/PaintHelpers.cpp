/*
 * Builds the shared pens and fonts, so that lines and lettering match across the picture.
 */
#include "PaintHelpers.h"

QPen PixelPen(const QColor& colour, double widthPx) {
    QPen pen(colour, widthPx);
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QFont LabFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    // The second family is the fallback when the first is not installed.
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}
