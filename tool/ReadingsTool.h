#pragma once

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

// RunReadingsTool's status when the reader of a pipe it writes to went away
// before the report was all out (`| head`): nothing is printed. The number
// a shell shows for a process that SIGPIPE ended; main() ends that way.
inline constexpr int kExitBrokenPipe = 128 + SIGPIPE;

// The whole tool behind main(): parses `arguments` (without the program
// name), reads standard input when no name is given, and writes the report.
// Returns the exit status.
int RunReadingsTool(const std::vector<std::string>& arguments, std::FILE* in, std::FILE* out,
                    std::FILE* err);
