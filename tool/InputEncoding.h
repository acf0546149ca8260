#pragma once

#include <string>
#include <string_view>

// `bytes` in the encoding `encoding` (any name iconv knows: windows-1251,
// CP1251, UTF-16, ...) as UTF-8. `what` names the input in messages, e.g.
// "standard input". A byte order mark the encoding reads as one (UTF-16's)
// is consumed; any other is kept as a character. Throws InputError for an
// unknown encoding and for bytes that are not text in it, naming the line.
std::string DecodeInput(std::string_view bytes, const std::string& encoding,
                        const std::string& what);
