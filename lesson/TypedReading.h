#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A reading as a student typed it (UTF-8): digits with an optional minus
// ("-" or "−") before them, and a comma or a full stop followed by more
// digits; any Unicode spaces around it, as a text box may hold, and an
// optional unit, "мм" or "mm" in any case, with or without a space before it.
struct TypedReading {
    // The decimals as typed, trailing zeros included: 31,40 has two.
    int decimals = 0;
    // The value in units of 10^-decimals mm; none when it has more digits
    // than any reading (over 18).
    std::optional<std::int64_t> units;
};

// None for anything else: an empty box, "31,", ",4", "31,4,0", "31 ,4"...
std::optional<TypedReading> ParseTypedReading(std::string_view typed);
