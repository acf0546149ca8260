#pragma once

#include "InstrumentScales.h"
#include "Readings.h"

// A view too small for the enlarged scale to be read shows the drawing
// larger than itself and pans across it. The desktop's reading window and
// the page's dialog both follow these rules.

// Vernier lines a tenth of a millimetre off a main-scale mark stand this
// far apart times 0.1: closer than a pixel and a bit, the eye cannot tell
// which line meets a mark.
inline constexpr double kReadablePixelsPerMm = 12.0;

// How many times a view of `width` by `height` pixels the reading is drawn,
// so that its enlarged scale takes kReadablePixelsPerMm or more: 1 where it
// already does, where nothing is drawn and in a view of no size.
double ReadableZoom(Instrument instrument, Decimal reading, double width, double height);

// Where across a drawing of `width` by `height` the reading is read in its
// enlarged view, to pan to.
double CloseUpFocus(Instrument instrument, Decimal reading, double width, double height);
