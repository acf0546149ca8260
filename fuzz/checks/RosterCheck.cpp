/*
 * Reads one roster text twice, with the plain splitter here and with Roster, and reports where the
 * two disagree. SplitRoster stops at the first line it finds bad, so its names are compared only
 * when firstBadLine is 0. An InputError counts as agreement only if a bad line was expected and
 * the message begins with that line's number.
 */
#include "RosterCheck.h"

#include "CommandLine.h"
#include "Roster.h"
#include "StrictUtf8.h"
#include "ToolErrors.h"

#include <optional>
#include <string>
#include <vector>

namespace {

struct ExpectedRoster {
    std::vector<std::string> names;
    std::size_t firstBadLine = 0; // 1-based; 0 when every line is valid
};

ExpectedRoster SplitRoster(std::string_view text) {
    ExpectedRoster roster;
    std::size_t lineNumber = 0;
    std::size_t start = text.starts_with("\xef\xbb\xbf") ? 3 : 0;
    while (start < text.size()) {
        ++lineNumber;
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        // A last line without a newline puts start past the end, which ends the loop; a final
        // newline adds no empty line.
        start = end + 1;
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        // Skipped only after counting, so in "a\n\n\xff" the bad line is 3.
        if (line.empty()) {
            continue;
        }
        // One CR before the newline is already gone, so "a\r\r\n" still holds a CR and is bad.
        if (!IsWellFormedUtf8(line) || line.find('\r') != std::string_view::npos ||
            line.find("\u2028") != std::string_view::npos ||
            line.find("\u2029") != std::string_view::npos) {
            roster.firstBadLine = lineNumber;
            return roster;
        }
        roster.names.emplace_back(line);
    }
    return roster;
}

} // namespace

Problem CheckRoster(std::string_view text) {
    const ExpectedRoster expected = SplitRoster(text);
    std::vector<std::string> names;
    try {
        Roster roster(text);
        while (const std::optional<std::string_view> name = roster.next()) {
            names.emplace_back(*name);
        }
    } catch (const InputError& error) {
        const std::string wanted =
            "line " + std::to_string(expected.firstBadLine) + " of standard input";
        if (expected.firstBadLine == 0 || std::string(error.what()).find(wanted) != 0) {
            return std::string("Roster refused the roster: ") + error.what();
        }
        return std::nullopt;
    }
    if (expected.firstBadLine != 0) {
        return "Roster accepted line " + std::to_string(expected.firstBadLine) +
               ", which is not well-formed UTF-8 or holds a line end before its end";
    }
    if (names != expected.names) {
        return "Roster read " + std::to_string(names.size()) + " names, expected " +
               std::to_string(expected.names.size()) + " (or different ones)";
    }
    return std::nullopt;
}
