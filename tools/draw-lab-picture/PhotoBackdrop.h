#pragma once

#include <QPainter>
#include <QRect>
#include <QString>

// What frames the two drawings that stand in for photographs.

// A table top lit from the upper left, framed by a thin border.
void DrawPhotoBackdrop(QPainter& painter, const QRect& area);

// The caption under a photograph, in capitals as in the lab's handouts.
void DrawPhotoCaption(QPainter& painter, const QRect& photo, const QString& caption);
