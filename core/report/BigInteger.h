#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A signed integer of any size, for the report's exact arithmetic: the
// readings' squares and products outgrow 128 bits for long names, and the
// web page has no multiprecision library. Only what the report needs.
class BigInteger {
public:
    BigInteger() = default;
    BigInteger(std::int64_t value); // NOLINT: an integer is a BigInteger

    // Decimal digits, '-' first when negative; throws std::invalid_argument
    // for anything else.
    static BigInteger fromDigits(std::string_view digits);
    static BigInteger powerOfTen(int exponent); // exponent 0 or more

    bool isZero() const { return limbs.empty(); }
    bool isNegative() const { return negative; }
    BigInteger magnitude() const;
    std::string digits() const; // decimal, '-' first when negative

    BigInteger operator-() const;
    friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
    // Rounded towards minus infinity, and the remainder with the divisor's
    // sign; throws std::domain_error for a zero divisor.
    friend BigInteger FloorDivide(const BigInteger& a, const BigInteger& b);
    BigInteger shiftedLeft(unsigned bits) const;

    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);
    friend bool operator==(const BigInteger& a, const BigInteger& b) = default;

    // The largest integer whose square is at most this one (0 or more).
    BigInteger squareRootFloor() const;

private:
    using Limbs = std::vector<std::uint32_t>; // least significant first, no leading zeros

    static int compareMagnitudes(const Limbs& a, const Limbs& b);
    static Limbs addMagnitudes(const Limbs& a, const Limbs& b);
    static Limbs subtractMagnitudes(const Limbs& a, const Limbs& b); // a >= b
    static Limbs multiplyMagnitudes(const Limbs& a, const Limbs& b);
    static void divideMagnitudes(const Limbs& a, const Limbs& b, Limbs& quotient, Limbs& remainder);
    static void trim(Limbs& limbs);
    static BigInteger withSign(bool negative, Limbs limbs);

    bool negative = false;
    Limbs limbs;
};
