/*
 * Defines the program's shared random generator, initialised at compile time with 1.
 */
#include "ProgramRandom.h"

constinit RandomGenerator ProgramRandom{1};
