#pragma once

#include <QColor>
#include <QFont>
#include <QPen>

// Lettering and lines of the picture's own parts (the frames, the panel, the
// captions); the instruments are drawn by the instruments' drawing code.

// A pen whose width is in pixels whatever the world transform.
QPen PixelPen(const QColor& colour, double widthPx = 1.0);

// A sans-serif font with Cyrillic glyphs at a pixel size.
QFont LabFont(int pixelSize, bool bold = false);
