/*
 * Builds the byte table by passing each byte alone through iconv, with one descriptor serving all
 * 256 conversions.
 */
#include "Windows1251.h"

#include <iconv.h>
#include <stdexcept>

std::array<std::optional<char32_t>, 256> DecodeWindows1251Bytes() {
    iconv_t cd = iconv_open("UTF-32LE", "WINDOWS-1251");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        throw std::runtime_error("the C library has no Windows-1251 converter");
    }
    std::array<std::optional<char32_t>, 256> codePoints;
    for (int byte = 0; byte < 256; ++byte) {
        char in = static_cast<char>(byte);
        unsigned char out[4];
        char* inPointer = &in;
        auto* outPointer = reinterpret_cast<char*>(out);
        std::size_t inLeft = 1, outLeft = sizeof out;
        // Puts the descriptor back in its initial state, so a byte that failed leaves nothing
        // behind for the next one.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &inPointer, &inLeft, &outPointer, &outLeft) != static_cast<std::size_t>(-1) &&
            outLeft == 0) {
            // UTF-32LE puts the low byte first: 10 04 00 00 is U+0410.
            codePoints[byte] =
                out[0] | out[1] << 8 | out[2] << 16 | static_cast<char32_t>(out[3]) << 24;
        }
    }
    iconv_close(cd);
    return codePoints;
}
