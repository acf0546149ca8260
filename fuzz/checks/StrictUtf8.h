#pragma once

#include <string_view>

// Well-formed UTF-8 as the Unicode standard's table of byte sequences defines
// it: no overlong forms, no surrogates, nothing past U+10FFFF. Written out
// here so the tool's own validation has something independent to agree with.
bool IsWellFormedUtf8(std::string_view bytes);
