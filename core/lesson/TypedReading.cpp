/*
 * Turns typed text into an integer count of its own last decimal place, so no floating-point
 * rounding occurs.
 */
#include "TypedReading.h"

#include "TypedNumber.h"

#include <algorithm>
#include <string>

namespace {

// More significant digits than this do not fit the units.
constexpr std::size_t kMaxDigits = 18;

} // namespace

std::optional<TypedReading> ParseTypedReading(std::string_view typed) {
    const std::optional<TypedNumber> number = ReadTypedNumber(typed);
    if (!number || (number->unit != TypedUnit::None && number->unit != TypedUnit::Millimetre)) {
        return std::nullopt;
    }
    TypedReading reading;
    reading.decimals = static_cast<int>(number->fraction.size());
    std::string digits = number->integer + number->fraction;
    // For all zeros the search returns npos; min clips it to the size, leaving an empty string
    // that is read as 0 below.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    // Eighteen digits always fit an int64_t, so stoll cannot throw; longer input keeps its
    // decimals but no units.
    if (digits.size() <= kMaxDigits) {
        const std::int64_t units = digits.empty() ? 0 : std::stoll(digits);
        reading.units = number->negative ? -units : units;
    }
    return reading;
}
