/*
 * Joins the typeface names into a list and estimates the width of a text from a fixed width per
 * character, without measuring a font.
 */
#include "Lettering.h"

#include "CodePoints.h"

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
    if (c >= U'0' && c <= U'9') {
        return kDigitWidth;
    }
    if (c == U' ' || c == U',' || c == U'.') {
        return kNarrowWidth;
    }
    if (c == U'\u2013') { // en dash
        return kDigitWidth;
    }
    return kLetterWidth;
}

} // namespace

// "12.5" comes to 3 * 0.57 + 0.3 = 2.01 ems, so 20.1 pixels at a size of 10. An empty text is 0
// wide.
double LetteringWidth(std::string_view utf8, const Lettering& lettering) {
    double ems = 0.0;
    // The loop has no step of its own: NextCodePoint has to move `at` on.
    for (std::size_t at = 0; at < utf8.size();) {
        ems += Width(NextCodePoint(utf8, at));
    }
    return ems * lettering.pixelSize;
}
