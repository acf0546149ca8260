#pragma once

#include <string_view>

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
