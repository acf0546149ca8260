#pragma once

#include "RandomGenerator.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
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

// The same for a name whose bytes are known only by their sum S, for a
// caller that adds them up as it converts the name.
Readings TakeReadings(std::int64_t nameSum, RandomGenerator& generator);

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
        if (!fractionsMade_ || !Keeps(reading, integer_)) [[unlikely]] {
            return WriteAnew(reading, out);
        }
        return WriteKept(reading, integer_, out);
    }

    // Writes each of `readings` after a `delimiter`, with room for
    // 1 + MaxSize() bytes each; returns the end. The same texts as Write, the
    // integer part held in a local: the writer's own copy would be read again
    // after every byte written, which could have changed it.
    char* WriteEach(std::span<const Decimal> readings, char delimiter, char* out) {
        IntegerText integer = integer_;
        for (const Decimal& reading : readings) {
            *out++ = delimiter;
            if (!fractionsMade_ || !Keeps(reading, integer)) [[unlikely]] {
                out = WriteAnew(reading, out);
                integer = integer_;
                continue;
            }
            out = WriteKept(reading, integer, out);
        }
        integer_ = integer;
        return out;
    }

private:
    static constexpr auto kExactUnits = static_cast<std::uint64_t>(kExactReadingUnits);
    static constexpr std::size_t kIntegerRoom = 24; // an int64_t's 19 digits, and more
    static constexpr std::size_t kFractionRoom = 16;

    // The separator and the digits of a remainder, trailing zeros dropped,
    // with the size in the last byte: one block to copy.
    struct Fraction {
        std::array<char, kFractionRoom - 1> text{};
        unsigned char size = 0;
    };
    static_assert(sizeof(Fraction) == kFractionRoom);

    // The digits of an integer part, kept while the next reading shares it.
    // Only an integer part below kExactUnits / 100 is kept, so that a reading
    // with up to two decimals that shares it is below kExactUnits.
    struct IntegerText {
        std::uint64_t value = 0;
        std::array<char, kIntegerRoom> digits{'0'};
        std::size_t size = 1;
    };

    // Whether `reading` has one or two decimals (as every length and diameter
    // has) and the integer part `integer` holds: then only its fraction is
    // looked up.
    static bool Keeps(Decimal reading, const IntegerText& integer) {
        // Unsigned: a negative reading is past any integer part kept.
        const auto units = static_cast<std::uint64_t>(reading.units);
        if (reading.decimals == 1) {
            return units - integer.value * 10 < 10;
        }
        return reading.decimals == 2 && units - integer.value * 100 < 100;
    }

    char* WriteKept(Decimal reading, const IntegerText& integer, char* out) const {
        const auto units = static_cast<std::uint64_t>(reading.units);
        const std::size_t fraction =
            reading.decimals == 1 ? units - integer.value * 10 : 10 + (units - integer.value * 100);
        // Whole blocks copied, then cut to size.
        std::memcpy(out, integer.digits.data(), kIntegerRoom);
        out += integer.size;
        std::memcpy(out, &fractions_[fraction], kFractionRoom);
        return out + fractions_[fraction].size;
    }

    // Writes a reading whose integer part is not the one kept: that part is
    // made and kept where it can be, and otherwise the text comes from the
    // rule itself.
    char* WriteAnew(Decimal reading, char* out);

    std::string separator_;
    std::size_t maxSize_;
    bool fractionsMade_ = false; // not for a separator too long for their room
    // Tenths 0 to 9, then hundredths 00 to 99.
    std::array<Fraction, 10 + 100> fractions_;
    IntegerText integer_;
};