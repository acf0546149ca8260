#pragma once

#include <string>
#include <string_view>
#include <vector>

// The names of a roster read from standard input: one UTF-8 name per line,
// a trailing CR dropped, empty lines skipped, every other character kept.
// Throws UsageError naming the first line that is not valid UTF-8.
std::vector<std::string> ParseRoster(std::string_view text);
