#pragma once

#include <QPainter>
#include <QRect>

// Window-style 3-D edges: light from the top left.

// A white panel standing out of the background.
void DrawRaisedFrame(QPainter& painter, const QRect& frame);

// A two-pixel edge pressed into the surface around `area`'s inside.
void DrawSunkenEdge(QPainter& painter, const QRect& area);

// A vertical scroll bar filling `bar`: arrow buttons at both ends and a thumb.
void DrawVerticalScrollBar(QPainter& painter, const QRect& bar);
