#pragma once

#include <string_view>

// `utf8` without the Unicode spaces (no-break and ideographic ones too) at
// either end: a spreadsheet's export often leaves them around titles and
// numbers.
std::string_view WithoutSpacesAround(std::string_view utf8);

// Whether `utf8` holds nothing but Unicode spaces.
bool IsAllSpaces(std::string_view utf8);
