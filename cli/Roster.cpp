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

std::string LineOfInput(std::size_t lineNumber) {
    return "line " + std::to_string(lineNumber) + " of standard input";
}

} // namespace

Roster::Roster(std::string_view text, unsigned threads)
    : rest_(WithoutByteOrderMark(text)) {
    // A line break cannot fall inside a character, so the roster is valid
    // exactly when every line is; the lines are looked at one by one only to
    // name the first bad one.
    const bool valid = IsValidUtf8(rest_, threads);
    if (valid && rest_.find('\r') == std::string_view::npos) {
        return;
    }
    std::string_view lines = rest_;
    for (std::size_t lineNumber = 1; !lines.empty(); ++lineNumber) {
        std::string_view line = TakeLine(lines);
        if (!valid && !IsValidUtf8(line)) {
            throw UsageError(LineOfInput(lineNumber) +
                             " is not valid UTF-8; for a roster saved in another encoding, "
                             "name it, e.g. --input-encoding=windows-1251");
        }
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        // Lines ended by a CR alone would all be one name.
        if (line.find('\r') != std::string_view::npos) {
            throw UsageError(LineOfInput(lineNumber) +
                             " holds a CR inside a name: end each line with LF or CR LF");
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

std::optional<Roster> Roster::TakePart(std::size_t bytes) {
    if (rest_.empty()) {
        return std::nullopt;
    }
    std::size_t end = rest_.size();
    if (bytes < rest_.size()) {
        const std::size_t lineBreak = rest_.find('\n', bytes);
        end = lineBreak == std::string_view::npos ? rest_.size() : lineBreak + 1;
    }
    const Roster part(rest_.substr(0, end), Checked{});
    rest_.remove_prefix(end);
    return part;
}

bool Roster::HasName() const {
    return Roster(*this).Next().has_value();
}
