#pragma once

#include "CaliperShape.h"
#include "Canvas.h"
#include "Colour.h"
#include "Lettering.h"
#include "ScaleLine.h"

#include <vector>

// The caliper drawn from its model, in the canvas's millimetre coordinates:
// as a line drawing, and shaded like a photograph. Every scale line is
// tagged with what it stands for (ScaleLine.h), so a picture can tell where
// it drew each one.

inline constexpr Colour kDrawingInk{20, 20, 20};
// What a drawing points out: the lines a reading is taken from.
inline constexpr Colour kMarkedLine{200, 30, 30};

// Ink lines with their numbers; `scale` says which scale they are.
void DrawGraduations(Canvas& canvas, const std::vector<CaliperShape::Graduation>& graduations,
                     ScaleLine scale, const Lettering& lettering);

// White parts outlined in ink, with both scales.
void DrawOutlinedCaliper(Canvas& canvas, const CaliperShape& caliper, const Lettering& scales);

// Polished steel with engraved scales, a soft shadow and the light on the
// beam's top edge.
void DrawShadedCaliper(Canvas& canvas, const CaliperShape& caliper, const Lettering& engraving);

// The hint's marks over main-scale mark `mainMark` and vernier line
// `vernierLine`: the lines a reading is taken from.
void DrawCaliperMarks(Canvas& canvas, const CaliperShape& caliper, int mainMark, int vernierLine,
                      double widthPx);
