/*
 * Turns UTF-8 or UTF-16 text into code points without ever failing: malformed UTF-8 yields U+FFFD
 * and decoding goes on, and a lone surrogate is passed through.
 */
#include "CodePoints.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

char32_t NextCodePoint(std::string_view bytes, std::size_t& at) {
    // Only the lead byte is consumed here, and the rest at the very end, so each early return
    // leaves `at` on the next byte to be tried as a lead. `at` must be inside the text.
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
    // `at` is already past the lead, so what is left is compared with the continuation bytes
    // alone.
    if (bytes.size() - at < length - 1) {
        return kReplacement;
    }
    for (std::size_t i = 0; i < length - 1; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[at + i]);
        if (!IsContinuation(byte)) {
            return kReplacement;
        }
        // Each continuation byte adds six bits: D0 96 gives 0x10, then 0x10 << 6 | 0x16 = 0x416,
        // Ж.
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    // Catches what the lead byte cannot tell: E0 80 80 is well formed bit by bit but gives 0,
    // below 0x800.
    if (codePoint < least || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return kReplacement;
    }
    at += length - 1;
    return codePoint;
}

std::u32string CodePointsOfUtf8(std::string_view utf8) {
    std::u32string codePoints;
    // No code point takes less than one byte, so this is room enough.
    codePoints.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        codePoints += NextCodePoint(utf8, at);
    }
    return codePoints;
}

std::u32string CodePointsOfUtf16(std::u16string_view utf16) {
    std::u32string codePoints;
    codePoints.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char32_t unit = utf16[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; the ++i steps over the low
            // half.
            codePoints += 0x10000 + ((unit - 0xD800) << 10) + (utf16[++i] - 0xDC00);
        } else {
            codePoints += unit;
        }
    }
    return codePoints;
}
