#pragma once

#include <string>

// The first character of the current locale's decimal symbol (LC_ALL,
// LC_NUMERIC, LANG, as QLocale::system() reads them), UTF-8 encoded; "." when
// it cannot be read. Read anew on every call, so a change made while the
// program runs counts from the next readings on.
std::string CurrentDecimalSeparator();
