#pragma once

#include "RandomGenerator.h"

// The program's one generator. Constant-initialised with kProgramSeed, so it is
// seeded before any code of the program runs, and nothing seeds it again.
extern constinit RandomGenerator ProgramRandom;
