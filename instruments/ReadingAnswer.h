#pragma once

#include "Readings.h"

#include <string_view>

// Whether what a student typed (UTF-8) is the reading they were shown: the
// same number, its fraction after a comma or a full stop, with or without
// trailing zeros (31,4 = 31.4 = 31,40; 31 is right for 31.0), spaces around
// it (any Unicode space, as a text box may hold) and an optional "мм" (any
// case) after it. Readings are never negative.
bool AnswerMatchesReading(std::string_view answer, Decimal reading);
