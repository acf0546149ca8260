#pragma once

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <QString>

// Shading shared by the two drawings that stand in for photographs.

// A table top lit from the upper left, framed by a thin border.
void DrawPhotoBackdrop(QPainter& painter, const QRect& area);

// The caption under a photograph, in capitals as in the lab's handouts.
void DrawPhotoCaption(QPainter& painter, const QRect& photo, const QString& caption);

// Polished steel across a part from `from` to `to` (world coordinates): bright
// band near the light, darker towards the far edge.
QBrush SteelBrush(QPointF from, QPointF to, int brightness = 0);

// A cylinder seen from the side: highlight above the axis, dark at the rims.
QBrush CylinderBrush(double top, double bottom, const QColor& base);
// The same across a cylinder from rim `from` to rim `to`, whichever way it lies.
QBrush CylinderBrush(QPointF from, QPointF to, const QColor& base);

// A soft contact shadow under a part, cast down and to the right.
void DrawSoftShadow(QPainter& painter, const QPainterPath& shape, QPointF offset);
