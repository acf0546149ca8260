#include "InputLines.h"

#include <algorithm>

std::string_view TakeLine(std::string_view& text, LineBreaks breaks) {
    const std::size_t end = std::min(
        breaks == LineBreaks::LineFeed ? text.find('\n') : text.find_first_of("\r\n"), text.size());
    std::string_view line = text.substr(0, end);
    std::size_t next = end;
    if (next < text.size()) {
        next += text[next] == '\r' && next + 1 < text.size() && text[next + 1] == '\n' ? 2 : 1;
    }
    text.remove_prefix(next);
    // The CR of a CR LF, or of a roster's last line.
    if (breaks == LineBreaks::LineFeed && line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    return line;
}
