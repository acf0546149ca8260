#include "Roster.h"

#include "CommandLine.h"
#include "Utf8.h"

std::vector<std::string> ParseRoster(std::string_view text) {
    std::vector<std::string> names;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);

        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.empty()) {
            continue;
        }
        if (!IsValidUtf8(line)) {
            throw UsageError("line " + std::to_string(lineNumber) +
                             " of standard input is not valid UTF-8");
        }
        names.emplace_back(line);
    }
    return names;
}
