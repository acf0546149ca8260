#pragma once

#include "Problem.h"

#include <string_view>

// Any bytes as a check file of submitted results: either an InputError that
// names a line of the file, or a strict RFC 4180 report with the header's
// shape, a known verdict and a note exactly for a variant on every record,
// and submitted and expected values that agree where the verdict is right
// and disagree somewhere where it is wrong with every value given.
Problem CheckResultCheck(std::string_view bytes);
