#pragma once

#include <string>
#include <string_view>

// `text` in Unicode Normalization Form C, as Qt's QString::normalized gives
// it for the same Unicode version. A surrogate code point (a lone surrogate
// from UTF-16) is a starter that composes with nothing.
std::u32string ToNfc(std::u32string_view text);
