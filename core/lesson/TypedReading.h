#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A reading as a student typed it (UTF-8), read as every typed number is
// (ReadTypedNumber: a comma or a full stop, "-" or "−", spaces around it and
// between groups of three digits); in millimetres, so with no unit or with
// "мм" or "mm" in any case.
struct TypedReading {
    // The decimals as typed, trailing zeros included: 31,40 has two.
    int decimals = 0;
    // The value in units of 10^-decimals mm; none when it has more digits
    // than any reading (over 18).
    std::optional<std::int64_t> units;
};

// None for anything else: an empty box, "31,", ",4", "31,4,0", "31 ,4",
// "31,4 см"...
std::optional<TypedReading> ParseTypedReading(std::string_view typed);
