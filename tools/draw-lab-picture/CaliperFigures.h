#pragma once

#include <QPainter>
#include <QRect>

// Sub-figure "а": the whole caliper in outline, its parts numbered.
void DrawCaliperOverview(QPainter& painter, const QRect& area);

// Sub-figure "б": the scales enlarged at a reading of 23.4 mm, with the
// working of the reading beside them.
void DrawVernierCloseUp(QPainter& painter, const QRect& area);
