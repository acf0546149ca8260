#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A text's code points. The names are given as UTF-8 (the instructor's tool,
// the web page) or as UTF-16 (the window's name box).

// The length of the well-formed UTF-8 sequence at `bytes[at]`, 0 when there
// is none: no overlong form, no surrogate, nothing past U+10FFFF (the range
// of the second byte depends on the lead byte; every later byte is 80 to BF).
inline std::size_t WellFormedLength(std::string_view bytes, std::size_t at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return 0;
    }
    if (bytes.size() - at < length) {
        return 0;
    }
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    if (second < low || second > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if ((static_cast<unsigned char>(bytes[at + i]) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

// Whether `bytes` is well-formed UTF-8 throughout.
inline bool IsValidUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = WellFormedLength(bytes, at);
        if (length == 0) {
            return false;
        }
        at += length;
    }
    return true;
}

// Decodes the UTF-8 sequence at `bytes[at]`, advancing `at` past it. A byte
// that does not begin a well-formed sequence is read alone, as U+FFFD.
// Inline: every character of every name goes through it.
inline char32_t NextCodePoint(std::string_view bytes, std::size_t& at) {
    const std::size_t length = WellFormedLength(bytes, at);
    if (length == 0) {
        ++at;
        return 0xFFFD;
    }
    constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t codePoint = static_cast<unsigned char>(bytes[at]) & kLeadBits[length];
    for (std::size_t i = 1; i < length; ++i) {
        codePoint = codePoint << 6 | (static_cast<unsigned char>(bytes[at + i]) & 0x3F);
    }
    at += length;
    return codePoint;
}

std::u32string CodePointsOfUtf8(std::string_view utf8);

// How many UTF-16 units `utf8` is, as the spreadsheets count its length.
std::size_t Utf16Units(std::string_view utf8);

// A surrogate without its partner stays its own code point, which the code
// page has no byte for, as any other character it lacks.
std::u32string CodePointsOfUtf16(std::u16string_view utf16);
