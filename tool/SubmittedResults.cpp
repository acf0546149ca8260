/*
 * Reads the csv text of handed-in results into records whose values line up with the header's
 * columns. The text is first stripped of its byte order mark and checked as UTF-8, then the
 * delimiter is settled and blank lines are skipped; one CsvReader next serves the header and after
 * it the rows, so its position and line number carry on from one to the other. Faults in the
 * header, the quoting or the encoding stop the reading with an InputError that names the line,
 * while a row with the wrong number of fields is kept and marked unreadable.
 */
#include "SubmittedResults.h"

#include "ByteOrderMark.h"
#include "CodePoints.h"
#include "InputLines.h"
#include "ProcessingCheck.h"
#include "ReportColumns.h"
#include "ToolErrors.h"
#include "Translation.h"
#include "UnicodeSpaces.h"

#include <QString>
#include <algorithm>
#include <array>
#include <optional>

namespace {

// The titles a header may give each column: the tool's own csv names
// first, which the messages use.
struct KnownColumn {
    std::optional<KeyColumn> column; // none for the name
    std::array<std::string_view, 4> titles;
};
// The first title of each entry is also what KeyColumnName returns, so it must stay first. Empty
// titles only fill up the fixed array, and the loops over titles pass over them.
constexpr std::array<KnownColumn, 4> kKnownColumns = {{
    {std::nullopt, {kReadingColumns[0], "ФИО", "имя", "фамилия и имя"}},
    {KeyColumn::MeanLength, {kKeyColumns[0], "среднее h", "среднее h, мм", {}}},
    {KeyColumn::MeanDiameter, {kKeyColumns[1], "среднее d", "среднее d, мм", {}}},
    {KeyColumn::Mass, {kKeyColumns[2], "масса", "масса, г", {}}},
}};

// The line is counted from the start of the whole text, with a "sep=" line and leading blank lines
// included.
[[noreturn]] void Malformed(std::size_t line, const std::string& what) {
    throw InputError(Format(Tr("line %s of the check file: %s"), {std::to_string(line), what}));
}

// Titles of one column are joined by ", " and columns by "; ". A title equal to its entry's first
// one is taken to start the entry and gets no comma.
std::string KnownTitles() {
    std::string titles;
    for (const KnownColumn& known : kKnownColumns) {
        titles += titles.empty() ? "" : "; ";
        for (const std::string_view title : known.titles) {
            if (!title.empty()) {
                titles += title == known.titles.front() ? "" : ", ";
                titles += title;
            }
        }
    }
    return titles;
}

// The comparison goes through QString because ignoring case must work for Cyrillic too, so that
// «фио» finds «ФИО»; comparing the UTF-8 bytes would not do that.
const KnownColumn* FindKnownColumn(std::string_view title) {
    const QString text = QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
    for (const KnownColumn& known : kKnownColumns) {
        for (const std::string_view candidate : known.titles) {
            if (!candidate.empty() &&
                text.compare(
                    QString::fromUtf8(candidate.data(), static_cast<qsizetype>(candidate.size())),
                    Qt::CaseInsensitive) == 0) {
                return &known;
            }
        }
    }
    return nullptr;
}

bool IsLineBreak(char c) {
    return c == '\n' || c == '\r';
}

// RFC 4180 fields, one at a time, with the line each record starts on. A
// line break is CRLF, LF or a lone CR.
class CsvReader {
public:
    CsvReader(std::string_view text, std::size_t firstLine, char delimiter)
        : text_(text)
        , delimiter_(delimiter)
        , line_(firstLine) {}

    bool atEnd() const { return position_ >= text_.size(); }
    std::size_t line() const { return line_; }

