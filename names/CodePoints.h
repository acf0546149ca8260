#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A text's code points. The names are given as UTF-8 (the instructor's tool,
// the web page) or as UTF-16 (the window's name box).

// Decodes the UTF-8 sequence at `bytes[at]`, advancing `at` past it. A byte
// that does not begin a well-formed sequence is read alone, as U+FFFD.
// Inline: every character of every name goes through it.
inline char32_t NextCodePoint(std::string_view bytes, std::size_t& at) {
    constexpr char32_t kReplacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(bytes[at++]);
    if (lead < 0x80) {
        return lead;
    }
    // The length, the bits the lead byte gives, and the least code point of
    // that length (anything less is an overlong form).
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, codePoint = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, codePoint = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, codePoint = lead & 0x07, least = 0x10000;
    } else {
        return kReplacement;
    }
    if (bytes.size() - at < length - 1) {
        return kReplacement;
    }
    for (std::size_t i = 0; i < length - 1; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[at + i]);
        if ((byte & 0xC0) != 0x80) {
            return kReplacement;
        }
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    if (codePoint < least || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return kReplacement;
    }
    at += length - 1;
    return codePoint;
}

std::u32string CodePointsOfUtf8(std::string_view utf8);

// A surrogate without its partner stays its own code point, which the code
// page has no byte for, as any other character it lacks.
std::u32string CodePointsOfUtf16(std::u16string_view utf16);
