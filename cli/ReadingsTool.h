#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The whole tool behind main(): parses `arguments` (without the program
// name), reads standard input when no name is given, and writes the report.
// Returns the exit status.
int RunReadingsTool(const std::vector<std::string>& arguments, std::FILE* in, std::FILE* out,
                    std::FILE* err);
