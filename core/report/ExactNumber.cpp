/*
 * Computes with fractions, with sums of a fraction and square roots, and with π times such a sum,
 * and yields rounded units, leading powers of ten and comparisons. Fractions are not reduced, so
 * equal values may have different fields and must be compared by value. Roots are kept as
 * radicands and compared exactly by squaring. Where π takes part, the value is enclosed between
 * two fractions, and the number of bits doubles until both ends give the same answer. The
 * comparisons rely on the positive denominator that the Fraction constructor ensures.
 */
#include "ExactNumber.h"

#include <stdexcept>
#include <utility>

Fraction::Fraction(BigInteger top, BigInteger bottom)
    : numerator(std::move(top))
    , denominator(std::move(bottom)) {
    if (denominator.isZero()) {
        throw std::domain_error("a fraction over zero");
    }
    // The sign moves to the numerator: 1 / -2 is stored as -1 / 2. sign() reads the numerator
    // alone, and Compare multiplies across by the denominators, which would turn the order round
    // if one were negative.
    if (denominator.isNegative()) {
        numerator = -numerator;
        denominator = -denominator;
    }
}

Fraction Fraction::fromDecimal(const BigInteger& units, int decimals) {
    if (decimals >= 0) {
        return {units, BigInteger::powerOfTen(decimals)};
    }
    return {units * BigInteger::powerOfTen(-decimals), BigInteger(1)};
}

Fraction operator+(const Fraction& a, const Fraction& b) {
    // Keeps the denominator from growing, as nothing is cancelled later: 1/4 + 1/4 gives 2/4 here,
    // not 8/16.
    if (a.denominator == b.denominator) {
        return {a.numerator + b.numerator, a.denominator};
    }
    return {a.numerator * b.denominator + b.numerator * a.denominator,
            a.denominator * b.denominator};
}

Fraction operator-(const Fraction& a, const Fraction& b) {
    return a + Fraction(-b.numerator, b.denominator);
}

Fraction operator*(const Fraction& a, const Fraction& b) {
    return {a.numerator * b.numerator, a.denominator * b.denominator};
}

// A zero b puts zero in the denominator, and the constructor throws; a negative b has its sign
// moved there.
Fraction operator/(const Fraction& a, const Fraction& b) {
    return {a.numerator * b.denominator, a.denominator * b.numerator};
}

