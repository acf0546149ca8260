#include "Roster.h"

#include "ByteOrderMark.h"
#include "CodePoints.h"
#include "InputLines.h"
#include "LineEnd.h"
#include "ToolErrors.h"
#include "Translation.h"

namespace {

std::string LineOfInput(std::size_t lineNumber) {
    return Format(Tr("line %s of standard input"), {std::to_string(lineNumber)});
}

} // namespace

Roster::Roster(std::string_view text)
    : rest_(WithoutByteOrderMark(text)) {
    // Every line is looked at before any name is taken, so that bad input
    // leaves the report unwritten.
    std::string_view lines = rest_;
    for (std::size_t lineNumber = 1; !lines.empty(); ++lineNumber) {
        const std::string_view line = TakeLine(lines, LineBreaks::LineFeed);
        if (!IsValidUtf8(line)) {
            throw InputError(Format(Tr("%s is not valid UTF-8; for a roster saved in another "
                                       "encoding, name it, e.g. --input-encoding=windows-1251"),
                                    {LineOfInput(lineNumber)}));
        }
        // Lines ended by a CR alone would all be one name, and the lab
        // window keeps only the first line of a name.
        if (FindLineEnd(line) != std::string_view::npos) {
            throw InputError(Format(Tr("%s holds a line end inside a name (CR, U+2028 or "
                                       "U+2029): end each line with LF or CR LF"),
                                    {LineOfInput(lineNumber)}));
        }
    }
}

std::optional<std::string_view> Roster::next() {
    while (!rest_.empty()) {
        const std::string_view line = TakeLine(rest_, LineBreaks::LineFeed);
        if (!line.empty()) {
            return line;
        }
    }
    return std::nullopt;
}
