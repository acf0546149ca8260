#pragma once

#include "Canvas.h"
#include "Geometry.h"

#include <QPainter>
#include <QRect>
#include <functional>

// A figure drawn with the instruments' own drawing code: `draw` paints on a
// canvas over an SVG the size of `area` (its pixels counted from the area's
// top left corner), and the SVG is then painted into the picture at `area`,
// within the painter's clip.
void PaintSvgFigure(QPainter& painter, const QRect& area,
                    const std::function<void(Canvas& canvas, const Rect& local)>& draw);
