#include "ReferenceMass.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

namespace {

mpz_class PowerOfTen(unsigned long exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power;
}

// arctan(1/x) * scale, each term truncated: off by at most one per term.
mpz_class ArctanOfInverse(unsigned long x, const mpz_class& scale, unsigned long& terms) {
    mpz_class sum = 0;
    mpz_class power = scale / x; // scale / x^(2k+1)
    for (unsigned long k = 0; power != 0; ++k, ++terms) {
        const mpz_class term = power / (2 * k + 1);
        sum += k % 2 == 0 ? term : mpz_class(-term);
        power /= x * x;
    }
    return sum;
}

} // namespace

std::string ReferenceMassUnits(std::int64_t diameterThousandths, std::int64_t lengthHundredths,
                               int decimals) {
    // pi * 10^digits, from pi = 16 arctan(1/5) - 4 arctan(1/239), within
    // 16 * terms units.
    const unsigned long digits = 80 + static_cast<unsigned long>(decimals);
    unsigned long terms = 0;
    const mpz_class scale = PowerOfTen(digits);
    const mpz_class pi =
        16 * ArctanOfInverse(5, scale, terms) - 4 * ArctanOfInverse(239, scale, terms);
    const mpz_class piError = 16 * (terms + 1);

    // mass * 10^decimals = 89 * pi * d^2 * h * 10^decimals / (4 * 10^12).
    const mpz_class d = static_cast<long>(diameterThousandths);
    const mpz_class h = static_cast<long>(lengthHundredths);
    const mpz_class product = 89 * d * d * h * PowerOfTen(static_cast<unsigned long>(decimals));
    const bool negative = product < 0;
    const mpz_class magnitude = negative ? mpz_class(-product) : product;
    const mpz_class numerator = magnitude * pi;
    const mpz_class denominator = 4 * PowerOfTen(12) * scale;

    // floor(n / den + 1/2), and how far n / den is from the nearest half,
    // in units of 1 / (2 den).
    const mpz_class twice = 2 * numerator + denominator;
    const mpz_class rounded = twice / (2 * denominator);
    const mpz_class remainder = twice - rounded * 2 * denominator;
    const mpz_class distance =
        remainder < denominator ? remainder : mpz_class(2 * denominator - remainder);
    if (magnitude != 0) {
        EXPECT_GT(distance, 2 * magnitude * piError) << "the reference cannot decide the rounding";
    }
    return (negative && rounded != 0 ? "-" : "") + rounded.get_str();
}
