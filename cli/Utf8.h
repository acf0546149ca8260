#pragma once

#include <string>
#include <string_view>

// Strict UTF-8: no overlong forms, surrogates or code points past U+10FFFF
// (the well-formed sequences of the Unicode standard).

bool IsValidUtf8(std::string_view bytes);

// The UTF-8 byte order mark a spreadsheet's or editor's export often begins
// with. Only at the very start of a file or of standard input is it dropped:
// anywhere else, a name's first character included, it is U+FEFF.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

inline std::string_view WithoutByteOrderMark(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    return text;
}
