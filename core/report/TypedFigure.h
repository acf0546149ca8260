#pragma once

#include "ReportSteps.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

// A figure the student typed for a step, read with the one number reader:
// in the step's unit (mm, mm², %, cm³, g), metres and kilograms taken as a
// thousand mm and g, or with no unit.

// A typed figure in the step's unit: its value and its decimals there.
struct TypedFigure {
    Fraction value;
    BigInteger units; // at `decimals`
    int decimals = 0;
};

struct ReadFigure {
    std::optional<TypedFigure> figure;
    bool unitFits = true; // false, with no figure, for a unit not the step's
    std::string unitText;
};

// What the student typed for each step, as typed (UTF-8).
using TypedSteps = std::map<ReportStep, std::string>;

// No figure for a text that is no number or has a unit that
// is not the step's.
ReadFigure ReadStepFigure(ReportStep step, std::string_view text);

// The student's figures that read as numbers in their steps' units, but
// the one of `except`.
GivenValues OwnFigures(const TypedSteps& typed, std::optional<ReportStep> except);

// The value rounded to the figure's decimals is the figure.
bool RoundsTo(const ExactValue& value, const TypedFigure& figure);

// Less than one unit of the figure's last digit away from the value: the
// digits right, the last one rounded the wrong way or cut off.
bool WithinLastDigit(const ExactValue& value, const TypedFigure& figure);
