#pragma once

#include <cstddef>
#include <string_view>

// CR, LF, U+2028 LINE SEPARATOR and U+2029 PARAGRAPH SEPARATOR end a line. A
// name is one line: the window keeps a pasted text's first line, and the
// instructor's tool refuses a name that holds a line end.
bool IsLineEnd(char32_t c);

// Where the first line end of a text is, or npos when it has none.
std::size_t FindLineEnd(std::string_view utf8);
std::size_t FindLineEnd(std::u16string_view utf16);
