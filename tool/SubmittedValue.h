#pragma once

#include <string>
#include <string_view>

// One cell of a check file as a student wrote it: a decimal number with a
// comma or a point, perhaps followed by its unit.

enum class Unit { None, Millimetre, Metre, Gram, Kilogram };

// Beyond this many decimals a text is not taken as a result: no calculation
// by hand or in a spreadsheet writes more.
inline constexpr int kMaxSubmittedDecimals = 30;

struct SubmittedValue {
    std::string text; // as written, the spaces around it dropped; empty when none
    bool negative = false;
    std::string units; // its digits without the mark and without leading zeros ("0" for zero)
    int decimals = 0;  // digits after the mark
    char mark = '.';   // the decimal mark written, '.' when none
    Unit unit = Unit::None;
    std::string unreadable; // why the text is no value, in Russian; empty when it is one

    bool empty() const { return text.empty(); }
    bool readable() const { return unreadable.empty(); }
    // The units with '-' first when negative, as the key's are written.
    std::string signedUnits() const { return negative ? "-" + units : units; }
};

// The significant figures of signed `units` without leading zeros: none
// for zero.
int SignificantFigures(std::string_view units);

// Reads a cell as the reading window reads a typed reading (ReadTypedNumber):
// "-31,46", "−31,46", "211.71 г", "0,21171kg", "31,46 ММ", "10 959,29". The
// units known are г, кг, мм, м and g, kg, mm, m in any case, with or without
// a space before them.
SubmittedValue ReadSubmittedValue(std::string_view cell);

// The unit as a student writes it in Russian: "мм", "кг"; empty for None.
std::string_view UnitText(Unit unit);
