#pragma once

#include "RandomGenerator.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// An exact decimal: `units` times 10 to the power of -`decimals`, so {3107, 2}
// is 31.07. Readings stay these numbers until something shows them.
struct Decimal {
    std::int64_t units = 0;
    int decimals = 0;

    friend bool operator==(const Decimal&, const Decimal&) = default;
};

inline constexpr int kMeasurements = 5;

// The decimals of the readings: lengths to 0.1 mm (the caliper's vernier),
// diameters to 0.01 mm (the micrometer's thimble). Every other place that
// needs an instrument's decimals takes them from here.
inline constexpr int kLengthDecimals = 1;
inline constexpr int kDiameterDecimals = 2;

// The density of the cylinder's material, in g/cm^3: the same for everyone.
inline constexpr Decimal kDensity{89, 1};

// One student's readings, taken once from the name's bytes. Each length and
// diameter is a plus one drawn digit (0 to 8) in the tenths or hundredths of
// a millimetre. Exact while a stays below 9 * 10^16, that is for any name
// shorter than 7 * 10^15 bytes.
struct Readings {
    std::int64_t nameSum = 0;                     // S
    std::int64_t baseReading = 0;                 // a
    std::array<Decimal, kMeasurements> lengths;   // in mm, at kLengthDecimals
    std::array<Decimal, kMeasurements> diameters; // in mm, at kDiameterDecimals

    friend bool operator==(const Readings&, const Readings&) = default;
};

// S: the bytes read as signed 8-bit values and added up.
std::int64_t NameSum(std::string_view windows1251Name);

// a: |S| / 10 with the remainder dropped.
std::int64_t BaseReading(std::int64_t nameSum);

// The readings of a name, drawing exactly ten values from the generator:
// length, diameter, length, ... Every name, the empty one included, is
// accepted.
Readings TakeReadings(std::string_view windows1251Name, RandomGenerator& generator);

// The same for a name whose bytes are known only by their sum S, for a
// caller that adds them up as it converts the name.
Readings TakeReadings(std::int64_t nameSum, RandomGenerator& generator);

// Below this many units (a below 10^13) a reading has at most 15 significant
// digits, and its exact text is the 15-digit text of the double the original
// program held. No name reaches it: the name box holds at most 2^31 - 1
// UTF-16 units and the tool reads at most 256 MiB, each code point of NFC
// they give adds at most 128 to |S|, and even at 30 code points a unit or a
// byte, a stays below 10^12.
inline constexpr std::int64_t kExactReadingUnits = 1'000'000'000'000'000;

// A reading of fewer than kExactReadingUnits units as the lab window writes
// it, without the cell's padding: its decimal digits without trailing
// zeros, the fraction (if any) after `decimalSeparator`.
std::string ReadingText(Decimal reading, std::string_view decimalSeparator);
