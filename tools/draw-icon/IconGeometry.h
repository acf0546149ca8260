#pragma once

#include <QColor>
#include <QList>
#include <QRectF>

// The application icon, blue blocks of flats with lit windows, as a list of
// rounded rectangles on a 256 x 256 canvas, back to front. The SVG and every
// PNG size are made from this one list.
struct IconShape {
    QRectF rect;
    QColor colour;
    double cornerRadius = 0.0;
};

inline constexpr int kIconCanvas = 256;

QList<IconShape> IconShapes();
