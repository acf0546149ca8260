#pragma once

#include "InstrumentScales.h"
#include "Readings.h"

#include <array>
#include <cstdint>
#include <limits>
#include <ostream>

// Readings to draw: lengths on each caliper's range, at its ends and past
// them; diameters with the half millimetre uncovered and not, the thimble
// at division 0 and 49, and each side of the micrometers' range boundaries.
struct PictureCase {
    Instrument instrument;
    Decimal reading;
};

inline void PrintTo(Instrument instrument, std::ostream* os) {
    *os << (instrument == Instrument::Caliper ? "caliper" : "micrometer");
}

inline void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << (c.instrument == Instrument::Caliper ? "length " : "diameter ") << c.reading.units
        << "e-" << c.reading.decimals;
}

inline constexpr std::array kPictureCases{
    // 0-150 mm
    PictureCase{Instrument::Caliper, {0, 1}},
    PictureCase{Instrument::Caliper, {9, 1}},
    PictureCase{Instrument::Caliper, {234, 1}},
    PictureCase{Instrument::Caliper, {314, 1}},
    PictureCase{Instrument::Caliper, {1473, 1}},
    PictureCase{Instrument::Caliper, {1500, 1}},
    // 0-250 mm
    PictureCase{Instrument::Caliper, {1501, 1}},
    PictureCase{Instrument::Caliper, {2499, 1}},
    PictureCase{Instrument::Caliper, {2500, 1}},
    // 0-500 mm, drawn cut
    PictureCase{Instrument::Caliper, {2501, 1}},
    PictureCase{Instrument::Caliper, {3338, 1}},
    PictureCase{Instrument::Caliper, {5000, 1}},
    // 0-1000 mm
    PictureCase{Instrument::Caliper, {5001, 1}},
    PictureCase{Instrument::Caliper, {8126, 1}},
    PictureCase{Instrument::Caliper, {10000, 1}},
    // 0-25 mm
    PictureCase{Instrument::Micrometer, {0, 2}},
    PictureCase{Instrument::Micrometer, {49, 2}},
    PictureCase{Instrument::Micrometer, {50, 2}},
    PictureCase{Instrument::Micrometer, {749, 2}},
    PictureCase{Instrument::Micrometer, {777, 2}},
    PictureCase{Instrument::Micrometer, {2499, 2}},
    PictureCase{Instrument::Micrometer, {2500, 2}},
    // 25-50 mm and on
    PictureCase{Instrument::Micrometer, {2501, 2}},
    PictureCase{Instrument::Micrometer, {2551, 2}},
    PictureCase{Instrument::Micrometer, {3107, 2}},
    PictureCase{Instrument::Micrometer, {5000, 2}},
    PictureCase{Instrument::Micrometer, {5001, 2}},
    PictureCase{Instrument::Micrometer, {7250, 2}},
    PictureCase{Instrument::Micrometer, {47500, 2}},
    PictureCase{Instrument::Micrometer, {47501, 2}},
    PictureCase{Instrument::Micrometer, {48055, 2}},
    PictureCase{Instrument::Micrometer, {49999, 2}},
    PictureCase{Instrument::Micrometer, {50000, 2}},
};

// Sizes of picture: the window's first size, a small one at its minimum,
// and a wide one.
struct PictureSize {
    double width;
    double height;
};

inline void PrintTo(const PictureSize& size, std::ostream* os) {
    *os << size.width << "x" << size.height;
}

inline constexpr std::array kPictureSizes{PictureSize{760, 460}, PictureSize{360, 240},
                                          PictureSize{1200, 500}};

// Readings beyond the largest instrument of each kind, up to the largest a
// reading can hold.
inline constexpr std::array kBeyondTheLargestInstrument{
    PictureCase{Instrument::Caliper, {10001, 1}},
    PictureCase{Instrument::Caliper, {1'000'000'000'000'004, 1}},
    PictureCase{Instrument::Caliper, {std::numeric_limits<std::int64_t>::max(), 1}},
    PictureCase{Instrument::Micrometer, {50001, 2}},
    PictureCase{Instrument::Micrometer, {10'000'000'000'000'004, 2}},
};
