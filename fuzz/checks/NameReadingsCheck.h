#pragma once

#include "Problem.h"

#include <string_view>

// The name path for one name and decimal separator: NameToWindows1251,
// TakeReadings with a generator seeded with 1, then BuildReadings. Checks one
// byte per code point after Qt's NFC (each the byte iconv gives that code
// point, or '?'), that ReadingsOfName gives the same numbers, S,
// a = |S| / 10, the ten readings, and every cell of the table.
//
// Arbitrary bytes as the fuzz target sees them: the first byte picks the
// separator, the rest is read both as UTF-8 (as the tool and the web page
// give names) and as raw UTF-16 (as the window does, unpaired surrogates and
// all), and both names are checked.
Problem CheckNameReadingsInput(std::string_view input);
