/*
 * Defines the shared generator; constinit makes a seed that needs run-time initialisation a
 * compile error.
 */
#include "ProgramRandom.h"

constinit RandomGenerator ProgramRandom{kProgramSeed};
