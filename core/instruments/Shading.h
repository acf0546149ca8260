#pragma once

#include "Canvas.h"
#include "Colour.h"
#include "Geometry.h"
#include "Path.h"

// Shading shared by the drawings that look like photographs of the
// instruments, in model coordinates.

// Polished steel across a part from `from` to `to`: bright band near the
// light, darker towards the far edge.
Brush SteelBrush(Point from, Point to, int brightness = 0);

// A cylinder seen from the side: highlight above the axis, dark at the rims.
Brush CylinderBrush(double top, double bottom, Colour base);
// The same across a cylinder from rim `from` to rim `to`, whichever way it lies.
Brush CylinderBrush(Point from, Point to, Colour base);

// A soft contact shadow under a shape, cast down and to the right.
void DrawSoftShadow(Canvas& canvas, const Path& shape, Point offset);
