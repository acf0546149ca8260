// The names library's code page against the C library's iconv, which its
// table was made from.
#include "Windows1251.h"

#include <gtest/gtest.h>
#include <iconv.h>
#include <memory>

namespace {

// Owns one iconv descriptor. Opening can fail, which leaves cd at -1, so the tests assert on cd
// before they convert. Copying is deleted because two owners would close the same descriptor
// twice.
struct Converter {
    explicit Converter(const char* to, const char* from)
        : cd(iconv_open(to, from)) {}
    ~Converter() {
        if (cd != reinterpret_cast<iconv_t>(-1)) {
            iconv_close(cd);
        }
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // The converted bytes of `in`, or nothing when iconv refuses them.
    std::optional<std::string> convert(std::string in) {
        // A call without input puts the descriptor back into its initial state, so a refused
        // conversion leaves nothing behind for the next one.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        // Room for two UTF-32 characters, while the tests convert one at a time. A longer result
        // makes iconv fail and comes back as nothing.
        char out[8];
        char* inPointer = in.data();
        char* outPointer = out;
        std::size_t inLeft = in.size(), outLeft = sizeof out;
        if (iconv(cd, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<std::size_t>(-1)) {
            return std::nullopt;
        }
        return std::string(out, outPointer);
    }

    iconv_t cd;
};

std::string Utf32Le(char32_t c) {
    // Lowest byte first: U+0416 gives 16 04 00 00.
    return {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8 & 0xFF),
            static_cast<char>(c >> 16 & 0xFF), static_cast<char>(c >> 24)};
}

TEST(Windows1251Source, EveryByteDecodesAsIconvDecodesIt) {
    Converter decoder("UTF-32LE", "WINDOWS-1251");
    ASSERT_NE(decoder.cd, reinterpret_cast<iconv_t>(-1));
    for (int byte = 0; byte < 256; ++byte) {
        const std::optional<std::string> decoded =
            decoder.convert(std::string(1, static_cast<char>(byte)));
        EXPECT_EQ(decoded ? std::optional(*decoded) : std::nullopt,
                  kWindows1251[byte] == kNoCodePoint ? std::nullopt
                                                     : std::optional(Utf32Le(kWindows1251[byte])))
            << byte;
    }
}

TEST(Windows1251Source, EveryCodePointEncodesAsIconvEncodesIt) {
    Converter encoder("WINDOWS-1251", "UTF-32LE");
    ASSERT_NE(encoder.cd, reinterpret_cast<iconv_t>(-1));
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) {
            EXPECT_EQ(Windows1251Byte(c), '?');
            continue;
        }
        const std::optional<std::string> encoded = encoder.convert(Utf32Le(c));
        // A refused character and an empty result both count as '?'. The question mark itself
        // encodes to that same byte.
        const char expected = encoded && encoded->size() == 1 ? (*encoded)[0] : '?';
        // ASSERT stops at the first difference, where EXPECT could report over a million.
        ASSERT_EQ(Windows1251Byte(c), expected) << std::hex << static_cast<unsigned>(c);
    }
}

} // namespace
