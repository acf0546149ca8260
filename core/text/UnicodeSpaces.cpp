/*
 * Recognises white space in UTF-8 text and trims it. SpaceLengthAtStart decodes just enough of the
 * first character to ask IsUnicodeSpace, and WithoutSpacesAround calls it along the whole text.
 */
#include "UnicodeSpaces.h"

#include <algorithm>

bool IsUnicodeSpace(char32_t codePoint) {
    switch (codePoint) {
    case U'\t':
    case U'\n':
    case U'\v':
    case U'\f':
    case U'\r':
    case U' ':
    case U'\u0085':
    case U'\u00a0':
    case U'\u1680':
    case U'\u2028':
    case U'\u2029':
    case U'\u202f':
    case U'\u205f':
    case U'\u3000':
        return true;
    default:
        // The range holds the eleven fixed-width spaces from U+2000 to U+200A.
        return codePoint >= U'\u2000' && codePoint <= U'\u200a';
    }
}

std::size_t SpaceLengthAtStart(std::string_view utf8) {
    if (utf8.empty()) {
        return 0;
    }
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const auto continuation = [&](std::size_t i) { return (byte(i) & 0xC0) == 0x80; };
    const unsigned char lead = byte(0);
    char32_t codePoint = 0;
    // Stays 0 for a four-byte, cut-off or malformed sequence, which is then no space.
    std::size_t length = 0;
    if (lead < 0x80) {
        codePoint = lead;
        length = 1;
    } else if (lead >= 0xC2 && lead <= 0xDF && utf8.size() >= 2 && continuation(1)) {
        // C2 A0 gives 2 << 6 | 0x20 = U+00A0, the no-break space.
        codePoint = (lead & 0x1Fu) << 6 | (byte(1) & 0x3Fu);
        length = 2;
    } else if (lead >= 0xE1 && lead <= 0xEF && utf8.size() >= 3 && continuation(1) &&
               continuation(2)) {
        // From E1 on no three-byte form is overlong; every space past U+07FF
        // lies there.
        codePoint = (lead & 0x0Fu) << 12 | (byte(1) & 0x3Fu) << 6 | (byte(2) & 0x3Fu);
        length = 3;
    }
    return length != 0 && IsUnicodeSpace(codePoint) ? length : 0;
}

std::string_view WithoutSpacesAround(std::string_view utf8) {
    // A space never starts inside another character's bytes, so the text can
    // be walked a byte at a time between spaces.
    std::size_t start = utf8.size();
    std::size_t end = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        if (const std::size_t space = SpaceLengthAtStart(utf8.substr(at))) {
            at += space;
            continue;
        }
        // `start` settles at the first non-space byte and `end` moves past each later one, so
        // inner spaces stay: " a b " gives 1 and 4. With no such byte, `start` stays at or above
        // `end` and the result is empty.
        start = std::min(start, at);
        end = ++at;
    }
    return start < end ? utf8.substr(start, end - start) : std::string_view();
}

bool IsAllSpaces(std::string_view utf8) {
    // An empty text counts as all spaces.
    return WithoutSpacesAround(utf8).empty();
}
