#pragma once

#include "Problem.h"

#include <QString>
#include <string_view>

// The name path of the lab window for one name and decimal separator:
// NameToWindows1251, TakeReadings with a generator seeded with 1, then
// BuildReadings. Checks one byte per code point after NFC (each the byte
// iconv gives that code point, or '?'), that ReadingsOfName gives the same
// numbers, S, a = |S| / 10, the ten readings, and every cell of the table.
Problem CheckNameReadings(const QString& name, std::string_view decimalSeparator);

// Arbitrary bytes as the fuzz target sees them: the first byte picks the
// separator, the rest is read both as UTF-8 and as raw UTF-16 (unpaired
// surrogates and all), and both names are checked.
Problem CheckNameReadingsInput(std::string_view input);
