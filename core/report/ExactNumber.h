#pragma once

#include "BigInteger.h"

#include <utility>
#include <vector>

// The report's values kept exact until they are shown. Every step of the
// processing is one of three kinds:
// - a fraction (the means, the sums of squares, a value the student typed);
// - a sum of a fraction and square roots of fractions (S = √(Σ / 20),
//   Δ = √(Δсл² + Δпр²), or Δсл + Δпр and 2Δd/d + Δh/h in the linear sum);
// - π times such a sum (the volume, the mass and its error).
// Rounding needs no guard digits: a sum with at most two roots is compared
// with any fraction exactly, by squaring, so a value that stands exactly at a
// half is known to; and π times a nonzero sum of roots is never a fraction,
// so narrowing π between two bounds always ends with both rounding alike.

struct Fraction {
    BigInteger numerator;
    BigInteger denominator{1}; // above zero

    Fraction() = default;
    Fraction(BigInteger whole)
        : numerator(std::move(whole)) {} // NOLINT: a whole is a fraction
    Fraction(BigInteger top, BigInteger bottom);

    // units · 10^-decimals; decimals may be negative.
    static Fraction fromDecimal(const BigInteger& units, int decimals);

    friend Fraction operator+(const Fraction& a, const Fraction& b);
    friend Fraction operator-(const Fraction& a, const Fraction& b);
    friend Fraction operator*(const Fraction& a, const Fraction& b);
    friend Fraction operator/(const Fraction& a, const Fraction& b); // throws for a zero b
    friend int Compare(const Fraction& a, const Fraction& b);        // -1, 0 or 1
    int sign() const;
    BigInteger floor() const;
};

// rational + √radicands[0] + √radicands[1] + ..., each radicand 0 or more.
struct RootSum {
    Fraction rational;
    std::vector<Fraction> radicands;

    static RootSum rootOf(Fraction radicand);

    friend RootSum operator+(const RootSum& a, const RootSum& b);
    // Times a factor of 0 or more: the radicands by its square.
    RootSum scaled(const Fraction& factor) const;
    // The square of a fraction or of a lone root; throws std::logic_error
    // otherwise (the processing never squares a sum).
    Fraction square() const;
    // Bounds at most 2^-bits apart from the exact value.
    Fraction lowerBound(unsigned bits) const;
    Fraction upperBound(unsigned bits) const;
};

// The sign of a - b, exact for at most two roots; throws std::logic_error
// for more.
int Compare(const RootSum& a, const Fraction& b);

// π^piPower · sum: the volume and the mass carry one π, the rest none.
struct ExactValue {
    RootSum sum;
    int piPower = 0; // 0 or 1

    ExactValue() = default;
    ExactValue(RootSum value, int pi = 0)
        : sum(std::move(value))
        , piPower(pi) {} // NOLINT
    ExactValue(Fraction value)
        : sum{std::move(value), {}} {} // NOLINT

    ExactValue scaled(const Fraction& factor) const { return {sum.scaled(factor), piPower}; }
    bool isFraction() const { return piPower == 0 && sum.radicands.empty(); }
};

// The value rounded to `decimals` decimals (negative for tens, hundreds),
// a half away from zero, as its units at those decimals.
BigInteger RoundedUnits(const ExactValue& value, int decimals);

// The sign of value - bound; π times a sum must be above zero.
int Compare(const ExactValue& value, const Fraction& bound);

// The power of ten of the first significant digit: 1 for 23,8, -2 for
// 0,0345; throws std::domain_error for zero. A sum with π must be above zero.
int LeadingPower(const ExactValue& value);
