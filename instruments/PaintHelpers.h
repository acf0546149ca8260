#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QString>
#include <QTransform>

// The instruments are modelled in millimetres: the painter's world transform
// maps millimetres to pixels, while line widths and lettering stay in pixels.

// A pen whose width is in pixels whatever the world transform.
QPen PixelPen(const QColor& colour, double widthPx = 1.0);

// A sans-serif font with Cyrillic glyphs at a pixel size.
QFont LabFont(int pixelSize, bool bold = false);

// Writes text centred on a point given in the painter's world coordinates,
// upright relative to the drawing (a rotated drawing rotates its lettering).
void TextCentredAt(QPainter& painter, QPointF at, const QString& text, const QFont& font,
                   const QColor& colour = Qt::black);

// A numbered callout: a leader line from the part to a number outside the drawing.
void Callout(QPainter& painter, QPointF part, QPointF label, int number);

// Maps a millimetre area onto a pixel area, centred, same scale both ways.
QTransform FitMillimetres(const QRectF& millimetres, const QRectF& pixels);
