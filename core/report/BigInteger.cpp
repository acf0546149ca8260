#include "BigInteger.h"

#include <algorithm>
#include <stdexcept>

BigInteger::BigInteger(std::int64_t value)
    : value_(value) {}

BigInteger BigInteger::fromDigits(std::string_view digits) {
    const std::string_view unsignedDigits = digits.starts_with('-') ? digits.substr(1) : digits;
    if (unsignedDigits.empty() || !std::all_of(unsignedDigits.begin(), unsignedDigits.end(),
                                               [](char c) { return c >= '0' && c <= '9'; })) {
        throw std::invalid_argument("not decimal digits");
    }
    // Boost would read a leading 0 as an octal number's.
    const std::size_t significant =
        std::min(unsignedDigits.find_first_not_of('0'), unsignedDigits.size() - 1);
    const Integer magnitude(std::string(unsignedDigits.substr(significant)));
    return BigInteger(digits.starts_with('-') ? Integer(-magnitude) : magnitude);
}

BigInteger BigInteger::powerOfTen(int exponent) {
    if (exponent < 0) {
        throw std::invalid_argument("a negative power of ten");
    }
    return BigInteger(boost::multiprecision::pow(Integer(10), static_cast<unsigned>(exponent)));
}

BigInteger BigInteger::magnitude() const {
    return BigInteger(Integer(abs(value_)));
}

std::string BigInteger::digits() const {
    return value_.str();
}

BigInteger BigInteger::operator-() const {
    return BigInteger(Integer(-value_));
}

BigInteger operator+(const BigInteger& a, const BigInteger& b) {
    return BigInteger(BigInteger::Integer(a.value_ + b.value_));
}

BigInteger operator-(const BigInteger& a, const BigInteger& b) {
    return BigInteger(BigInteger::Integer(a.value_ - b.value_));
}

BigInteger operator*(const BigInteger& a, const BigInteger& b) {
    return BigInteger(BigInteger::Integer(a.value_ * b.value_));
}

BigInteger FloorDivide(const BigInteger& a, const BigInteger& b) {
    if (b.isZero()) {
        throw std::domain_error("division by zero");
    }
    BigInteger::Integer quotient;
    BigInteger::Integer remainder;
    divide_qr(a.value_, b.value_, quotient, remainder);
    // Truncated towards zero: one less when the signs differ and something remained.
    if (!remainder.is_zero() && a.isNegative() != b.isNegative()) {
        --quotient;
    }
    return BigInteger(std::move(quotient));
}

BigInteger BigInteger::shiftedLeft(unsigned bits) const {
    return BigInteger(Integer(value_ << bits));
}

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    return a.value_.compare(b.value_) <=> 0;
}

bool operator==(const BigInteger& a, const BigInteger& b) {
    return a.value_ == b.value_;
}

BigInteger BigInteger::squareRootFloor() const {
    if (isNegative()) {
        throw std::domain_error("the square root of a negative number");
    }
    return BigInteger(Integer(boost::multiprecision::sqrt(value_)));
}
