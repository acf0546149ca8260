#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Decimal text of an integer, minus sign when negative, no padding.
std::string IntegerText(std::int64_t n);

// x rounded to 15 significant digits (a half away from zero) and written in
// fixed notation without trailing zeros; the fraction, if any, follows
// `decimalSeparator`. Independent of the C locale. x must be finite.
std::string NumberText(double x, std::string_view decimalSeparator);
