#include "ReferenceMass.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <gtest/gtest.h>

namespace {

using boost::multiprecision::cpp_int;

cpp_int PowerOfTen(unsigned exponent) {
    return boost::multiprecision::pow(cpp_int(10), exponent);
}

// arctan(1/x) * scale, each term truncated: off by at most one per term.
cpp_int ArctanOfInverse(unsigned x, const cpp_int& scale, unsigned& terms) {
    cpp_int sum = 0;
    cpp_int power = scale / x; // scale / x^(2k+1)
    for (unsigned k = 0; power != 0; ++k, ++terms) {
        const cpp_int term = power / (2 * k + 1);
        sum += k % 2 == 0 ? term : cpp_int(-term);
        power /= x * x;
    }
    return sum;
}

} // namespace

std::string ReferenceMassUnits(std::int64_t diameterThousandths, std::int64_t lengthHundredths,
                               int decimals) {
    // pi * 10^digits, from pi = 16 arctan(1/5) - 4 arctan(1/239), within
    // 16 * terms units.
    const unsigned digits = 80 + static_cast<unsigned>(decimals);
    unsigned terms = 0;
    const cpp_int scale = PowerOfTen(digits);
    const cpp_int pi =
        16 * ArctanOfInverse(5, scale, terms) - 4 * ArctanOfInverse(239, scale, terms);
    const cpp_int piError = 16 * (terms + 1);

    // mass * 10^decimals = 89 * pi * d^2 * h * 10^decimals / (4 * 10^12).
    const cpp_int d = diameterThousandths;
    const cpp_int h = lengthHundredths;
    const cpp_int product = 89 * d * d * h * PowerOfTen(static_cast<unsigned>(decimals));
    const bool negative = product < 0;
    const cpp_int magnitude = negative ? cpp_int(-product) : product;
    const cpp_int numerator = magnitude * pi;
    const cpp_int denominator = 4 * PowerOfTen(12) * scale;

    // floor(n / den + 1/2), and how far n / den is from the nearest half,
    // in units of 1 / (2 den).
    const cpp_int twice = 2 * numerator + denominator;
    const cpp_int rounded = twice / (2 * denominator);
    const cpp_int remainder = twice - rounded * 2 * denominator;
    const cpp_int distance =
        remainder < denominator ? remainder : cpp_int(2 * denominator - remainder);
    if (magnitude != 0) {
        EXPECT_GT(distance, 2 * magnitude * piError) << "the reference cannot decide the rounding";
    }
    return (negative && rounded != 0 ? "-" : "") + rounded.str();
}
