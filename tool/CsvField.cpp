/*
 * Appends one csv field in two steps: tests on the whole field decide whether it gets a leading
 * apostrophe and whether it is quoted, and then it is copied out.
 */
#include "CsvField.h"

#include <algorithm>

namespace {

bool NeedsQuotes(std::string_view field, char delimiter) {
    return std::ranges::any_of(field, [delimiter](char c) {
        return c == delimiter || c == '"' || c == '\r' || c == '\n';
    });
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits after an optional sign, with at most one '.' or ',' between digits.
bool IsPlainNumber(std::string_view field) {
    if (!field.empty() && (field.front() == '-' || field.front() == '+')) {
        field.remove_prefix(1);
    }
    // With no separator, npos makes `whole` all that is left and the fraction counts as "0". "5."
    // and ",5" leave one part empty, and "1.2,3" fails on the comma in its fraction.
    const std::size_t separator = field.find_first_of(".,");
    const std::string_view whole = field.substr(0, separator);
    const std::string_view fraction =
        separator == std::string_view::npos ? std::string_view("0") : field.substr(separator + 1);
    return !whole.empty() && !fraction.empty() && std::ranges::all_of(whole, IsDigit) &&
           std::ranges::all_of(fraction, IsDigit);
}

bool ReadAsFormula(std::string_view field) {
    return !field.empty() &&
           std::string_view("=+-@\t\r").find(field.front()) != std::string_view::npos &&
           !IsPlainNumber(field);
}

} // namespace

void AppendCsvField(std::string& out, std::string_view field, char delimiter) {
    const std::string_view textMark = ReadAsFormula(field) ? "'" : "";
    if (!NeedsQuotes(field, delimiter)) {
        out += textMark;
        out += field;
        return;
    }
    // The mark goes inside the quotes, to be the first character once they are parsed away: =A"1
    // becomes "'=A""1".
    out += '"';
    out += textMark;
    for (const char c : field) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
}
