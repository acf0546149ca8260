#include "ReadableCloseUp.h"

#include "ReadingPicture.h"

double ReadableZoom(Instrument instrument, Decimal reading, double width, double height) {
    // A view not laid out yet has nothing to enlarge.
    if (!(width > 0.0 && height > 0.0)) {
        return 1.0;
    }
    const double scale = CloseUpPixelsPerMm(instrument, reading, width, height);
    // The margins do not grow with the drawing, so the close-up grows at
    // least as fast as the drawing: this zoom is enough.
    return scale > 0.0 && scale < kReadablePixelsPerMm ? kReadablePixelsPerMm / scale : 1.0;
}

double CloseUpFocus(Instrument instrument, Decimal reading, double width, double height) {
    return CloseUpReadingX(DrawReading(instrument, reading, width, height, true));
}
