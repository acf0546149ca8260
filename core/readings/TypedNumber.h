#pragma once

#include <optional>
#include <string>
#include <string_view>

// A number as a person wrote it (UTF-8): in the reading window, on the page
// or in a results file handed in to the instructor's tool. One reading of the
// text for all of them; what a number may be (its unit, its decimals) each
// judges for itself.
//
// Spaces around it go; a minus, "-" or "−" (U+2212), may come first; digits
// follow, which one space may split into groups of three ("10 959,29", with
// any space, a no-break or a thin one too); then perhaps a comma or a full
// stop and more digits; then perhaps a unit, with or without a space before
// it, each letter in either case. Nothing else: no "+", no space after the
// sign or before the mark, no exponent, no mark without digits on both sides.

enum class TypedUnit { None, Millimetre, Metre, Gram, Kilogram, Other };

struct TypedNumber {
    bool negative = false;
    std::string integer;  // the digits before the mark, as written, without group spaces
    std::string fraction; // the digits after it, trailing zeros too: 31,40 has "40"
    char mark = 0;        // ',' or '.'; 0 when there is none
    TypedUnit unit = TypedUnit::None;
    std::string unitText; // the unit as written: "ММ", "kg", "см"; empty when none
};

// The units known are мм, м, г, кг and mm, m, g, kg; any other word after
// the number is an Other unit. None when the text is no number.
std::optional<TypedNumber> ReadTypedNumber(std::string_view text);
