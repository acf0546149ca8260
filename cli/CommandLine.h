#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

enum class OutputFormat { Grid, Csv, Json };

struct CommandLine {
    OutputFormat format = OutputFormat::Grid;
    std::optional<std::string> separator; // UTF-8 of one character; the locale's when absent
    bool answerKey = false;
    bool help = false;
    bool version = false;
    bool namesGiven = false; // false: names come from standard input
    std::vector<std::string> names;
};

// Bad usage or bad input: the tool prints the message and exits with code 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `arguments` excludes the program name. Throws UsageError.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

std::string HelpText();
