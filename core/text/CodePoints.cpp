/*
 * Converts whole texts to code points and counts UTF-16 units without building a UTF-16 string.
 */
#include "CodePoints.h"

std::u32string CodePointsOfUtf8(std::string_view utf8) {
    std::u32string codePoints;
    // Each decoded code point uses at least one byte, so the byte count is enough room.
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
            // The pre-increment consumes the low half too: D83D DE00 gives 0x10000 + 0xF400 +
            // 0x200 = U+1F600.
            codePoints += 0x10000 + ((unit - 0xD800) << 10) + (utf16[++i] - 0xDC00);
        } else {
            codePoints += unit;
        }
    }
    return codePoints;
}

std::size_t Utf16Units(std::string_view utf8) {
    std::size_t units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        // A lead byte starts one unit; that of a four-byte sequence, two.
        units += (byte & 0xc0) != 0x80 ? 1 : 0;
        units += byte >= 0xf0 ? 1 : 0;
    }
    return units;
}
