#pragma once

#include "Readings.h"

#include <array>
#include <cstdint>
#include <optional>

// Where a reading stands on the scales of the instrument that measures it.
// Lengths are read with a vernier caliper to 0.1 mm, diameters with a
// micrometer to 0.01 mm. Only a closed instrument with a zero error reads a
// little below zero: -0.2 mm is vernier line 8 past main-scale mark -1, and
// -0.02 mm is thimble division 48 past the half-millimetre before the zero.

enum class Instrument { Caliper, Micrometer };

// The decimals the instrument reads to: the caliper those of the lengths,
// the micrometer those of the diameters (kLengthDecimals, kDiameterDecimals).
int InstrumentDecimals(Instrument instrument);

// The instrument that reads a row of the lab window's grid: row 1 the
// lengths, on the caliper; row 2 the diameters, on the micrometer. The
// other rows (the numbers, the density) are read on none.
std::optional<Instrument> InstrumentOfGridRow(int row);

// A caliper reading h = mainMark + vernierLine / 10 mm: the vernier's zero
// stands just past main-scale mark `mainMark`, and vernier line `vernierLine`
// coincides with a main-scale mark.
struct CaliperScales {
    std::int64_t mainMark = 0;
    int vernierLine = 0; // 0 to 9
};

// A micrometer reading d = wholeMillimetres + (halfShown ? 0.5 : 0)
// + thimbleDivision / 100 mm.
struct MicrometerScales {
    std::int64_t wholeMillimetres = 0; // the last millimetre line the thimble uncovers
    bool halfShown = false;            // the half-millimetre line after it is uncovered
    int thimbleDivision = 0;           // 0 to 49, on the sleeve's reference line
};

// The calipers' upper ends, 0-150 to 0-1000 mm, and the micrometers: 25 mm
// each, from 0-25 up to 475-500 mm.
inline constexpr std::array<std::int64_t, 4> kCaliperRangeEnds{150, 250, 500, 1000};
inline constexpr std::int64_t kMicrometerSpan = 25;
inline constexpr std::int64_t kLargestMicrometer = 500;

// `value` in units of 10^-decimals mm, truncated towards zero. Saturates
// rather than overflows, so a huge value stays beyond every range.
std::int64_t UnitsAt(Decimal value, int decimals);

// The measuring range of an instrument, in whole millimetres.
struct InstrumentRange {
    std::int64_t fromMm = 0;
    std::int64_t toMm = 0;
};

// `length` has one decimal, `diameter` two.
CaliperScales CaliperScalesOf(Decimal length);
MicrometerScales MicrometerScalesOf(Decimal diameter);

// The smallest caliper of 0-150, 0-250, 0-500 and 0-1000 mm that holds the
// length; none beyond 1000 mm, nor at -1 mm and below.
std::optional<InstrumentRange> CaliperRangeFor(Decimal length);

// The standard 25-mm micrometer that holds the diameter: 0-25 for 0 to 25.00,
// 25-50 from 25.01, and so on up to 475-500; none beyond 500 mm, nor below
// -0.5 mm.
std::optional<InstrumentRange> MicrometerRangeFor(Decimal diameter);
