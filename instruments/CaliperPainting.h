#pragma once

#include "CaliperShape.h"

#include <QColor>
#include <QFont>
#include <QPainter>

// The caliper drawn from its model, in the painter's millimetre coordinates:
// as a line drawing, and shaded like a photograph.

inline const QColor kDrawingInk{20, 20, 20};
// What a drawing points out: the lines a reading is taken from.
inline const QColor kMarkedLine{200, 30, 30};

void DrawGraduations(QPainter& painter, const QList<CaliperShape::Graduation>& graduations,
                     const QFont& font);

// White parts outlined in ink, with both scales.
void DrawOutlinedCaliper(QPainter& painter, const CaliperShape& caliper, const QFont& scaleFont);

// Polished steel with engraved scales, a soft shadow and the light on the
// beam's top edge.
void DrawShadedCaliper(QPainter& painter, const CaliperShape& caliper, const QFont& engravingFont);
