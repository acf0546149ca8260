/*
 * Builds the byte table through MultiByteToWideChar, one byte per call.
 */
#include "Windows1251.h"

#include <windows.h>

std::array<std::optional<char32_t>, 256> DecodeWindows1251Bytes() {
    std::array<std::optional<char32_t>, 256> codePoints;
    for (int byte = 0; byte < 256; ++byte) {
        const char in = static_cast<char>(byte);
        wchar_t out = 0;
        // With this flag a byte the system holds invalid gives 0, and its entry stays empty.
        if (MultiByteToWideChar(1251, MB_ERR_INVALID_CHARS, &in, 1, &out, 1) == 1) {
            codePoints[byte] = static_cast<char32_t>(out);
        }
    }
    return codePoints;
}
