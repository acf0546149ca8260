#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// What a code page must hold for RussianNameSum: ASCII as itself, А to я as
// the bytes C0 to FF in order (as Windows-1251 has them), and the bytes of Ё
// and ё, which stand apart.
struct RussianLetterBytes {
    signed char capitalYo = 0; // Ё
    signed char smallYo = 0;   // ё
};

// The sum of the code page's bytes of `utf8`, which must be valid UTF-8,
// read as signed 8-bit values, when the name is made of ASCII characters and
// Russian letters alone, as nearly every name on a roster is; nothing for any
// other name. Sixteen bytes at a time, without a branch on each character.
std::optional<std::int64_t> RussianNameSum(std::string_view utf8, RussianLetterBytes yo);
