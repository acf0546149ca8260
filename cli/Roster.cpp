#include "Roster.h"

#include "CommandLine.h"
#include "Utf8.h"

namespace {

// The next line of `text`, without its line break, which is taken off `text`.
std::string_view TakeLine(std::string_view& text) {
    const auto end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return line;
}

} // namespace

Roster::Roster(std::string_view text)
    : rest_(text) {
    // A line break cannot fall inside a character, so the roster is valid
    // exactly when every line is; the lines are looked at one by one only to
    // name the first bad one.
    if (IsValidUtf8(text)) {
        return;
    }
    for (std::size_t lineNumber = 1; !text.empty(); ++lineNumber) {
        if (!IsValidUtf8(TakeLine(text))) {
            throw UsageError("line " + std::to_string(lineNumber) +
                             " of standard input is not valid UTF-8");
        }
    }
}

std::optional<std::string_view> Roster::Next() {
    while (!rest_.empty()) {
        std::string_view line = TakeLine(rest_);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (!line.empty()) {
            return line;
        }
    }
    return std::nullopt;
}
