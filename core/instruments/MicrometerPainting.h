#pragma once

#include "Canvas.h"
#include "Lettering.h"
#include "MicrometerShape.h"
#include "ScaleLine.h"

#include <vector>

struct MicrometerLettering {
    Lettering sleeve;
    Lettering thimble;
    Lettering frame;
};

// The micrometer shaded like a photograph, in the canvas's millimetre
// coordinates: enamelled frame with its range written on it, steel sleeve
// and thimble with their scales (each line tagged, see ScaleLine.h), and a
// soft shadow unless left out.
void DrawShadedMicrometer(Canvas& canvas, const MicrometerShape& micrometer,
                          const MicrometerLettering& lettering, bool shadow = true);

// The hint's marks over the sleeve lines `sleeveMm` and the thimble's
// division `division`: the lines a reading is taken from.
void DrawMicrometerMarks(Canvas& canvas, const MicrometerShape& micrometer,
                         const std::vector<double>& sleeveMm, int division, double widthPx);
