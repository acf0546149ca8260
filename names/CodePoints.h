#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A text's code points. The names are given as UTF-8 (the instructor's tool,
// the web page) or as UTF-16 (the window's name box).

// Decodes the UTF-8 sequence at `bytes[at]`, advancing `at` past it. A byte
// that does not begin a well-formed sequence is read alone, as U+FFFD.
char32_t NextCodePoint(std::string_view bytes, std::size_t& at);

std::u32string CodePointsOfUtf8(std::string_view utf8);

// A surrogate without its partner stays its own code point, which the code
// page has no byte for, as any other character it lacks.
std::u32string CodePointsOfUtf16(std::u16string_view utf16);
