#pragma once

#include "Readings.h"

#include <QString>
#include <QStringView>
#include <string>

// The name as the Windows-1251 bytes the readings are summed from: the text
// is first put in Unicode NFC (so й typed as и plus a combining breve counts as
// й), then converted to the code page as the C library's iconv defines it;
// every code point that has no Windows-1251 byte becomes one '?'.
std::string NameToWindows1251(QStringView name);

// The readings of a name as typed: its bytes (as above) through TakeReadings.
// The lab window's button and the instructor's tool both take them here.
Readings ReadingsOfName(QStringView name, RandomGenerator& generator);
