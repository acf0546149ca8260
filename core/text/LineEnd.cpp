#include "LineEnd.h"

#include "CodePoints.h"

bool IsLineEnd(char32_t c) {
    return c == U'\r' || c == U'\n' || c == U'\u2028' || c == U'\u2029';
}

std::size_t FindLineEnd(std::string_view utf8) {
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t start = at;
        if (IsLineEnd(NextCodePoint(utf8, at))) {
            return start;
        }
    }
    return std::string_view::npos;
}

std::size_t FindLineEnd(std::u16string_view utf16) {
    // Every line end is one UTF-16 unit, and no half of a surrogate pair is one.
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        if (IsLineEnd(utf16[i])) {
            return i;
        }
    }
    return std::u16string_view::npos;
}
