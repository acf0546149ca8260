#pragma once

#include "RandomGenerator.h"

#include <array>
#include <cstdint>
#include <cstring>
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

// The density of the cylinder's material, in g/cm^3: the same for everyone.
inline constexpr Decimal kDensity{89, 1};

// One student's readings, taken once from the name's bytes. Each length and
// diameter is a plus one drawn digit (0 to 8) in the tenths or hundredths of
// a millimetre. Exact while a stays below 9 * 10^16, that is for any name
// shorter than 7 * 10^15 bytes.
struct Readings {
    std::int64_t nameSum = 0;                     // S
    std::int64_t baseReading = 0;                 // a
    std::array<Decimal, kMeasurements> lengths;   // in mm, to 0.1 mm
    std::array<Decimal, kMeasurements> diameters; // in mm, to 0.01 mm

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

// A reading as the lab window writes it, without the cell's padding: its
// decimal digits without trailing zeros, the fraction (if any) after
// `decimalSeparator`. A reading of more than 15 significant digits (a of
// 10^13 and more) is written as the 64-bit floating-point number the
// original program held, rounded to 15 digits, not as its exact value.
std::string ReadingText(Decimal reading, std::string_view decimalSeparator);

// Below this many units a reading has at most 15 significant digits, and the
// 15-digit rounding of the nearest double gives it back unchanged.
inline constexpr std::int64_t kExactReadingUnits = 1'000'000'000'000'000;

// Writes the same texts in place, for writers of millions of them (the
// instructor's tool). Inline, with the fraction's texts (separator and
// digits, for every remainder) made once, and with the digits of the integer
// part kept from one reading to the next, since a student's ten readings
// share it.
class ReadingTextWriter {
public:
    explicit ReadingTextWriter(std::string_view decimalSeparator);

    // No text is longer, and Write needs this much room.
    std::size_t MaxSize() const { return maxSize_; }

    // Writes the text of `reading` at `out`, which has room for MaxSize()
    // bytes, and returns its end.
    char* Write(Decimal reading, char* out) {
        if (!fractionsMade_ || reading.units < 0 || reading.units >= kExactReadingUnits ||
            reading.decimals < 0 || reading.decimals > 2) {
            return WriteAnyway(reading, out);
        }
        // The divisors are constants.
        std::int64_t integer = reading.units;
        std::size_t fraction = 0;
        if (reading.decimals == 1) {
            integer = reading.units / 10;
            fraction = 1 + static_cast<std::size_t>(reading.units % 10);
        } else if (reading.decimals == 2) {
            integer = reading.units / 100;
            fraction = 11 + static_cast<std::size_t>(reading.units % 100);
        }
        if (integer != integer_) {
            KeepInteger(integer);
        }
        // Whole blocks copied, then cut to size.
        std::memcpy(out, integerText_.data(), integerText_.size());
        out += integerSize_;
        std::memcpy(out, fractions_[fraction].text.data(), kFractionRoom);
        return out + fractions_[fraction].size;
    }

private:
    static constexpr std::size_t kIntegerRoom = 24; // an int64_t's 19 digits, and more
    static constexpr std::size_t kFractionRoom = 16;

    // The separator and the digits of a remainder, trailing zeros dropped.
    struct Fraction {
        std::array<char, kFractionRoom> text{};
        std::size_t size = 0;
    };

    void KeepInteger(std::int64_t integer);
    char* WriteAnyway(Decimal reading, char* out) const;

    std::string separator_;
    std::size_t maxSize_;
    bool fractionsMade_ = false; // not for a separator too long for their room
    // No fraction; tenths 0 to 9; hundredths 00 to 99.
    std::array<Fraction, 1 + 10 + 100> fractions_;
    std::int64_t integer_ = -1;
    std::array<char, kIntegerRoom> integerText_{};
    std::size_t integerSize_ = 0;
};