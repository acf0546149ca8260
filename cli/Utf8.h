#pragma once

#include <QString>
#include <optional>
#include <string_view>

// Decodes strict UTF-8 (no overlong forms, surrogates or code points past
// U+10FFFF); nothing when the bytes are not valid UTF-8.
std::optional<QString> DecodeUtf8(std::string_view bytes);

inline bool IsValidUtf8(std::string_view bytes) {
    return DecodeUtf8(bytes).has_value();
}
