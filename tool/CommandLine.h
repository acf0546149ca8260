#pragma once

#include "ReportMethod.h"

#include <optional>
#include <string>
#include <vector>

enum class OutputFormat { Grid, Csv, Json, Xlsx };

struct CommandLine {
    OutputFormat format = OutputFormat::Grid; // csv with --check
    bool formatGiven = false;
    std::optional<std::string> separator; // UTF-8 of one character; the locale's when absent
    char delimiter = ',';                 // between a csv report's fields: ',' or ';'
    bool delimiterGiven = false;
    bool answerKey = false;
    bool processing = false; // --key=full: the report sheet's steps too
    ReportMethod method;     // of the processing, the course's unless --method
    bool methodGiven = false;
    std::optional<std::string> outputPath;    // standard output when absent
    std::optional<std::string> inputEncoding; // an iconv name; UTF-8 when absent
    std::optional<std::string> checkPath;     // "-" is standard input
    std::optional<std::string> rosterPath;    // the class's roster file (ClassRoster.h)
    bool help = false;
    bool version = false;
    bool namesGiven = false; // false: names come from standard input
    std::vector<std::string> names;
};

// `arguments` excludes the program name. Throws UsageError, also for options
// that make no sense together.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

std::string HelpText();
