/*
 * Turns one csv cell into a SubmittedValue whose digits are kept as text, so no rounding enters
 * before judging. ReadSubmittedValue trims the cell, has ReadTypedNumber split it, then maps the
 * unit and normalises the digits. Failures are not thrown: the reason goes into `unreadable`
 * beside the original text.
 */
#include "SubmittedValue.h"

#include "TypedNumber.h"
#include "UnicodeSpaces.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace {

// As a student writes them in Russian.
constexpr std::array<std::pair<std::string_view, Unit>, 4> kUnitTexts = {{
    {"мм", Unit::Millimetre},
    {"м", Unit::Metre},
    {"г", Unit::Gram},
    {"кг", Unit::Kilogram},
}};

Unit UnitOf(TypedUnit unit) {
    switch (unit) {
    case TypedUnit::Millimetre:
        return Unit::Millimetre;
    case TypedUnit::Metre:
        return Unit::Metre;
    case TypedUnit::Gram:
        return Unit::Gram;
    case TypedUnit::Kilogram:
        return Unit::Kilogram;
    case TypedUnit::None:
    case TypedUnit::Other:
        break;
    }
    return Unit::None;
}

} // namespace

int SignificantFigures(std::string_view units) {
    if (units.starts_with('-')) {
        units.remove_prefix(1);
    }
    // Trailing zeros count: "-3140" has four figures.
    return units == "0" ? 0 : static_cast<int>(units.size());
}

std::string_view UnitText(Unit unit) {
    for (const auto& [text, known] : kUnitTexts) {
        if (known == unit) {
            return text;
        }
    }
    return {};
}

SubmittedValue ReadSubmittedValue(std::string_view cell) {
    SubmittedValue value;
    value.text = std::string(WithoutSpacesAround(cell));
    // An empty cell has no reason set, so readable() holds for it too; callers tell it apart by
    // empty().
    if (value.text.empty()) {
        return value;
    }
    const auto unreadable = [&](const std::string& why) {
        value.unreadable = "«" + value.text + "» — " + why;
        return value;
    };
    // Read as the reading window reads a typed reading.
    const std::optional<TypedNumber> number = ReadTypedNumber(value.text);
    if (!number) {
        return unreadable("не число");
    }
    value.unit = UnitOf(number->unit);
    if (number->unit == TypedUnit::Other) {
        return unreadable("неизвестная единица «" + number->unitText + "»: пишите г, кг, мм или м");
    }
    // Checked before the count is narrowed to int below.
    if (number->fraction.size() > static_cast<std::size_t>(kMaxSubmittedDecimals)) {
        return unreadable("больше " + std::to_string(kMaxSubmittedDecimals) +
                          " знаков после запятой");
    }
    value.negative = number->negative;
    value.mark = number->mark == 0 ? '.' : number->mark;
    value.decimals = static_cast<int>(number->fraction.size());
    value.units = number->integer + number->fraction;
    // "0,21171" gives "021171", then "21171" with 5 decimals. For "0,00" find_first_not_of returns
    // npos, and the min keeps one last "0".
    const std::size_t firstNonZero = value.units.find_first_not_of('0');
    value.units.erase(0, std::min(firstNonZero, value.units.size() - 1));
    if (value.units == "0") {
        value.negative = false; // -0 is 0
    }
    return value;
}
