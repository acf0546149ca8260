#pragma once

#include <QByteArray>
#include <QPainter>
#include <QRectF>
#include <string_view>

// SVG written by the drawing layer, drawn by Qt SVG into a painter. Qt SVG
// takes a font-family list for one family name, so the list the drawings ask
// for is made a font substitution for its families, in their order.
void PaintSvg(QPainter& painter, std::string_view svg, const QRectF& target);

// The list as a substitution: done once per process, before Qt SVG first lays
// out the drawings' lettering.
void InstallLetteringFamilies();
