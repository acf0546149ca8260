#pragma once

#include "Canvas.h"
#include "Colour.h"
#include "Geometry.h"
#include "Lettering.h"

#include <optional>
#include <string>
#include <string_view>

// The lines a reading is taken from, as the drawings tag them on the canvas
// so that a picture can report where each one landed.
enum class ScaleLine {
    MainScaleMark,   // value: its millimetre
    VernierLine,     // value: its number, 0 to 10
    SleeveLine,      // value: its millimetre, halves included
    DatumLine,       // value: 0
    ThimbleDivision, // value: its number, 0 to 49
};

// The tag of a scale line, or of the hint's mark drawn over it.
LineTag ScaleLineTag(ScaleLine line, double value, bool hint = false);

struct ScaleLineOfTag {
    ScaleLine line;
    bool hint;
};
std::optional<ScaleLineOfTag> ScaleLineOf(const LineTag& tag);

// The tag's name in the SVG: the scale, the line's value and, for the
// hint's mark, "hint", e.g. "vernier-line value-3 hint".
std::string ScaleLineName(const LineTag& tag);

// A scale's number, tagged as its line: written centred on `at` in the
// model where it lies whole on `space`, the stretch of the part it is
// engraved on that shows, clear of that stretch's edges; left out where it
// does not fit there. The model runs along x.
void DrawScaleLabel(Canvas& canvas, ScaleLine line, double value, Point at, std::string_view text,
                    const Rect& space, const Lettering& lettering, Colour colour);