int Compare(const Fraction& a, const Fraction& b) {
    const auto order = a.numerator * b.denominator <=> b.numerator * a.denominator;
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

int Fraction::sign() const {
    return numerator.isZero() ? 0 : numerator.isNegative() ? -1 : 1;
}

BigInteger Fraction::floor() const {
    return FloorDivide(numerator, denominator);
}

RootSum RootSum::rootOf(Fraction radicand) {
    if (radicand.sign() < 0) {
        throw std::domain_error("the square root of a negative number");
    }
    return {Fraction(), {std::move(radicand)}};
}

RootSum operator+(const RootSum& a, const RootSum& b) {
    RootSum sum{a.rational + b.rational, a.radicands};
    sum.radicands.insert(sum.radicands.end(), b.radicands.begin(), b.radicands.end());
    return sum;
}

RootSum RootSum::scaled(const Fraction& factor) const {
    if (factor.sign() < 0) {
        throw std::domain_error("a sum of roots scaled by a negative factor");
    }
    // Relies on f · √r = √(r · f²), which holds for f of 0 or more: 3 · √2 becomes √18. A negative
    // factor would lose its sign in the square.
    RootSum result{rational * factor, {}};
    for (const Fraction& radicand : radicands) {
        result.radicands.push_back(radicand * factor * factor);
    }
    return result;
}

Fraction RootSum::square() const {
    if (radicands.empty()) {
        return rational * rational;
    }
    // Beside a nonzero rational part the square would keep a term with a root in it, which no
    // Fraction can hold.
    if (radicands.size() == 1 && rational.sign() == 0) {
        return radicands.front();
    }
    throw std::logic_error("the square of a sum of roots");
}

namespace {

// floor(√radicand · 2^bits), exactly.
BigInteger ScaledRootFloor(const Fraction& radicand, unsigned bits) {
    // Shifting by 2 · bits under the root scales the root by 2^bits. For radicand 2 and 3 bits
    // this is the root of 128, so 11, and √2 lies between 11/8 and 12/8. Rounding the quotient
    // down first does not change the floor of the root.
    return FloorDivide(radicand.numerator.shiftedLeft(2 * bits), radicand.denominator)
        .squareRootFloor();
}

Fraction OverPowerOfTwo(const BigInteger& value, unsigned bits) {
    return {value, BigInteger(1).shiftedLeft(bits)};
}

} // namespace

Fraction RootSum::lowerBound(unsigned bits) const {
    Fraction bound = rational;
    for (const Fraction& radicand : radicands) {
        bound = bound + OverPowerOfTwo(ScaledRootFloor(radicand, bits), bits);
    }
    return bound;
}

Fraction RootSum::upperBound(unsigned bits) const {
    Fraction bound = rational;
    for (const Fraction& radicand : radicands) {
        // One unit more than the floor lies above the root even when the root is exact: √4 at 3
        // bits gives 17/8.
        bound = bound + OverPowerOfTwo(ScaledRootFloor(radicand, bits) + BigInteger(1), bits);
    }
    return bound;
}

int Compare(const RootSum& a, const Fraction& b) {
    std::vector<Fraction> roots;
    // Roots of zero are dropped so that they don't count towards the limit of two.
    for (const Fraction& radicand : a.radicands) {
        if (radicand.sign() != 0) {
            roots.push_back(radicand);
        }
    }
    // The roots against y = b - rational: sign(a - b) = sign(roots - y).
    const Fraction y = b - a.rational;
    if (roots.empty()) {
        return -y.sign();
    }
    // The remaining roots are above zero, so they exceed a negative y. Past this point both sides
    // are 0 or more, and squaring keeps their order.
    if (y.sign() < 0) {
        return 1;
    }
    if (roots.size() == 1) {
        return Compare(roots[0], y * y);
    }
    if (roots.size() == 2) {
        // √p + √q against y ≥ 0: p + q + 2√(pq) against y², that is 2√(pq)
        // against z = y² - p - q.
        const Fraction z = y * y - roots[0] - roots[1];
        // 2√(pq) is above zero, so a negative z settles it, and otherwise both sides can be
        // squared again. For √2 + √8 against 4, z is 16 - 2 - 8 = 6, and 4 · 2 · 8 = 64 exceeds
        // 36, so the sum is larger.
        if (z.sign() < 0) {
            return 1;
        }
        return Compare(Fraction(4) * roots[0] * roots[1], z * z);
    }
    throw std::logic_error("comparing a sum of more than two roots");
}

namespace {

// floor(sum), exactly: a first guess from bounds (within 2^-7 of the sum,
// so one off at most), then set right by exact comparisons.
BigInteger Floor(const RootSum& sum) {
    BigInteger guess = sum.lowerBound(8).floor();
    // A pass either moves the guess by one or confirms it. √(1/9) + √(4/9) is exactly 1, but its
    // lower bound is 255/256: the guess 0 is raised to 1, and the next pass returns it.
    for (int step = 0; step < 3; ++step) {
        if (Compare(sum, Fraction(guess + BigInteger(1))) >= 0) {
            guess = guess + BigInteger(1);
        } else if (Compare(sum, Fraction(guess)) < 0) {
            guess = guess - BigInteger(1);
        } else {
            return guess;
        }
    }
    throw std::logic_error("the bounds of a sum of roots disagree with its comparisons");
}

BigInteger RoundedHalfAway(const RootSum& sum) {
    const Fraction half(BigInteger(1), BigInteger(2));
    if (Compare(sum, Fraction()) >= 0) {
        return Floor(sum + RootSum{half, {}});
    }
    // ceil(sum - 1/2).
    const RootSum lowered = sum + RootSum{Fraction() - half, {}};
    const BigInteger below = Floor(lowered);
    // Builds a ceiling from the floor. -2.5 is lowered to -3, which is whole and stays; -2.4 is
    // lowered to -2.9, whose floor -3 goes up to -2.
    return Compare(lowered, Fraction(below)) == 0 ? below : below + BigInteger(1);
}

// π · 2^bits lies in [low, high): π = 6 arcsin(1/2) = 6 (1/2 + 1/48 + ...),
// each term t_k the one before times (2k - 1)² / (8k (2k + 1)), less than a
// quarter of it. Taken at 2^bits and truncated, each term is below its exact
// value by less than 2, and once a truncated term is 0, it and all after it
// add up to less than 3.
struct PiBounds {
    Fraction low;
    Fraction high;
};

PiBounds PiBetween(unsigned bits) {
    // The first term, 1/2, at the scale 2^bits. With 4 bits it is 8, the next is 8 / 24 = 0, and
    // the bounds become 48/16 and 6 · (8 + 5) / 16, that is 3 and 4.875.
    BigInteger term = BigInteger(1).shiftedLeft(bits - 1);
    BigInteger sum;
    std::int64_t terms = 0;
    for (std::int64_t k = 1; !term.isZero(); ++k) {
        sum = sum + term;
        ++terms;
        term = FloorDivide(term * BigInteger((2 * k - 1) * (2 * k - 1)),
                           BigInteger(8 * k * (2 * k + 1)));
    }
    return {OverPowerOfTwo(BigInteger(6) * sum, bits),
            OverPowerOfTwo(BigInteger(6) * (sum + BigInteger(2 * terms + 3)), bits)};
}

void RequireAboveZero(const RootSum& sum) {
    if (Compare(sum, Fraction()) <= 0) {
        throw std::domain_error("a multiple of π must be above zero");
    }
}

// A positive sum with a negative rational part can have a lower bound below zero. Zero is still a
// valid bound, and multiplying the low ends together gives a low end only when neither is
// negative.
Fraction AtLeastZero(Fraction value) {
    return value.sign() < 0 ? Fraction() : value;
}

// The power of ten of the first digit of a sum above zero, by exact comparisons.
int SumLeadingPower(const RootSum& sum) {
    // Goes down first, then up: 0.0345 passes 0 and -1 and stops at -2, while 250 climbs to 2. The
    // sum must be above zero, as zero would keep the first loop running.
    int power = 0;
    while (Compare(sum, Fraction::fromDecimal(BigInteger(1), -power)) < 0) {
        --power;
    }
    while (Compare(sum, Fraction::fromDecimal(BigInteger(1), -(power + 1))) >= 0) {
        ++power;
    }
    return power;
}

int FractionLeadingPower(const Fraction& value) {
    if (value.sign() == 0) {
        throw std::domain_error("zero has no first significant digit");
    }
    return SumLeadingPower({Fraction(value.numerator.magnitude(), value.denominator), {}});
}

} // namespace

BigInteger RoundedUnits(const ExactValue& value, int decimals) {
    // Scaling by 10^decimals leaves a rounding to whole units: 2.345 at 2 decimals becomes 234.5
    // and then 235, and 47 at -1 becomes 4.7 and then 5.
    const Fraction scale = Fraction::fromDecimal(BigInteger(1), -decimals);
    if (value.piPower == 0) {
        return RoundedHalfAway(value.sum.scaled(scale));
    }
    if (value.piPower != 1) {
        throw std::logic_error("only π to the first power");
    }
    // Zero has to return here, because RequireAboveZero would throw for it.
    if (Compare(value.sum, Fraction()) == 0) {
        return {};
    }
    RequireAboveZero(value.sum);
    const Fraction half(BigInteger(1), BigInteger(2));
    for (unsigned bits = 64;; bits *= 2) {
        const PiBounds pi = PiBetween(bits);
        // The value is positive here, so adding a half and taking the floor rounds a half away
        // from zero.
        const Fraction low = pi.low * AtLeastZero(value.sum.lowerBound(bits)) * scale + half;
        const Fraction high = pi.high * value.sum.upperBound(bits) * scale + half;
        if (low.floor() == high.floor()) {
            return low.floor();
        }
    }
}

int LeadingPower(const ExactValue& value) {
    if (value.piPower == 0) {
        // A plain fraction may be negative, as its magnitude is used; a sum with roots may not.
        if (value.sum.radicands.empty()) {
            return FractionLeadingPower(value.sum.rational);
        }
        RequireAboveZero(value.sum);
        return SumLeadingPower(value.sum);
    }
    RequireAboveZero(value.sum);
    for (unsigned bits = 64;; bits *= 2) {
        const PiBounds pi = PiBetween(bits);
        const Fraction low = pi.low * AtLeastZero(value.sum.lowerBound(bits));
        const Fraction high = pi.high * value.sum.upperBound(bits);
        // The sign is tested first because low may have been raised to zero, for which
        // FractionLeadingPower throws. Bounds on either side of a power of ten, such as 9.99 and
        // 10.01, give 0 and 1 and call for more bits.
        if (low.sign() > 0 && FractionLeadingPower(low) == FractionLeadingPower(high)) {
            return FractionLeadingPower(low);
        }
    }
}

int Compare(const ExactValue& value, const Fraction& bound) {
    // A zero sum stays zero when multiplied by π, so the exact comparison serves it too and can
    // return 0. The loop below returns only once the bound lies outside the interval, so it has no
    // answer for equality.
    if (value.piPower == 0 || Compare(value.sum, Fraction()) == 0) {
        return Compare(value.sum, bound);
    }
    RequireAboveZero(value.sum);
    for (unsigned bits = 64;; bits *= 2) {
        const PiBounds pi = PiBetween(bits);
        if (Compare(pi.low * AtLeastZero(value.sum.lowerBound(bits)), bound) > 0) {
            return 1;
        }
        if (Compare(pi.high * value.sum.upperBound(bits), bound) < 0) {
            return -1;
        }
    }
}
