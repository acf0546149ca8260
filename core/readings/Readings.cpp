#include "Readings.h"

#include <algorithm>
#include <cassert>
#include <charconv>

namespace {

// A draw of the generator gives one of the nine last digits 0 to 8.
int DrawDigit(RandomGenerator& generator) {
    return generator.Next() % 9;
}

} // namespace

std::int64_t NameSum(std::string_view windows1251Name) {
    std::int64_t sum = 0;
    for (const char byte : windows1251Name) {
        sum += static_cast<signed char>(byte);
    }
    return sum;
}

std::int64_t BaseReading(std::int64_t nameSum) {
    // |S| / 10 in integers: no name length can overflow it, and it equals the
    // truncated S * 0.1 for every sum a name box can produce.
    const std::int64_t magnitude = nameSum < 0 ? -nameSum : nameSum;
    return magnitude / 10;
}

Readings TakeReadings(std::string_view windows1251Name, RandomGenerator& generator) {
    return TakeReadings(NameSum(windows1251Name), generator);
}

Readings TakeReadings(std::int64_t nameSum, RandomGenerator& generator) {
    const std::int64_t sum = nameSum;
    const std::int64_t a = BaseReading(sum);
    std::array<int, 2 * kMeasurements> digits; // length, diameter, length, ...
    for (int& digit : digits) {
        digit = DrawDigit(generator);
    }
    const auto length = [&](int i) { return Decimal{a * 10 + digits[2 * i], kLengthDecimals}; };
    const auto diameter = [&](int i) {
        return Decimal{a * 100 + digits[2 * i + 1], kDiameterDecimals};
    };
    return Readings{sum,
                    a,
                    {length(0), length(1), length(2), length(3), length(4)},
                    {diameter(0), diameter(1), diameter(2), diameter(3), diameter(4)}};
}

namespace {

constexpr std::size_t kIntegerDigits = 19; // an int64_t's

// Room WriteExact needs: the integer part, the separator, two decimals.
std::size_t ExactRoom(std::string_view separator) {
    return kIntegerDigits + separator.size() + 2;
}

// The text rule itself.
char* WriteExact(Decimal reading, std::string_view separator, char* out) {
    assert(reading.units >= 0 && reading.units < kExactReadingUnits && reading.decimals >= 0 &&
           reading.decimals <= 2);
    std::int64_t units = reading.units;
    int decimals = reading.decimals;
    while (decimals > 0 && units % 10 == 0) {
        units /= 10;
        --decimals;
    }
    const std::int64_t scale = decimals == 0 ? 1 : decimals == 1 ? 10 : 100;
    out = std::to_chars(out, out + kIntegerDigits, units / scale).ptr;
    if (decimals > 0) {
        out = std::copy(separator.begin(), separator.end(), out);
        // The fraction with its leading zeros: 31.07 is 31, then 07.
        char digits[4];
        char* const end = std::to_chars(digits, digits + sizeof digits, scale + units % scale).ptr;
        out = std::copy(digits + 1, end, out);
    }
    return out;
}

} // namespace

std::string ReadingText(Decimal reading, std::string_view decimalSeparator) {
    // On the stack for any separator of one character.
    std::array<char, 64> buffer;
    if (ExactRoom(decimalSeparator) <= buffer.size()) {
        return std::string(buffer.data(), WriteExact(reading, decimalSeparator, buffer.data()));
    }
    std::string text(ExactRoom(decimalSeparator), '\0');
    text.resize(
        static_cast<std::size_t>(WriteExact(reading, decimalSeparator, text.data()) - text.data()));
    return text;
}
