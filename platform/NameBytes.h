#pragma once

#include "Readings.h"

#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

// The name as the Windows-1251 bytes the readings are summed from: the text
// is first put in Unicode NFC (so й typed as и plus a combining breve counts as
// й), then converted to the code page as the C library's iconv defines it;
// every code point that has no Windows-1251 byte becomes one '?'.
std::string NameToWindows1251(QStringView name);

// The readings of a name as typed: its bytes (as above) through TakeReadings.
// The lab window's button and the instructor's tool both take them here.
Readings ReadingsOfName(QStringView name, RandomGenerator& generator);

// The same for a name given as UTF-8, which must be valid (the instructor's
// tool checks all it reads), decoded as QString::fromUtf8 decodes it. The
// tool reads rosters by the hundred thousand: a name of ASCII and Russian
// letters alone, as nearly every name is, is added up straight from its
// bytes.
Readings ReadingsOfName(std::string_view utf8, RandomGenerator& generator);
