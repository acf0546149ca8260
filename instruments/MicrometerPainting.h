#pragma once

#include "MicrometerShape.h"

#include <QFont>
#include <QPainter>

struct MicrometerLettering {
    QFont sleeve;
    QFont thimble;
    QFont frame;
};

// The micrometer shaded like a photograph, in the painter's millimetre
// coordinates: enamelled frame with its range written on it, steel sleeve
// and thimble with their scales, and a soft shadow unless left out.
void DrawShadedMicrometer(QPainter& painter, const MicrometerShape& micrometer,
                          const MicrometerLettering& lettering, bool shadow = true);
