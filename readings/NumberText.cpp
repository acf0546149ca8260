#include "NumberText.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace {

constexpr int kSignificantDigits = 15;

// A non-negative number as decimal digits d1 d2 ... dn (no leading zero) and
// the power of ten of d1: value = 0.d1d2...dn * 10^(exponent + 1).
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// Splits the output of to_chars in scientific notation ("d.ddde+XX").
Decimal ParseScientific(std::string_view text) {
    Decimal result;
    const auto e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.') {
            result.digits.push_back(c);
        }
    }
    const std::string_view exponent = text.substr(e + 1);
    const char* first = exponent.data() + (exponent.front() == '+' ? 1 : 0);
    std::from_chars(first, exponent.data() + exponent.size(), result.exponent);
    return result;
}

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
// The web edition's libc++ has no floating-point to_chars. printf's %e gives
// the same digits: the exact ones for a given precision, and the shortest
// that reads back as x when the shortest precision that does is searched for.
std::string Scientific(double x, int precision) {
    char buffer[800];
    if (precision >= 0) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision, x);
        return buffer;
    }
    for (int digits = 0;; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*e", digits, x);
        if (std::strtod(buffer, nullptr) == x) {
            return buffer;
        }
    }
}
#else
std::string Scientific(double x, int precision) {
    // 767 digits after the point hold any double's exact expansion.
    char buffer[800];
    const auto [end, ec] = precision < 0 ? std::to_chars(buffer, buffer + sizeof buffer, x,
                                                         std::chars_format::scientific)
                                         : std::to_chars(buffer, buffer + sizeof buffer, x,
                                                         std::chars_format::scientific, precision);
    assert(ec == std::errc());
    return std::string(buffer, end);
}
#endif

// Rounds |x| to 15 significant digits, a half away from zero.
Decimal RoundToSignificant(double magnitude) {
    // The shortest text that reads back as the same double: when it has at
    // most 15 digits it is already the rounded value, since 15-digit decimals
    // are spaced wider than doubles and no tie can lie that close.
    Decimal shortest = ParseScientific(Scientific(magnitude, -1));
    if (shortest.digits.size() <= kSignificantDigits) {
        return shortest;
    }

    // Otherwise round the exact binary value by hand: to_chars rounds ties to
    // even, which would turn ...0.5 down.
    Decimal exact = ParseScientific(Scientific(magnitude, 767));
    const bool roundUp = exact.digits[kSignificantDigits] >= '5';
    exact.digits.resize(kSignificantDigits);
    if (roundUp) {
        int i = kSignificantDigits - 1;
        while (i >= 0 && exact.digits[i] == '9') {
            exact.digits[i--] = '0';
        }
        if (i < 0) {
            exact.digits.insert(exact.digits.begin(), '1');
            exact.digits.pop_back();
            ++exact.exponent;
        } else {
            ++exact.digits[i];
        }
    }
    return exact;
}

} // namespace

std::string IntegerText(std::int64_t n) {
    char buffer[24];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, n);
    return std::string(buffer, end);
}

std::string NumberText(double x, std::string_view decimalSeparator) {
    assert(std::isfinite(x));
    Decimal d = RoundToSignificant(std::fabs(x));
    while (d.digits.size() > 1 && d.digits.back() == '0') {
        d.digits.pop_back();
    }

    std::string text;
    const bool zero = d.digits == "0";
    if (std::signbit(x) && !zero) {
        text.push_back('-');
    }
    const int integerDigits = d.exponent + 1;
    if (zero || integerDigits <= 0) {
        text.push_back('0');
    } else {
        for (int i = 0; i < integerDigits; ++i) {
            text.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0');
        }
    }
    if (!zero && static_cast<int>(d.digits.size()) > integerDigits) {
        text.append(decimalSeparator);
        for (int i = integerDigits; i < 0; ++i) {
            text.push_back('0');
        }
        text.append(d.digits, static_cast<std::size_t>(std::max(integerDigits, 0)));
    }
    return text;
}
