#pragma once

#include "Problem.h"

#include <cstdio>
#include <cstdlib>

// libFuzzer records an input as a crash when the process aborts, so a broken
// invariant says what broke and aborts.
inline void AbortOnProblem(const Problem& problem) {
    if (problem) {
        std::fprintf(stderr, "invariant broken: %s\n", problem->c_str());
        std::abort();
    }
}
