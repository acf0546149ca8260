/*
 * Turns the text of a csv file into a list of columns and a list of records, and throws a
 * UsageError at the first thing that does not fit. The text passes the encoding check whole before
 * any record is read, then the header line decides the delimiter, and one CsvReader walks the text
 * once from start to end. The header record fixes which field positions hold the name and the
 * values; the later records are read by those positions alone. The reader counts lines as it goes,
 * so that an error can name the line even after quoted fields that span several.
 */
#include "SubmittedResults.h"

#include "ByteOrderMark.h"
#include "CodePoints.h"
#include "CommandLine.h"
#include "ReportColumns.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// Serves both directions: matching a header title to its column, and naming a column in an error
// message.
struct ColumnName {
    std::string_view name;
    std::optional<KeyColumn> column; // none for `name`
};
// The pairing goes by position, so the first three entries of kKeyColumns must stay in the order
// length, diameter, mass; otherwise values would be filed under the wrong column without an error.
constexpr std::array<ColumnName, 4> kKnownColumns = {{{kReadingColumns[0], std::nullopt},
                                                      {kKeyColumns[0], KeyColumn::MeanLength},
                                                      {kKeyColumns[1], KeyColumn::MeanDiameter},
                                                      {kKeyColumns[2], KeyColumn::Mass}}};

[[noreturn]] void Malformed(std::size_t line, const std::string& what) {
    throw UsageError("line " + std::to_string(line) + " of the check file: " + what);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The result points into `text`, so the caller's string must outlive it. Only spaces and tabs go:
// a no-break space stays and makes a number invalid.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    // With both ends given, std::equal is false for texts of different length, so a title that
    // merely begins with a known name does not match.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// RFC 4180 records, with the line each starts on. A line break is CRLF, LF
// or a lone CR.
class CsvReader {
public:
    CsvReader(std::string_view text, char delimiter)
        : text_(text)
        , delimiter_(delimiter) {}

    bool AtEnd() const { return position_ >= text_.size(); }
    std::size_t Line() const { return line_; }

    // The fields of the next record; an empty line is one empty field.
    std::vector<std::string> NextRecord() {
        // A delimiter at the very end of the text still yields a last empty field: "a," gives "a"
        // and "". A line break at the end starts no further record.
        std::vector<std::string> fields;
        for (;;) {
            fields.push_back(NextField());
            if (AtEnd()) {
                return fields;
            }
            // NextField stops only at the end, a delimiter or a line break, so what is taken here
            // is one of the last two.
            const char c = text_[position_++];
            if (c == delimiter_) {
                continue;
            }
            SkipLineBreak(c);
            return fields;
        }
    }

private:
    // Reads text_[position_] unchecked: call it only when AtEnd() is false.
    bool AtLineBreak() const { return text_[position_] == '\n' || text_[position_] == '\r'; }

    // After `c`, a CR or LF just taken: the LF of a CRLF too.
    void SkipLineBreak(char c) {
        if (c == '\r' && !AtEnd() && text_[position_] == '\n') {
            ++position_;
        }
        ++line_;
    }

    std::string NextField() {
        // A field counts as quoted only when the quote is its very first character; a space before
        // the quote leads to the error below.
        if (AtEnd() || text_[position_] != '"') {
            const std::size_t start = position_;
            while (!AtEnd() && text_[position_] != delimiter_ && !AtLineBreak()) {
                if (text_[position_] == '"') {
                    Malformed(line_, "a quote inside a field that does not start with one");
                }
                ++position_;
            }
            return std::string(text_.substr(start, position_ - start));
        }
        // line_ moves on through a field of several lines, so the opening line is kept to report a
        // missing closing quote where the field began.
        const std::size_t openedOn = line_;
        ++position_;
        std::string field;
        for (;;) {
            if (AtEnd()) {
                Malformed(openedOn, "a quoted field is not closed");
            }
            const char c = text_[position_++];
            if (c == '"') {
                // A doubled quote stands for one quote: "a""b" in the file becomes a"b.
                if (!AtEnd() && text_[position_] == '"') {
                    field += '"';
                    ++position_;
                    continue;
                }
                if (!AtEnd() && text_[position_] != delimiter_ && !AtLineBreak()) {
                    Malformed(line_, "text after the closing quote of a field");
                }
                return field;
            }
            field += c;
            // A line break inside quotes stays in the field as written, a CRLF as both characters,
            // but counts as one line.
            if (c == '\r' || c == '\n') {
                if (c == '\r' && !AtEnd() && text_[position_] == '\n') {
                    field += '\n';
                    ++position_;
                }
                ++line_;
            }
        }
    }

    std::string_view text_;
    char delimiter_;
    std::size_t position_ = 0;
    std::size_t line_ = 1;
};

// ';' when the header line holds one outside quotes, ',' otherwise.
char HeaderDelimiter(std::string_view text) {
    // A doubled quote flips this twice and so changes nothing. A line break inside quotes does not
    // end the header.
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && (c == '\n' || c == '\r')) {
            break;
        } else if (!quoted && c == ';') {
            return ';';
        }
    }
    return ',';
}

// Fails on the first line that is not valid UTF-8. A line break cannot
// fall inside a character, so some line is invalid whenever the text is.
void CheckUtf8(std::string_view text) {
    if (IsValidUtf8(text)) {
        return;
    }
    // Lines are counted as CsvReader counts them, CRLF as one break, so both kinds of error agree
    // on the number.
    for (std::size_t line = 1; !text.empty(); ++line) {
        std::size_t end = text.find_first_of("\r\n");
        if (!IsValidUtf8(text.substr(0, end))) {
            Malformed(line, "not valid UTF-8");
        }
        if (end == std::string_view::npos) {
            break;
        }
        if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') {
            ++end;
        }
        text.remove_prefix(end + 1);
    }
}

