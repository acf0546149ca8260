#pragma once

#include <string>

// A number as SVG text: rounded to `decimals` places, always with a full
// stop whatever the C locale says, trailing zeros and "-0" left out, so that
// the same drawing always gives the same text. Numbers beyond a billion
// (none a drawing holds) are written as that bound.
std::string SvgNumber(double value, int decimals = 2);
