#pragma once

#include <string_view>

// Where a line of the tool's input ends. A roster ends its lines with LF (or
// CR LF): a CR alone stays in the line, so that a name holding one is refused
// rather than silently split. A check file comes from a spreadsheet, which
// may end its lines with CR alone, as old Mac exports do: there CR, LF and
// CR LF each end a line.
enum class LineBreaks { LineFeed, AnyLineBreak };

// The first line of `text`, without its line break, which is taken off
// `text` with it.
std::string_view TakeLine(std::string_view& text, LineBreaks breaks);