// The value is `units` divided by ten to the power `decimals`: "-01,50" gives negative, units
// "150", decimals 2 and mark ','. The digits stay text, so nothing is rounded. A blank field is no
// error but gives a value that is Empty().
SubmittedValue ParseValue(std::string_view field, KeyColumn column, std::size_t line) {
    SubmittedValue value;
    const std::string_view text = Trimmed(field);
    value.text = std::string(text);
    if (text.empty()) {
        return value;
    }
    const auto notANumber = [&]() {
        Malformed(line, std::string(KeyColumnName(column)) + " \"" + std::string(text) +
                            "\" is not a decimal number");
    };
    std::string_view rest = text;
    if (rest.front() == '-') {
        value.negative = true;
        rest.remove_prefix(1);
    }
    const std::size_t mark = rest.find_first_of(".,");
    const std::string_view integer = rest.substr(0, mark);
    const std::string_view fraction =
        mark == std::string_view::npos ? std::string_view() : rest.substr(mark + 1);
    const auto allDigits = [](std::string_view digits) {
        return !digits.empty() && std::all_of(digits.begin(), digits.end(),
                                              [](char c) { return c >= '0' && c <= '9'; });
    };
    // Digits are required on both sides of a mark, so ".5", "5.", "+5" and "1,234.5" are refused.
    // "1,234" is accepted as 1.234, since a single comma is a decimal mark.
    if (!allDigits(integer) || (mark != std::string_view::npos && !allDigits(fraction))) {
        notANumber();
    }
    if (fraction.size() > static_cast<std::size_t>(kMaxSubmittedDecimals)) {
        Malformed(line, std::string(KeyColumnName(column)) + " has more than " +
                            std::to_string(kMaxSubmittedDecimals) + " decimals");
    }
    if (mark != std::string_view::npos) {
        value.mark = rest[mark];
    }
    value.decimals = static_cast<int>(fraction.size());
    value.units = std::string(integer) + std::string(fraction);
    // "0.05" has the digits "005" and becomes "5". For "000" nothing is found, and the minimum
    // erases two digits so that one "0" remains. `units` is not empty here, because the integer
    // part has at least one digit.
    const std::size_t firstNonZero = value.units.find_first_not_of('0');
    value.units.erase(0, std::min(firstNonZero, value.units.size() - 1));
    if (value.units == "0") {
        value.negative = false; // -0 is 0
    }
    return value;
}

} // namespace

// The entry for `name` holds no column and so equals none; a value outside the table gives an
// empty name.
std::string_view KeyColumnName(KeyColumn column) {
    for (const ColumnName& known : kKnownColumns) {
        if (known.column == column) {
            return known.name;
        }
    }
    return {};
}

SubmittedResults ReadSubmittedResults(std::string_view csvText) {
    csvText = WithoutByteOrderMark(csvText);
    CheckUtf8(csvText);
    CsvReader reader(csvText, HeaderDelimiter(csvText));

    // The header: where the name and each key column are.
    if (reader.AtEnd()) {
        // Reached when the text is empty or was only a byte order mark.
        Malformed(1, "no header line with name and mean_h, mean_d or mass");
    }
    const std::size_t headerLine = reader.Line();
    // An empty first line is not skipped: it is taken as the header and fails for lack of a name
    // column.
    const std::vector<std::string> header = reader.NextRecord();
    std::optional<std::size_t> nameField;
    std::vector<std::size_t> valueFields;
    SubmittedResults results;
    for (std::size_t field = 0; field < header.size(); ++field) {
        const std::string_view title = Trimmed(header[field]);
        for (const ColumnName& known : kKnownColumns) {
            if (!EqualIgnoringAsciiCase(title, known.name)) {
                continue;
            }
            // Only known columns are checked for repeats; unknown titles match no entry and may
            // occur more than once.
            const bool repeated = known.column
                                      ? std::find(results.columns.begin(), results.columns.end(),
                                                  *known.column) != results.columns.end()
                                      : nameField.has_value();
            if (repeated) {
                Malformed(headerLine, "the column " + std::string(known.name) + " appears twice");
            }
            if (known.column) {
                // Both lists grow together: valueFields[i] is the position in a record of the
                // value for results.columns[i].
                results.columns.push_back(*known.column);
                valueFields.push_back(field);
            } else {
                nameField = field;
            }
        }
    }
    if (!nameField) {
        Malformed(headerLine, "the header has no column name");
    }
    if (results.columns.empty()) {
        Malformed(headerLine, "the header has none of the columns mean_h, mean_d, mass");
    }

    while (!reader.AtEnd()) {
        const std::size_t line = reader.Line();
        const std::vector<std::string> fields = reader.NextRecord();
        // This comes before the count of fields, because an empty line is a single empty field and
        // would fail there. A record of delimiters alone, such as ";;", is skipped too, but one
        // holding a space is not.
        if (std::all_of(fields.begin(), fields.end(),
                        [](const std::string& field) { return field.empty(); })) {
            continue;
        }
        // The count includes the ignored columns. Past this check the positions taken from the
        // header are valid in `fields`.
        if (fields.size() != header.size()) {
            Malformed(line, std::to_string(fields.size()) + " fields where the header has " +
                                std::to_string(header.size()));
        }
        SubmittedRecord record;
        record.line = line;
        // Unlike the values, the name is not trimmed, and it may be empty when another field is
        // filled.
        record.name = fields[*nameField];
        for (std::size_t i = 0; i < valueFields.size(); ++i) {
            record.values.push_back(ParseValue(fields[valueFields[i]], results.columns[i], line));
        }
        results.records.push_back(std::move(record));
    }
    return results;
}
