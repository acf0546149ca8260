#pragma once

// Where a name ends: one table of texts for the window's name box and the
// instructor's tool alike.

#include <array>
#include <cstddef>
#include <string_view>

struct LineEndCase {
    const char* what;
    std::u16string_view text;
    std::size_t firstLineUnits; // npos: the text is one line
};

inline constexpr std::size_t kOneLine = std::u16string_view::npos;

inline constexpr std::array kLineEndCases = {
    LineEndCase{"no line end", u"Петров Николай", kOneLine},
    LineEndCase{"LF", u"Петров\nНиколай", 6},
    LineEndCase{"CR", u"Петров\rНиколай", 6},
    LineEndCase{"CR LF", u"Петров Николай\r\n", 14},
    LineEndCase{"line separator", u"Петров\u2028Николай", 6},
    LineEndCase{"paragraph separator", u"Петров\u2029", 6},
    LineEndCase{"a line end first", u"\nПетров", 0},
    LineEndCase{"next line and form feed end nothing", u"Петров\u0085\fН", kOneLine},
    LineEndCase{"a character beyond the BMP before the end", u"\U0001F600\u2029x", 2},
};
