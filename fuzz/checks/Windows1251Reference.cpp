/*
 * Encodes one code point by handing iconv its four bytes and taking the answer only when a single
 * byte comes out. One converter, opened on first use, serves all calls, so they must not run at
 * the same time.
 */
#include "Windows1251Reference.h"

#include <iconv.h>
#include <stdexcept>

namespace {

iconv_t Encoder() {
    static const iconv_t encoder = [] {
        const iconv_t cd = iconv_open("WINDOWS-1251", "UTF-32LE");
        // A throw leaves the static uninitialised, so the next call tries again.
        if (cd == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error("the C library has no Windows-1251 converter");
        }
        return cd;
    }();
    return encoder;
}

} // namespace

char Windows1251ByteOf(char32_t codePoint) {
    const iconv_t cd = Encoder();
    unsigned char in[4] = {
        static_cast<unsigned char>(codePoint), static_cast<unsigned char>(codePoint >> 8),
        static_cast<unsigned char>(codePoint >> 16), static_cast<unsigned char>(codePoint >> 24)};
    char out[8];
    auto* inPointer = reinterpret_cast<char*>(in);
    char* outPointer = out;
    std::size_t inLeft = sizeof in, outLeft = sizeof out;
    // Puts the shared converter back in its initial state, so an earlier call cannot affect this
    // one.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<std::size_t>(-1) ||
        sizeof out - outLeft != 1) {
        return '?';
    }
    return out[0];
}
