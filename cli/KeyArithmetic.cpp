#include "KeyArithmetic.h"

#include <cstdint>
#include <gmp.h>
#include <limits>
#include <mpfr.h>
#include <stdexcept>

namespace {

__extension__ using Int128 = __int128;

constexpr int kMaxReadingDecimals = 18; // 10^18 times any 64-bit units fits in 128 bits

Int128 PowerOfTen(int exponent) {
    Int128 power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

// GMP and MPFR numbers that clear themselves.
class BigInteger {
public:
    BigInteger() { mpz_init(value_); }
    ~BigInteger() { mpz_clear(value_); }
    BigInteger(const BigInteger&) = delete;
    BigInteger& operator=(const BigInteger&) = delete;

    mpz_ptr get() { return value_; }
    mpz_srcptr get() const { return value_; }

    std::string Text() const {
        std::string text(mpz_sizeinbase(value_, 10) + 2, '\0');
        mpz_get_str(text.data(), 10, value_);
        text.resize(text.find('\0'));
        return text;
    }

private:
    mpz_t value_;
};

class BigFloat {
public:
    explicit BigFloat(mpfr_prec_t precision) { mpfr_init2(value_, precision); }
    ~BigFloat() { mpfr_clear(value_); }
    BigFloat(const BigFloat&) = delete;
    BigFloat& operator=(const BigFloat&) = delete;

    mpfr_ptr get() { return value_; }

private:
    mpfr_t value_;
};

static_assert(sizeof(long) == sizeof(std::int64_t), "GMP's signed long holds the units");

void SetUnits(mpz_ptr out, std::int64_t units) {
    mpz_set_si(out, units);
}

void MultiplyByPowerOfTen(mpz_ptr value, int exponent) {
    BigInteger power;
    mpz_ui_pow_ui(power.get(), 10, static_cast<unsigned long>(exponent));
    mpz_mul(value, value, power.get());
}

// floor(pi * numerator / denominator + 1/2) with `direction` MPFR_RNDD or
// MPFR_RNDU at every step, so that the result bounds it from below or above.
void RoundedBound(mpz_ptr out, mpz_srcptr numerator, mpz_srcptr denominator, mpfr_prec_t precision,
                  mpfr_rnd_t direction) {
    BigFloat value(precision);
    mpfr_const_pi(value.get(), direction);
    mpfr_mul_z(value.get(), value.get(), numerator, direction);
    mpfr_div_z(value.get(), value.get(), denominator, direction);
    mpfr_add_d(value.get(), value.get(), 0.5, direction);
    mpfr_get_z(out, value.get(), MPFR_RNDD);
}

// MPFR keeps the pi it computed for each thread. The reports are written on
// several threads, and a thread that ends would leave its pi behind: it is
// let go after each mass that needed it, the few a long name takes.
class ThreadPiReleased {
public:
    ThreadPiReleased() = default;
    ~ThreadPiReleased() { mpfr_free_cache2(MPFR_FREE_LOCAL_CACHE); }
    ThreadPiReleased(const ThreadPiReleased&) = delete;
    ThreadPiReleased& operator=(const ThreadPiReleased&) = delete;
};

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
    BigInteger units;
    SetUnits(units.get(), value.units);
    if (decimals >= value.decimals) {
        MultiplyByPowerOfTen(units.get(), decimals - value.decimals);
        return units.Text();
    }
    BigInteger divisor;
    mpz_ui_pow_ui(divisor.get(), 10, static_cast<unsigned long>(value.decimals - decimals));
    BigInteger remainder;
    mpz_tdiv_qr(units.get(), remainder.get(), units.get(), divisor.get());
    mpz_abs(remainder.get(), remainder.get());
    mpz_mul_2exp(remainder.get(), remainder.get(), 1);
    if (mpz_cmp(remainder.get(), divisor.get()) >= 0) {
        // Away from zero: the truncated quotient has the value's sign.
        if (value.units < 0) {
            mpz_sub_ui(units.get(), units.get(), 1);
        } else {
            mpz_add_ui(units.get(), units.get(), 1);
        }
    }
    return units.Text();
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
    BigInteger numerator;
    BigInteger factor;
    SetUnits(numerator.get(), density.units);
    SetUnits(factor.get(), diameter.units);
    mpz_mul(numerator.get(), numerator.get(), factor.get());
    mpz_mul(numerator.get(), numerator.get(), factor.get());
    SetUnits(factor.get(), length.units);
    mpz_mul(numerator.get(), numerator.get(), factor.get());
    const bool negative = mpz_sgn(numerator.get()) < 0;
    mpz_abs(numerator.get(), numerator.get());
    BigInteger denominator;
    mpz_set_ui(denominator.get(), 4);
    if (exponent >= 0) {
        MultiplyByPowerOfTen(numerator.get(), exponent);
    } else {
        MultiplyByPowerOfTen(denominator.get(), -exponent);
    }

    // Rounding the magnitude a half up is rounding the mass a half away from
    // zero. Pi times a nonzero integer is never a half-integer, so a
    // precision that separates the bounds from the nearest half is always
    // reached; a zero numerator gives equal bounds at once.
    const ThreadPiReleased released;
    BigInteger low;
    BigInteger high;
    auto precision = static_cast<mpfr_prec_t>(mpz_sizeinbase(numerator.get(), 2) + 64);
    for (;;) {
        RoundedBound(low.get(), numerator.get(), denominator.get(), precision, MPFR_RNDD);
        RoundedBound(high.get(), numerator.get(), denominator.get(), precision, MPFR_RNDU);
        if (mpz_cmp(low.get(), high.get()) == 0) {
            break;
        }
        precision *= 2;
    }
    if (negative) {
        mpz_neg(low.get(), low.get());
    }
    return low.Text();
}

std::string UnitsText(std::string units, int decimals, std::string_view mark) {
    std::string sign;
    if (!units.empty() && units.front() == '-') {
        sign = "-";
        units.erase(0, 1);
    }
    const auto fractionSize = static_cast<std::size_t>(decimals);
    if (units.size() <= fractionSize) {
        units.insert(0, fractionSize + 1 - units.size(), '0');
    }
    if (decimals > 0) {
        units.insert(units.size() - fractionSize, mark);
    }
    return sign + units;
}
