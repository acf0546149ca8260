#pragma once

// How a student's name becomes the readings of the lab window:
//
//   name as typed -> code points -> Unicode NFC -> Windows-1251 bytes
//   -> byte sum S -> base reading a -> ten draws of the generator
//   -> Readings (numbers, core/readings/Readings.h) -> ReadingsTable (texts,
//   core/readings/ReadingsTable.h) -> the lab window's grid
//
// This file does the part up to the bytes; core/readings/ the rest, without Qt:
// the caller supplies the decimal separator. The readings stay numbers until
// BuildReadings writes them; the instructor's tool writes the same numbers
// in its own formats.
//
// NFC makes a й typed as и plus a combining breve count as й. Every code
// point the code page lacks becomes one '?'. Nothing is trimmed or dropped:
// spaces, a U+FEFF anywhere and a NUL all count. The lab window, the
// instructor's tool and the web page all take a name's readings here.

#include "Readings.h"

#include <string>
#include <string_view>

// The name's bytes, from UTF-8 (a byte that is not well-formed UTF-8 counts
// as U+FFFD) or from the UTF-16 of the window's name box.
std::string NameToWindows1251(std::string_view utf8);
std::string NameToWindows1251(std::u16string_view utf16);

// Its readings, drawing ten values from `generator`.
Readings ReadingsOfName(std::string_view utf8, RandomGenerator& generator);
Readings ReadingsOfName(std::u16string_view utf16, RandomGenerator& generator);
