#pragma once

#include <QPainter>
#include <QRect>

// The yellow "brief instructions" box, drawn as a read-only multi-line text
// field: sunken edge, the text word-wrapped left of a vertical scroll bar.
void DrawInstructionPanel(QPainter& painter, const QRect& panel);
