#pragma once

#include "Canvas.h"

#include <optional>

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
