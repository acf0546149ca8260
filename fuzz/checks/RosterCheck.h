#pragma once

#include "Problem.h"

#include <string_view>

// Roster against a line splitter written here: the same names in the same
// order, a leading byte order mark dropped, when every line is well-formed
// UTF-8 without a CR before its end, otherwise an InputError naming the first
// bad line.
Problem CheckRoster(std::string_view text);
