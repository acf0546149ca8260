/*
 * Reads one cell into a decimal held as text: a string of digits and a count of decimals, so no
 * digit is lost to floating point. The cell is cut into a number part and a unit part, the unit is
 * checked first, and then the number. A cell that cannot be read comes back with a reason in
 * Russian instead of an exception.
 */
#include "SubmittedValue.h"

#include "UnicodeSpaces.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// UnitText returns the first match, so the Russian spellings must stay before the Latin ones.
constexpr std::array<std::pair<std::string_view, Unit>, 8> kUnitTexts = {{
    {"мм", Unit::Millimetre},
    {"м", Unit::Metre},
    {"г", Unit::Gram},
    {"кг", Unit::Kilogram},
    {"mm", Unit::Millimetre},
    {"m", Unit::Metre},
    {"g", Unit::Gram},
    {"kg", Unit::Kilogram},
}};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool AllDigits(std::string_view digits) {
    return !digits.empty() && std::all_of(digits.begin(), digits.end(), IsDigit);
}

} // namespace

// Zeros at the end count: "-1050" has four figures.
int SignificantFigures(std::string_view units) {
    if (units.starts_with('-')) {
        units.remove_prefix(1);
    }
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
    const std::string_view text = WithoutSpacesAround(cell);
    value.text = std::string(text);
    if (text.empty()) {
        return value;
    }

    // The number is the digits, a sign and a mark at the start; a unit may
    // follow, after spaces or not.
    const std::size_t numberEnd = std::min(text.find_first_not_of("-0123456789.,"), text.size());
    std::string_view number = text.substr(0, numberEnd);
    const std::string_view unit = WithoutSpacesAround(text.substr(numberEnd));
    const auto unreadable = [&](const std::string& why) {
        value.unreadable = "«" + value.text + "» — " + why;
        return value;
    };
    if (!unit.empty()) {
        const auto known = std::find_if(kUnitTexts.begin(), kUnitTexts.end(),
                                        [&](const auto& entry) { return entry.first == unit; });
        // Digits or signs after the number mean a broken number, not an unknown unit: "12 3"
        // leaves "3" here and is "не число".
        const bool word = unit.find_first_of("+-0123456789.,") == std::string_view::npos;
        if (number.empty() || !word) {
            return unreadable("не число");
        }
        if (known == kUnitTexts.end()) {
            return unreadable("неизвестная единица «" + std::string(unit) +
                              "»: пишите г, кг, мм или м");
        }
        value.unit = known->second;
    }

    if (number.starts_with('-')) {
        value.negative = true;
        number.remove_prefix(1);
    }
    const std::size_t mark = number.find_first_of(".,");
    const std::string_view integer = number.substr(0, mark);
    const std::string_view fraction =
        mark == std::string_view::npos ? std::string_view() : number.substr(mark + 1);
    // Digits are needed on both sides of a mark, so ",5" and "5," fail. A second mark lands in the
    // fraction and fails too, as in "1.234,5".
    if (!AllDigits(integer) || (mark != std::string_view::npos && !AllDigits(fraction))) {
        return unreadable("не число");
    }
    if (fraction.size() > static_cast<std::size_t>(kMaxSubmittedDecimals)) {
        return unreadable("больше " + std::to_string(kMaxSubmittedDecimals) +
                          " знаков после запятой");
    }
    if (mark != std::string_view::npos) {
        value.mark = number[mark];
    }
    value.decimals = static_cast<int>(fraction.size());
    value.units = std::string(integer) + std::string(fraction);
    const std::size_t firstNonZero = value.units.find_first_not_of('0');
    // "0,050" becomes "0050" and then "50" with 3 decimals. For "0,00" nothing but zeros is found,
    // and the min keeps the last one, giving "0" with 2 decimals.
    value.units.erase(0, std::min(firstNonZero, value.units.size() - 1));
    if (value.units == "0") {
        value.negative = false; // -0 is 0
    }
    return value;
}
