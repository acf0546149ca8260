/*
 * Strips Unicode spaces by walking the text code point by code point, noting where the others
 * begin and end.
 */
#include "UnicodeSpaces.h"

#include "CodePoints.h"

#include <QChar>

std::string_view WithoutSpacesAround(std::string_view utf8) {
    // Starting crossed over, these stay so when only spaces are found, which gives the empty view.
    std::size_t start = utf8.size();
    std::size_t end = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t begin = at;
        if (!QChar::isSpace(NextCodePoint(utf8, at))) {
            start = std::min(start, begin);
            end = at;
        }
    }
    return start < end ? utf8.substr(start, end - start) : std::string_view();
}

bool IsAllSpaces(std::string_view utf8) {
    return WithoutSpacesAround(utf8).empty();
}
