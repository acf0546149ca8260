#pragma once

#include "Readings.h"

#include <array>
#include <string>
#include <string_view>

// The answer key's arithmetic, exact at any size: a value rounded to some
// number of decimals is given as its units at that many decimals (31.46 to
// one decimal is "315"), in decimal digits with '-' first when negative, so
// that a submitted value of any length can be compared with it. Every
// rounding is to the nearest, a half away from zero.

// The decimals of the key's values in the tool's own output: the mean of
// five readings is exact at one decimal more than the readings (five of
// 0.1 mm average to 0.02 mm, five of 0.01 mm to 0.002 mm).
static_assert(kMeasurements == 5);
inline constexpr int kMeanLengthDecimals = kLengthDecimals + 1;
inline constexpr int kMeanDiameterDecimals = kDiameterDecimals + 1;
inline constexpr int kMassDecimals = 2;

// The mean of `readings` to `decimals` decimals (0 to 18), as a Decimal.
// Readings have at most 18 decimals. Throws std::overflow_error when the mean
// does not fit in 64-bit units.
Decimal MeanOf(const std::array<Decimal, kMeasurements>& readings, int decimals);

// `value` rounded to `decimals` decimals (0 or more).
std::string RoundedUnits(Decimal value, int decimals);

// Signed `units` at `decimals` decimals rounded to `toDecimals` (fewer or
// more): "-3146", 2, 1 is "-315".
std::string RoundedUnits(std::string_view units, int decimals, int toDecimals);

// `units` at `decimals` decimals written out, the fraction after `mark`
// with all its digits: "315", 1, "," is "31,5"; "-7", 2, "." is "-0.07".
std::string UnitsText(std::string units, int decimals, std::string_view mark);

// The mass in g of a cylinder of `density` in g/cm^3, mean diameter
// `diameter` and mean length `length` in mm, density * pi * d^2 * h / 4,
// rounded to `decimals` decimals (0 or more). The mass is irrational unless
// it is zero, so it is narrowed between two bounds until both round alike.
std::string MassUnits(Decimal density, Decimal diameter, Decimal length, int decimals);
