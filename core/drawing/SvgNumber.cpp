/*
 * Formats a number by way of a rounded integer count of its last decimal place, split into whole
 * part and fraction.
 */
#include "SvgNumber.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>

namespace {

constexpr double kLargest = 1e9;

} // namespace

std::string SvgNumber(double value, int decimals) {
    decimals = std::clamp(decimals, 0, 6);
    // NaN must be replaced first: clamp would let it through, and llround has no defined result
    // for it.
    if (!std::isfinite(value)) {
        value = std::isnan(value) ? 0.0 : std::copysign(kLargest, value);
    }
    // At this bound with 6 decimals the scaled value is 1e15, well inside 64 bits.
    value = std::clamp(value, -kLargest, kLargest);
    std::int64_t scale = 1;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10;
    }
    // Whole units of the last place: printed as integers, no locale can
    // change a digit or put a comma in.
    const std::int64_t units = std::llround(value * static_cast<double>(scale));
    const std::uint64_t magnitude =
        units < 0 ? static_cast<std::uint64_t>(-units) : static_cast<std::uint64_t>(units);
    const std::uint64_t whole = magnitude / static_cast<std::uint64_t>(scale);
    std::uint64_t fraction = magnitude % static_cast<std::uint64_t>(scale);
    int places = decimals;
    // -12.5 at 2 decimals is -1250 units: whole 12, fraction 50, cut to 5 with one place left. The
    // places that remain set the zero padding, so 0.05 keeps its inner zero.
    while (places > 0 && fraction % 10 == 0) {
        fraction /= 10;
        --places;
    }
    char text[48];
    if (places == 0) {
        std::snprintf(text, sizeof text, "%s%" PRIu64, units < 0 ? "-" : "", whole);
    } else {
        std::snprintf(text, sizeof text, "%s%" PRIu64 ".%0*" PRIu64, units < 0 ? "-" : "", whole,
                      places, fraction);
    }
    return text;
}
