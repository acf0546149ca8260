#pragma once

#include <string>
#include <string_view>

// The one way a value in units of 10^-decimals is written with all its
// decimals, trailing zeros included: "3140" at 2 decimals is "31,40", "7"
// at 2 is "0,07". `digits` is the magnitude's decimal digits; the caller
// puts its own sign in front (the lesson a minus sign U+2212, the tool an
// ASCII '-'), since the two write it differently.
std::string FixedPointText(std::string digits, int decimals, std::string_view decimalSeparator);
