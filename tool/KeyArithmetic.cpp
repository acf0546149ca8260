#include "KeyArithmetic.h"

#include "FixedPointText.h"

#include <algorithm>
#include <boost/multiprecision/cpp_int.hpp>
#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>
#include <utility>

namespace {

__extension__ using Int128 = __int128;
using boost::multiprecision::cpp_int;

constexpr int kMaxReadingDecimals = 18; // 10^18 times any 64-bit units fits in 128 bits

Int128 PowerOfTen(int exponent) {
    Int128 power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

cpp_int BigPowerOfTen(int exponent) {
    return boost::multiprecision::pow(cpp_int(10), static_cast<unsigned>(exponent));
}

// numerator / denominator, both positive or the numerator zero, rounded to
// the nearest and a half up.
cpp_int RoundedQuotient(const cpp_int& numerator, const cpp_int& denominator) {
    return (2 * numerator + denominator) / (2 * denominator);
}

// Rounding a magnitude a half up is rounding the value a half away from
// zero; zero is written without a sign.
std::string SignedDigits(bool negative, const cpp_int& magnitude) {
    std::string digits = magnitude.str();
    if (negative && magnitude != 0) {
        digits.insert(0, 1, '-');
    }
    return digits;
}

// pi * 2^bits lies in [low, high).
struct PiBounds {
    cpp_int low;
    cpp_int high;
};

// pi = 6 arcsin(1/2) = 6 (1/2 + 1/48 + 3/1280 + ...), each term t_k the one
// before times (2k - 1)^2 / (8k (2k + 1)), less than a quarter. Taken at
// 2^bits and truncated, each term is below its exact value by less than 2
// (the error before, quartered, plus one truncation). When a truncated term
// is 0, its exact value is below 2, and it with all that follow adds up to
// less than 3.
PiBounds ComputePiTimesPowerOfTwo(unsigned bits) {
    cpp_int term = 1;
    term <<= bits - 1;
    cpp_int sum = 0;
    std::uint64_t terms = 0;
    for (std::uint64_t k = 1; term != 0; ++k) {
        sum += term;
        ++terms;
        term = term * ((2 * k - 1) * (2 * k - 1)) / (8 * k * (2 * k + 1));
    }
    return {6 * sum, 6 * (sum + 2 * terms + 3)};
}

// The same, each precision computed once: the masses of a class need only
// a few. (The tool and the page compute on one thread.)
const PiBounds& PiTimesPowerOfTwo(unsigned bits) {
    static std::map<unsigned, PiBounds> computed;
    const auto [bounds, isNew] = computed.try_emplace(bits);
    if (isNew) {
        bounds->second = ComputePiTimesPowerOfTwo(bits);
    }
    return bounds->second;
}

} // namespace

Decimal MeanOf(const std::array<Decimal, kMeasurements>& readings, int decimals) {
    if (decimals < 0 || decimals > kMaxReadingDecimals) {
        throw std::invalid_argument("a mean has 0 to 18 decimals");
    }
    int scale = decimals;
    for (const Decimal& reading : readings) {
        if (reading.decimals < 0 || reading.decimals > kMaxReadingDecimals) {
            throw std::invalid_argument("a reading has 0 to 18 decimals");
        }
        scale = std::max(scale, reading.decimals);
    }
    Int128 sum = 0;
    for (const Decimal& reading : readings) {
        sum += reading.units * PowerOfTen(scale - reading.decimals);
    }
    const Int128 divisor = kMeasurements * PowerOfTen(scale - decimals);
    const Int128 magnitude = sum < 0 ? -sum : sum;
    Int128 mean = magnitude / divisor;
    if (2 * (magnitude % divisor) >= divisor) {
        ++mean;
    }
    if (mean > std::numeric_limits<std::int64_t>::max()) {
        throw std::overflow_error("the mean does not fit in 64 bits");
    }
    return {static_cast<std::int64_t>(sum < 0 ? -mean : mean), decimals};
}

std::string RoundedUnits(Decimal value, int decimals) {
    if (decimals < 0 || value.decimals < 0) {
        throw std::invalid_argument("decimals are 0 or more");
    }
    const cpp_int magnitude =
        abs(cpp_int(value.units)) * BigPowerOfTen(std::max(decimals - value.decimals, 0));
    const cpp_int divisor = BigPowerOfTen(std::max(value.decimals - decimals, 0));
    return SignedDigits(value.units < 0, RoundedQuotient(magnitude, divisor));
}

std::string RoundedUnits(std::string_view units, int decimals, int toDecimals) {
    if (decimals < 0 || toDecimals < 0) {
        throw std::invalid_argument("decimals are 0 or more");
    }
    const bool negative = units.starts_with('-');
    const cpp_int magnitude = cpp_int(std::string(units.substr(negative ? 1 : 0))) *
                              BigPowerOfTen(std::max(toDecimals - decimals, 0));
    const cpp_int divisor = BigPowerOfTen(std::max(decimals - toDecimals, 0));
    return SignedDigits(negative, RoundedQuotient(magnitude, divisor));
}

std::string MassUnits(Decimal density, Decimal diameter, Decimal length, int decimals) {
    if (decimals < 0 || density.decimals < 0 || diameter.decimals < 0 || length.decimals < 0) {
        throw std::invalid_argument("decimals are 0 or more");
    }
    // In cm, d is diameter.units * 10^-(diameter.decimals + 1), and likewise
    // h, so mass * 10^decimals = pi * numerator / denominator with
    // numerator = |density * d^2 * h| * 10^exponent when the exponent
    // below is positive, and denominator = 4 * 10^-exponent when negative.
    const int exponent =
        decimals - density.decimals - 2 * (diameter.decimals + 1) - (length.decimals + 1);
    const cpp_int product = cpp_int(density.units) * diameter.units * diameter.units * length.units;
    const cpp_int numerator = abs(product) * BigPowerOfTen(std::max(exponent, 0));
    const cpp_int denominator = 4 * BigPowerOfTen(std::max(-exponent, 0));

    // Pi times a nonzero integer is never a half-integer, so bounds on pi
    // close enough to it always round alike; a zero numerator gives equal
    // bounds at once. The first bounds carry 32 bits more than the mass's
    // units need, which decides nearly every mass at once.
    const cpp_int whole = numerator / denominator;
    for (unsigned bits = 32 + (whole == 0 ? 0 : msb(whole));; bits *= 2) {
        const PiBounds& pi = PiTimesPowerOfTwo(bits);
        const cpp_int scaledDenominator = denominator << bits;
        const cpp_int low = RoundedQuotient(pi.low * numerator, scaledDenominator);
        if (low == RoundedQuotient(pi.high * numerator, scaledDenominator)) {
            return SignedDigits(product < 0, low);
        }
    }
}

std::string UnitsText(std::string units, int decimals, std::string_view mark) {
    const bool negative = !units.empty() && units.front() == '-';
    if (negative) {
        units.erase(0, 1);
    }
    return (negative ? "-" : "") + FixedPointText(std::move(units), decimals, mark);
}
