/*
 * Estimates the width of text without loading a font: UTF-8 is decoded by hand, each code point
 * gets a width in ems, and the sum is scaled by the pixel size. "31,4" at 12 px is (3 * 0.57 +
 * 0.3) * 12 = 24.12.
 */
#include "Lettering.h"

std::string LetteringFamilyList() {
    std::string list;
    for (const std::string_view family : kLetteringFamilies) {
        list += family;
        list += ", ";
    }
    return list + "sans-serif";
}

namespace {

// In ems.
constexpr double kDigitWidth = 0.57;
constexpr double kNarrowWidth = 0.3; // space, comma, full stop
constexpr double kLetterWidth = 0.8;

double Width(char32_t c) {
    if (c >= U'0' && c <= U'9')
        return kDigitWidth;
    if (c == U' ' || c == U',' || c == U'.')
        return kNarrowWidth;
    if (c == U'\u2013') // en dash
        return kDigitWidth;
    return kLetterWidth;
}

} // namespace

double LetteringWidth(std::string_view utf8, const Lettering& lettering) {
    double ems = 0.0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // Keeps the lead byte's payload bits: for the en dash, E2 80 93, the mask 0x0F leaves 2,
        // and the two following bytes make it 0x2013.
        char32_t c = lead < 0x80 ? lead : lead & (0x3F >> (length - 1));
        // The second bound keeps a sequence cut off at the end from reading past the text.
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        ems += Width(c);
        i += length;
    }
    return ems * lettering.pixelSize;
}
