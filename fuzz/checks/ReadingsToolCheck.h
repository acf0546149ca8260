#pragma once

#include "Problem.h"

#include <string_view>

// Fuzz bytes as one run of the readings tool (see SplitToolInput). The roster
// part must parse as CheckRoster expects; the exit status must be 2 exactly
// when the arguments or the roster are refused, with standard output left
// empty and a message on standard error, and 0 otherwise, with a well-formed
// report and nothing on standard error. An argument that is not well-formed
// UTF-8 must be refused.
Problem CheckReadingsTool(std::string_view bytes);
