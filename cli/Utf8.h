#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

// Strict UTF-8: no overlong forms, surrogates or code points past U+10FFFF
// (the well-formed sequences of the Unicode standard). A text is decoded as
// QString::fromUtf8 decodes it: a leading byte order mark is dropped.

bool IsValidUtf8(std::string_view bytes);

// The same, a long text checked in pieces on up to `threads` threads.
bool IsValidUtf8(std::string_view bytes, unsigned threads);

// `text` without the UTF-8 byte order mark a spreadsheet's or editor's export
// often begins with.
inline std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    return text;
}

// Nothing when the bytes are not valid UTF-8.
std::optional<QString> DecodeUtf8(std::string_view bytes);
