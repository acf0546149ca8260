#pragma once

#include <cstddef>
#include <string_view>

// What counts as a space in a text a person wrote, for the lesson, the page
// and the tool alike: the characters Unicode calls spaces (Zs, Zl, Zp), the
// C0 controls that act as white space and NEL. That is what a text box's
// trimming takes away, and what a spreadsheet's export leaves around titles
// and numbers (no-break and narrow no-break spaces among them).
bool IsUnicodeSpace(char32_t codePoint);

// The length in bytes of the space `utf8` starts with, 0 when it starts with
// anything else (a byte that is not well-formed UTF-8 is no space).
std::size_t SpaceLengthAtStart(std::string_view utf8);

// `utf8` without the spaces at either end.
std::string_view WithoutSpacesAround(std::string_view utf8);

// Whether `utf8` holds nothing but spaces.
bool IsAllSpaces(std::string_view utf8);
