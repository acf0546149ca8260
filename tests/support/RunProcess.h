#pragma once

#include <map>
#include <string>
#include <vector>

struct ProcessResult {
    int exitCode = -1; // -1 when the process did not exit normally
    std::string out;
    std::string err;
};

inline constexpr const char* kUnset = "<unset>";

// Runs `program` with `arguments`, feeding `input` on standard input, and
// collects both outputs. `environment` overrides inherited variables; the
// value kUnset removes one.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& input = {},
                         const std::map<std::string, std::string>& environment = {});
