#pragma once

#include "Geometry.h"
#include "InstrumentScales.h"
#include "Readings.h"
#include "ScaleLine.h"

#include <string>
#include <vector>

// A reading drawn on its instrument, as SVG text that the desktop window and
// the web page both show: a vernier caliper whose jaws close on a cylinder at
// a length, or a micrometer whose spindle closes on it at a diameter, above
// an enlarged view of the scales. The hint marks the main-scale mark (sleeve
// line) and the coinciding vernier line (thimble division) in red. A reading
// beyond the largest instrument gets a sentence instead of a drawing.

enum class PictureView { Overview, CloseUp };

// What the jaws (anvil and spindle) close on: the cylinder, or nothing, as
// when a zero error is read off the closed instrument.
enum class Jaws { OnCylinder, Closed };

// A scale line as the picture drew it, or the hint's mark over one.
struct DrawnLine {
    PictureView view = PictureView::Overview;
    ScaleLine line = ScaleLine::MainScaleMark;
    double value = 0.0; // see ScaleLine
    bool hint = false;
    Segment at; // in the picture's pixels
};

struct ReadingPicture {
    // A whole SVG document, `width` by `height` pixels (CSS or
    // device-independent pixels), the same text for the same arguments.
    std::string svg;
    // False when no instrument holds the reading: the SVG holds the
    // sentence, and there is nothing to read.
    bool instrumentDrawn = false;
    // Every scale line and hint mark the picture shows, where it shows it.
    std::vector<DrawnLine> lines;
    // Where the whole instrument and its enlarged scales are drawn.
    Rect overviewArea;
    Rect closeUpArea;
    // How many pixels a millimetre of the scale takes in the enlarged view;
    // 0 when nothing is drawn.
    double closeUpPixelsPerMm = 0.0;
};

// A length (one decimal) on the caliper or a diameter (two decimals) on the
// micrometer, drawn to fill `width` by `height`.
ReadingPicture DrawReading(Instrument instrument, Decimal reading, double width, double height,
                           bool hintShown, Jaws jaws = Jaws::OnCylinder);

// Where the reading is read in the enlarged view, across: the middle of the
// hint's marks there, for a picture drawn with the hint; 0 without them.
double CloseUpReadingX(const ReadingPicture& picture);

// The same picture's closeUpPixelsPerMm alone, from its layout.
double CloseUpPixelsPerMm(Instrument instrument, Decimal reading, double width, double height);

// Where a picture's two views lie and how many pixels a millimetre of the
// instrument takes in each, from its layout alone: a drag in the picture
// moves the slider or turns the thimble by these. All 0 when nothing is
// drawn.
struct PictureScales {
    Rect overviewArea;
    Rect closeUpArea;
    double overviewPixelsPerMm = 0.0;
    double closeUpPixelsPerMm = 0.0;
};
PictureScales PictureScalesOf(Instrument instrument, Decimal reading, double width, double height);

// The same picture's SVG text alone.
std::string ReadingSvg(Instrument instrument, Decimal reading, double width, double height,
                       bool hintShown, Jaws jaws = Jaws::OnCylinder);

// Whether an instrument holds the reading, so that it is drawn.
bool InstrumentHolds(Instrument instrument, Decimal reading);

// The sentence written instead of a drawing (UTF-8).
std::string NoInstrumentSentence(Instrument instrument);
