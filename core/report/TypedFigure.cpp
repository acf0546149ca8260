/*
 * Turns typed text into an exact number in the step's unit and compares such numbers with exact
 * values. ReadStepFigure first strips the square, cubic and percent units itself, then leaves the
 * rest to ReadTypedNumber and checks whatever unit that found. The number of decimals typed is
 * kept with the value, because RoundsTo and WithinLastDigit judge at that precision.
 */
#include "TypedFigure.h"

#include "TypedNumber.h"

#include <array>

namespace {

constexpr int kSiShift = 3; // metres to mm, kilograms to g

bool IsLengthStep(ReportStep step) {
    return StepUnit(step) == "мм";
}

bool IsMassStep(ReportStep step) {
    return StepUnit(step) == "г";
}

// The spellings of the units that the number reader takes for words it does
// not know, each with the step it belongs to; "мм2" and "мм^2" too, which it
// would not read as a unit at all.
constexpr std::array<std::string_view, 8> kSquareMillimetres = {"мм²", "ММ²", "мм2", "мм^2",
                                                                "mm²", "MM²", "mm2", "mm^2"};
constexpr std::array<std::string_view, 8> kCubicCentimetres = {"см³", "СМ³", "см3", "см^3",
                                                               "cm³", "CM³", "cm3", "cm^3"};
constexpr std::array<std::string_view, 1> kPercent = {"%"};

template <std::size_t N>
bool EndsWithOneOf(std::string_view text, const std::array<std::string_view, N>& units,
                   std::string_view& number) {
    // `number` is written only on a match, so the caller must set it beforehand; it remains a view
    // into `text`.
    for (const std::string_view unit : units) {
        if (text.ends_with(unit)) {
            number = text.substr(0, text.size() - unit.size());
            return true;
        }
    }
    return false;
}

} // namespace

ReadFigure ReadStepFigure(ReportStep step, std::string_view text) {
    std::string_view number = text;
    bool unitStripped = false;
    const std::string_view unit = StepUnit(step);
    if (unit == "мм²") {
        unitStripped = EndsWithOneOf(text, kSquareMillimetres, number);
    } else if (unit == "см³") {
        unitStripped = EndsWithOneOf(text, kCubicCentimetres, number);
    } else if (unit == "%") {
        unitStripped = EndsWithOneOf(text, kPercent, number);
    }
    const std::optional<TypedNumber> typed = ReadTypedNumber(number);
    if (!typed) {
        // An unreadable text keeps unitFits true, which is how JudgeStep tells it from a wrong
        // unit.
        return {};
    }
    int shift = 0;
    if (typed->unit != TypedUnit::None) {
        // Once a unit has been stripped, a second one before it is refused, as is any unit on a
        // step measured in neither mm nor g.
        const bool fits =
            !unitStripped && ((IsLengthStep(step) && (typed->unit == TypedUnit::Millimetre ||
                                                      typed->unit == TypedUnit::Metre)) ||
                              (IsMassStep(step) && (typed->unit == TypedUnit::Gram ||
                                                    typed->unit == TypedUnit::Kilogram)));
        if (!fits) {
            return {std::nullopt, false, typed->unitText};
        }
        shift =
            typed->unit == TypedUnit::Metre || typed->unit == TypedUnit::Kilogram ? kSiShift : 0;
    }
    // The digits are joined without the separator and trailing zeros count: 11,30 is 1130 units at
    // 2 decimals.
    BigInteger units = BigInteger::fromDigits(typed->integer + typed->fraction);
    if (typed->negative) {
        units = -units;
    }
    // Changing to the smaller unit moves the point and leaves the digits alone: 0,01128 м has 5
    // decimals, so it becomes 1128 at 2, or 11,28 мм. The result may be negative: 2 кг is 2 units
    // at −3, or 2000 г.
    const int decimals = static_cast<int>(typed->fraction.size()) - shift;
    return {TypedFigure{Fraction::fromDecimal(units, decimals), units, decimals}, true, {}};
}

GivenValues OwnFigures(const TypedSteps& typed, std::optional<ReportStep> except) {
    GivenValues own;
    for (const auto& [step, text] : typed) {
        // An empty `except` equals no step, so nothing is left out then.
        if (step == except) {
            continue;
        }
        // Unreadable figures are dropped, so a later step is not computed from them.
        if (const ReadFigure read = ReadStepFigure(step, text); read.figure) {
            own.emplace(step, read.figure->value);
        }
    }
    return own;
}

bool RoundsTo(const ExactValue& value, const TypedFigure& figure) {
    return RoundedUnits(value, figure.decimals) == figure.units;
}

bool WithinLastDigit(const ExactValue& value, const TypedFigure& figure) {
    const Fraction unit = Fraction::fromDecimal(BigInteger(1), figure.decimals);
    // Both bounds are strict: for 11,27 the value 11,28 is a whole unit away and fails, while
    // 11,279 passes.
    return Compare(value, figure.value - unit) > 0 && Compare(value, figure.value + unit) < 0;
}
