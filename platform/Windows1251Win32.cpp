#include "Windows1251.h"

#include <windows.h>

std::optional<char32_t> DecodeWindows1251(unsigned char byte) {
    const char in = static_cast<char>(byte);
    wchar_t out = 0;
    if (MultiByteToWideChar(1251, MB_ERR_INVALID_CHARS, &in, 1, &out, 1) != 1) {
        return std::nullopt;
    }
    return static_cast<char32_t>(out);
}
