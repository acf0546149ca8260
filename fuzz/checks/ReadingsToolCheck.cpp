#include "ReadingsToolCheck.h"

#include "CommandLine.h"
#include "Roster.h"
#include "RosterCheck.h"
#include "StrictUtf8.h"
#include "ToolOutputCheck.h"
#include "ToolRun.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kExitSuccess = 0;
constexpr int kExitBadUsage = 2;
constexpr std::string_view kVersionPrefix = "cylinder-lab-readings ";

// The command line, or nothing when ParseCommandLine refuses it.
std::optional<CommandLine> Parsed(const std::vector<std::string>& arguments) {
    try {
        return ParseCommandLine(arguments);
    } catch (const UsageError&) {
        return std::nullopt;
    }
}

// The names the tool reports on, or nothing when the roster is refused.
std::optional<std::vector<std::string>> Names(const CommandLine& commandLine,
                                              const std::string& standardInput) {
    if (commandLine.namesGiven) {
        return commandLine.names;
    }
    try {
        std::vector<std::string> names;
        Roster roster(standardInput);
        while (const std::optional<std::string_view> name = roster.Next()) {
            names.emplace_back(*name);
        }
        return names;
    } catch (const UsageError&) {
        return std::nullopt;
    }
}

Problem CheckSuccess(const ToolResult& result, const CommandLine& commandLine,
                     const std::vector<std::string>& names) {
    if (!result.err.empty()) {
        return "exit 0 with a message: " + result.err;
    }
    if (commandLine.help) {
        return result.out == HelpText() ? Problem() : Problem("--help printed something else");
    }
    if (commandLine.version) {
        const bool oneLine = result.out.starts_with(kVersionPrefix) && result.out.ends_with('\n') &&
                             std::count(result.out.begin(), result.out.end(), '\n') == 1;
        return oneLine ? Problem() : Problem("--version printed '" + result.out + "'");
    }
    return CheckReportShape(result.out, commandLine, names);
}

} // namespace

Problem CheckReadingsTool(std::string_view bytes) {
    const ToolInput input = SplitToolInput(bytes);
    if (Problem problem = CheckRoster(input.standardInput)) {
        return "roster: " + *problem;
    }

    const std::optional<CommandLine> commandLine = Parsed(input.arguments);
    const bool allWellFormed =
        std::all_of(input.arguments.begin(), input.arguments.end(),
                    [](const std::string& a) { return IsWellFormedUtf8(a); });
    if (commandLine && !allWellFormed) {
        return "ParseCommandLine accepted an argument that is not well-formed UTF-8";
    }
    std::optional<std::vector<std::string>> names;
    bool refused = !commandLine;
    if (commandLine && !commandLine->help && !commandLine->version) {
        names = Names(*commandLine, input.standardInput);
        refused = !names;
    }

    const ToolResult result = RunToolInMemory(input);
    const int expectedExit = refused ? kExitBadUsage : kExitSuccess;
    if (result.exitCode != expectedExit) {
        return "exit " + std::to_string(result.exitCode) + ", expected " +
               std::to_string(expectedExit) + "; standard error: " + result.err;
    }
    if (refused) {
        if (!result.out.empty()) {
            return "exit 2 after writing to standard output";
        }
        if (result.err.empty()) {
            return "exit 2 without a message";
        }
        return std::nullopt;
    }
    return CheckSuccess(result, *commandLine, names.value_or(std::vector<std::string>()));
}