    // Reads the next field into `field` (replacing what it held); returns
    // whether another field of the same record follows.
    bool readField(std::string& field) {
        field.clear();
        readFieldText(field);
        // A delimiter that ends the text still returns true, and the next call then reads one
        // empty field: "a;" is two fields. A line break that ends the text starts no further
        // record.
        if (atEnd()) {
            return false;
        }
        // The field's text stops only at the end, a delimiter or a line break, so what is taken
        // here is one of the last two.
        const char c = text_[position_++];
        if (c == delimiter_) {
            return true;
        }
        skipLineBreak(c);
        return false;
    }

private:
    bool atLineBreak() const { return IsLineBreak(text_[position_]); }

    // After `c`, a CR or LF just taken: the LF of a CRLF too.
    void skipLineBreak(char c) {
        if (c == '\r' && !atEnd() && text_[position_] == '\n') {
            ++position_;
        }
        ++line_;
    }

    void readFieldText(std::string& field) {
        // A quote opens a quoted field only as its very first character. With a space before it
        // the field counts as unquoted, and the quote is then an error.
        if (atEnd() || text_[position_] != '"') {
            const std::size_t start = position_;
            while (!atEnd() && text_[position_] != delimiter_ && !atLineBreak()) {
                if (text_[position_] == '"') {
                    Malformed(line_, Tr("a quote inside a field that does not start with one"));
                }
                ++position_;
            }
            field.assign(text_.substr(start, position_ - start));
            return;
        }
        // An unclosed field runs on to the end of the text, so the error names the line where it
        // opened, not the last one.
        const std::size_t openedOn = line_;
        ++position_;
        for (;;) {
            if (atEnd()) {
                Malformed(openedOn, Tr("a quoted field is not closed"));
            }
            const char c = text_[position_++];
            if (c == '"') {
                // A doubled quote stands for one quote in the field: "a""b" in quotes gives a"b. A
                // single one closes the field, and only a delimiter, a line break or the end may
                // follow.
                if (!atEnd() && text_[position_] == '"') {
                    field += '"';
                    ++position_;
                    continue;
                }
                if (!atEnd() && text_[position_] != delimiter_ && !atLineBreak()) {
                    Malformed(line_, Tr("text after the closing quote of a field"));
                }
                return;
            }
            field += c;
            // A line break inside quotes belongs to the field and is kept as written. The LF of a
            // CRLF is taken in the same step, so that the pair counts as one line.
            if (IsLineBreak(c)) {
                if (c == '\r' && !atEnd() && text_[position_] == '\n') {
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
    std::size_t line_;
};

// Whether a line before the header holds nothing: spaces and delimiters.
bool IsBlankLine(std::string_view line) {
    std::string rest;
    for (const char c : line) {
        if (c != ';' && c != ',' && c != '\t') {
            rest += c;
        }
    }
    return IsAllSpaces(rest);
}

// ';', TAB or ',': the first of these the header line holds outside quotes.
char HeaderDelimiter(std::string_view text) {
    bool quoted = false;
    bool tab = false;
    bool comma = false;
    for (const char c : text) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && IsLineBreak(c)) {
            break;
        } else if (!quoted && c == ';') {
            return ';';
        } else if (!quoted) {
            tab = tab || c == '\t';
            comma = comma || c == ',';
        }
    }
    return tab ? '\t' : ',';
}

// Fails on the first line that is not valid UTF-8. A line break cannot
// fall inside a character, so some line is invalid whenever the text is.
void CheckUtf8(std::string_view text) {
    if (IsValidUtf8(text)) {
        return;
    }
    for (std::size_t line = 1; !text.empty(); ++line) {
        if (!IsValidUtf8(TakeLine(text, LineBreaks::AnyLineBreak))) {
            Malformed(line, Tr("not valid UTF-8"));
        }
    }
}

// Where the header's columns are: the name's and each key column's field.
struct Header {
    // Columns with an empty title are counted too, since the rows have fields for them.
    std::size_t fields = 0;
    std::size_t nameField = 0;
    std::vector<std::pair<std::size_t, KeyColumn>> valueFields;        // in the header's order
    std::vector<std::pair<std::size_t, std::size_t>> processingFields; // field, column
    bool spacedDelimiters = false; // spaces on both sides of every delimiter
};

// The trimmed view points into the same characters, so a start that has moved means a space was
// removed. An empty field has no space beside its delimiter and gives false.
bool StartsWithSpace(std::string_view field) {
    return !field.empty() && WithoutSpacesAround(field).data() != field.data();
}

bool EndsWithSpace(std::string_view field) {
    const std::string_view inner = WithoutSpacesAround(field);
    return !field.empty() && inner.data() + inner.size() != field.data() + field.size();
}

// A title of the report sheet's columns, kept in `header`; false for
// another.
bool ReadProcessingTitle(Header& header, std::size_t field, std::string_view title,
                         std::size_t line) {
    const std::optional<std::size_t> column = FindProcessingColumn(title);
    if (!column) {
        return false;
    }
    for (const auto& [otherField, otherColumn] : header.processingFields) {
        if (otherColumn == *column) {
            Malformed(line, Format(Tr("the column %s appears twice"),
                                   {std::string(kProcessingColumns[*column].name)}));
        }
    }
    header.processingFields.emplace_back(field, *column);
    return true;
}

Header ReadHeader(CsvReader& reader) {
    // Taken before any field is read: a line break inside a quoted title would move the reader's
    // line on.
    const std::size_t line = reader.line();
    Header header;
    std::optional<std::size_t> nameField;
    std::string field;
    bool more = true;
    bool spaced = true;
    for (std::size_t index = 0; more; ++index) {
        more = reader.readField(field);
        // The outer edges of the line do not matter: "name ; mass" counts as spaced, "name; mass"
        // does not. Empty titles are tested as well, so two delimiters in a row turn this off.
        spaced =
            spaced && (index == 0 || StartsWithSpace(field)) && (!more || EndsWithSpace(field));
        header.fields = index + 1;
        const std::string_view title = WithoutSpacesAround(field);
        if (title.empty()) {
            continue; // a spreadsheet's empty column
        }
        const KnownColumn* known = FindKnownColumn(title);
        if (known == nullptr && ReadProcessingTitle(header, index, title, line)) {
            continue;
        }
        if (known == nullptr) {
            Malformed(line, Format(Tr("the column title \"%s\" is not known; the titles known "
                                      "are %s"),
                                   {std::string(title), KnownTitles()}));
        }
        // Only used for a key column. The name has no KeyColumn and is never put in valueFields,
        // so its repetition shows in nameField instead.
        const auto sameColumn = [&](const auto& entry) { return entry.second == known->column; };
        const bool repeated = known->column ? std::any_of(header.valueFields.begin(),
                                                          header.valueFields.end(), sameColumn)
                                            : nameField.has_value();
        // Titles are compared by the column they stand for, so «масса» and «масса, г» in one
        // header are a repetition.
        if (repeated) {
            Malformed(line, Format(Tr("the column %s appears twice"),
                                   {std::string(known->titles.front())}));
        }
        if (known->column) {
            header.valueFields.emplace_back(index, *known->column);
        } else {
            nameField = index;
        }
    }
    if (!nameField) {
        Malformed(line, Format(Tr("the header has no column name (or %s)"), {"ФИО, имя"}));
    }
    if (header.valueFields.empty() && header.processingFields.empty()) {
        Malformed(line, Tr("the header has none of the columns mean_h, mean_d, mass"));
    }
    header.nameField = *nameField;
    // A lone column passes the test above without having a delimiter, hence the check on the
    // number of fields.
    header.spacedDelimiters = spaced && header.fields > 1;
    return header;
}

} // namespace

std::string_view KeyColumnName(KeyColumn column) {
    for (const KnownColumn& known : kKnownColumns) {
        // The name's entry holds no column, and an empty optional never equals a value, so it is
        // passed over.
        if (known.column == column) {
            return known.titles.front();
        }
    }
    return {};
}

SubmittedResults ReadSubmittedResults(std::string_view csvText) {
    // The mark has to go first, or it would stick to the first title and hide a "sep=" line.
    csvText = WithoutByteOrderMark(csvText);
    CheckUtf8(csvText);

    // A spreadsheet's "sep=;" line names the delimiter; blank lines may
    // come before the header.
    std::size_t line = 1;
    std::optional<char> delimiter;
    std::string_view rest = csvText;
    if (const std::string_view first = TakeLine(rest, LineBreaks::AnyLineBreak);
        first.size() == 5 && first.starts_with("sep=") &&
        std::string_view(";,\t").find(first.back()) != std::string_view::npos) {
        delimiter = first.back();
        // The line is counted only if something, its line break, followed it. The sizes must be
        // compared before csvText is moved on to the rest.
        line += csvText.size() > first.size() ? 1 : 0;
        csvText = rest;
    }
    // csvText moves on only after a line has proved blank, so when the loop breaks it still begins
    // with the header line, though rest is already past it.
    for (rest = csvText; !rest.empty();) {
        const std::size_t before = rest.size();
        const std::string_view taken = TakeLine(rest, LineBreaks::AnyLineBreak);
        if (!IsBlankLine(taken)) {
            break;
        }
        csvText = rest;
        // The last line of a file may have no line break after it.
        line += before > taken.size() ? 1 : 0;
    }
    if (csvText.empty()) {
        Malformed(line, Tr("no header line with name and mean_h, mean_d or mass"));
    }

    // A delimiter named by "sep=" overrides the guess from the header.
    CsvReader reader(csvText, line, delimiter.value_or(HeaderDelimiter(csvText)));
    const Header header = ReadHeader(reader);
    SubmittedResults results;
    for (const auto& [field, column] : header.valueFields) {
        // These lists keep the header's order, and each record's values and processing texts
        // follow the same order, so equal indexes belong together.
        results.columns.push_back(column);
    }
    for (const auto& [field, column] : header.processingFields) {
        results.processingColumns.push_back(column);
    }

    std::string field;
    while (!reader.atEnd()) {
        SubmittedRecord record;
        record.line = reader.line();
        // Sized in advance so that a short row leaves empty texts in the places it lacks and the
        // values still match the columns.
        std::vector<std::string> kept(header.valueFields.size());
        record.processing.resize(header.processingFields.size());
        bool blank = true;
        std::size_t fields = 0;
        // Inside the loop `fields` is the index of the current field; after it, the number of
        // fields read.
        for (bool more = true; more; ++fields) {
            more = reader.readField(field);
            blank = blank && IsAllSpaces(field);
            // Spaces are part of the name or value unless the header puts them around every
            // delimiter. Processing texts are trimmed in either case.
            const std::string_view text =
                header.spacedDelimiters ? WithoutSpacesAround(field) : std::string_view(field);
            if (fields == header.nameField) {
                record.name = std::string(text);
            }
            for (std::size_t i = 0; i < header.valueFields.size(); ++i) {
                if (fields == header.valueFields[i].first) {
                    kept[i] = std::string(text);
                }
            }
            for (std::size_t i = 0; i < header.processingFields.size(); ++i) {
                if (fields == header.processingFields[i].first) {
                    record.processing[i] = std::string(WithoutSpacesAround(text));
                }
            }
        }
        // This comes before the count of fields, as an empty line reads as one empty field and
        // would otherwise be reported as a short row.
        if (blank) {
            continue;
        }
        // A decimal comma in a comma-separated row shows up here: under "name,mass" the row
        // "A,12,5" has 3 fields against 2. The record is still kept, with the value taken from its
        // place, "12".
        if (fields != header.fields) {
            record.unreadable = "полей в строке: " + std::to_string(fields) +
                                ", в заголовке: " + std::to_string(header.fields);
        }
        for (const std::string& text : kept) {
            record.values.push_back(ReadSubmittedValue(text));
        }
        results.records.push_back(std::move(record));
    }
    return results;
}
