#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

// A signed integer of any size, for the report's exact arithmetic: the
// readings' squares and products outgrow 128 bits for long names. Boost's
// header-only integers, which the page's WebAssembly build compiles too;
// only what the report needs shows here.
class BigInteger {
public:
    BigInteger() = default;
    BigInteger(std::int64_t value); // NOLINT: an integer is a BigInteger

    // Decimal digits, '-' first when negative; throws std::invalid_argument
    // for anything else.
    static BigInteger fromDigits(std::string_view digits);
    static BigInteger powerOfTen(int exponent); // exponent 0 or more

    bool isZero() const { return value_.is_zero(); }
    bool isNegative() const { return value_.sign() < 0; }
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
    friend bool operator==(const BigInteger& a, const BigInteger& b);

    // The largest integer whose square is at most this one (0 or more).
    BigInteger squareRootFloor() const;

private:
    using Integer = boost::multiprecision::cpp_int;
    explicit BigInteger(Integer value)
        : value_(std::move(value)) {}

    Integer value_;
};
