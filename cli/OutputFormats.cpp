/*
 * Turns students' readings into report text as a tab-separated grid, CSV or JSON, appended to a
 * string the caller owns. ReportFormatter is called as Begin, then Add for each student, then End;
 * Add sets holdsStudents_, which places the commas between JSON objects and picks the closing
 * bracket's form. Grid and JSON refill one shared table_ for each student, whose header column is
 * written once in the constructor. CSV bypasses that table: CsvRecords writes the name and S
 * afresh and copies the rest of the record from a small cache.
 */
#include "OutputFormats.h"

#include "CsvField.h"
#include "KeyArithmetic.h"
#include "NumberText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

// The longest int64_t takes 20 characters, so to_chars always fits in the 24 bytes and its error
// code needs no check.
void AppendInteger(std::string& out, std::int64_t n) {
    char buffer[24];
    out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, n).ptr);
}

// A decimal with all its decimals, trailing zeros included.
std::string FixedText(Decimal value, std::string_view separator) {
    return UnitsText(IntegerText(value.units), value.decimals, separator);
}

struct KeyTexts {
    std::string meanLength, meanDiameter, mass;
};

KeyTexts KeyTextsOf(const AnswerKey& key, std::string_view separator) {
    return {FixedText(key.meanLength, separator), FixedText(key.meanDiameter, separator),
            FixedText(key.mass, separator)};
}

void WriteGrid(std::string& out, std::string_view name, const ReadingsTable& table,
               const std::optional<AnswerKey>& key, std::string_view separator) {
    // The name heads its block: a roster's blocks are told apart by it.
    out += name;
    out += '\n';
    // The table is indexed by column first, while the text goes row by row, hence the swapped
    // indices below.
    for (int row = 0; row < kReadingsRows; ++row) {
        for (int column = 0; column < kReadingsColumns; ++column) {
            if (column > 0) {
                out += '\t';
            }
            out += table[column][row];
        }
        out += '\n';
    }
    // One tab between label and value lines the key up with the grid's first two columns.
    if (key) {
        const KeyTexts texts = KeyTextsOf(*key, separator);
        out += "h среднее, мм\t" + texts.meanLength + "\n";
        out += "d среднее, мм\t" + texts.meanDiameter + "\n";
        out += "масса m, г\t" + texts.mass + "\n";
    }
    out += '\n';
}

// The names must keep the order in which CsvRecords writes its fields. The five h and five d names
// are fixed text, so a change to kMeasurements needs one here too. The key's columns follow
// withKey, but a record's key fields follow student.key, so the two must agree for header and
// records to match.
void WriteCsvHeader(std::string& out, bool withKey) {
    out += "name,S,a,h1,h2,h3,h4,h5,d1,d2,d3,d4,d5,density";
    out += withKey ? ",mean_h,mean_d,mass\r\n" : "\r\n";
}

constexpr std::size_t kMaxIntegerSize = 20; // an int64_t's, with its sign

} // namespace

// CSV records, one per student. What follows S in a record (a, the readings,
// the density and the key) depends on the readings alone, which a class
// shares widely: they differ only with a. So that part is written once for
// each set of readings and kept, in a slot picked by a, and a record is its
// name, S and a copy of it.
//
// A reading is digits and the separator, so the separator is escaped once
// for all (a quote doubled), and a reading needs quotes only when the
// separator does and the reading has a fraction.
class CsvRecords {
public:
    explicit CsvRecords(std::string_view separator)
        : separator_(separator)
        , quoteFractions_(NeedsCsvQuotes(separator))
        , texts_(CsvEscaped(separator))
        , density_(CsvField(ReadingText(kDensity, ","))) {}

    void Append(std::string& out, const StudentReadings& student) {
        const std::size_t room = MaxCsvFieldSize(student.name.size()) + 1 + kMaxIntegerSize;
        // WriteCsvField and to_chars write through a bare pointer, so the worst case for name,
        // comma and S is reserved first. The buffer only grows and is reused for each student; its
        // address is taken after the resize, which may move it.
        if (buffer_.size() < room) {
            buffer_.resize(room);
        }
        char* const start = buffer_.data();
        char* end = WriteCsvField(start, student.name);
        *end++ = ',';
        end = std::to_chars(end, end + kMaxIntegerSize, student.readings.nameSum).ptr;
        out.append(start, static_cast<std::size_t>(end - start));
        out += TailOf(student);
    }

private:
    struct Tail {
        // Empty until the slot is first filled, which TailOf takes as a miss.
        std::optional<Readings> readings; // those the text was written for, S aside
        std::optional<AnswerKey> key;
        std::string text;
    };

    static constexpr std::size_t kTails = 256;

    // S is left out on purpose: Append writes it from the student itself, so students with
    // different sums can share one tail.
    static bool SameReadings(const Readings& a, const Readings& b) {
        return a.baseReading == b.baseReading && a.lengths == b.lengths &&
               a.diameters == b.diameters;
    }

    const std::string& TailOf(const StudentReadings& student) {
        const Readings& readings = student.readings;
        // The cast keeps the index in range for a negative a: -1 becomes 2^64 - 1 and lands in
        // slot 255. Values 256 apart, such as 5 and 261, share slot 5 and replace each other's
        // text, which costs time but not correctness, since the full readings are compared next.
        Tail& tail = tails_[static_cast<std::uint64_t>(readings.baseReading) % kTails];
        // The key is compared too, because its texts are part of the stored tail.
        if (!tail.readings || !SameReadings(*tail.readings, readings) || tail.key != student.key)
            [[unlikely]] {
            tail.readings = readings;
            tail.key = student.key;
            tail.text = TailText(student);
        }
        return tail.text;
    }

    std::string TailText(const StudentReadings& student) {
        // Upper bound for everything up to the density: a comma and a, then for each reading a
        // comma and the 3 + MaxSize() bytes WriteQuotedReading asks for, then a comma and the
        // density. The writes below don't check for room, so a new field must be counted here.
        std::string text(1 + kMaxIntegerSize + 2 * kMeasurements * (4 + texts_.MaxSize()) + 1 +
                             density_.size() + 2,
                         '\0');
        char* const start = text.data();
        char* end = start;
        const Readings& readings = student.readings;
        *end++ = ',';
        end = std::to_chars(end, end + kMaxIntegerSize, readings.baseReading).ptr;
        if (quoteFractions_) {
            for (const auto* measurements : {&readings.lengths, &readings.diameters}) {
                for (const Decimal& reading : *measurements) {
                    *end++ = ',';
                    end = WriteQuotedReading(end, reading);
                }
            }
        } else {
            end = texts_.WriteEach(readings.lengths, ',', end);
            end = texts_.WriteEach(readings.diameters, ',', end);
        }
        *end++ = ',';
        end = std::copy(density_.begin(), density_.end(), end);
        // Cuts off the unused room before the key is appended, as the key's texts are not in the
        // estimate above.
        text.resize(static_cast<std::size_t>(end - start));
        if (student.key) {
            // Uses the separator as given, not the escaped one in texts_: AppendCsvField does its
            // own escaping, and quotes would otherwise be doubled twice.
            const KeyTexts key = KeyTextsOf(*student.key, separator_);
            for (const std::string* keyText : {&key.meanLength, &key.meanDiameter, &key.mass}) {
                text += ',';
                AppendCsvField(text, *keyText);
            }
        }
        text += "\r\n";
        return text;
    }

private:
    // Doubles quotes without adding the enclosing ones; those are decided for each reading in
    // WriteQuotedReading.
    static std::string CsvEscaped(std::string_view text) {
        std::string escaped;
        for (const char c : text) {
            escaped += c == '"' ? "\"\"" : std::string(1, c);
        }
        return escaped;
    }

    static std::string CsvField(std::string_view text) {
        std::string field;
        AppendCsvField(field, text);
        return field;
    }

    // Room for 3 + MaxSize() bytes.
    char* WriteQuotedReading(char* out, Decimal reading) {
        char* const text = out + 1; // room for the opening quote
        char* const end = texts_.Write(reading, text);
        // With a comma as separator, 12,5 gets its quotes around the text already in place, while
        // a whole 12 needs none and is moved back one byte over the unused gap. That overlapping
        // copy is well defined because it runs towards the front.
        if (NeedsCsvQuotes(std::string_view(text, static_cast<std::size_t>(end - text)))) {
            *out = '"';
            *end = '"';
            return end + 1;
        }
        return std::copy(text, end, out);
    }

    std::string separator_;
    bool quoteFractions_;
    ReadingTextWriter texts_;
    std::string density_;
    std::string buffer_;
    std::vector<Tail> tails_ = std::vector<Tail>(kTails);
};

namespace {

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
                out += escape;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

// A reading as a JSON number: its exact digits, trailing zeros dropped, as
// the lab window writes it below 15 significant digits.
void AppendJsonReading(std::string& out, Decimal reading) {
    if (reading.units < kExactReadingUnits) {
        out += ReadingText(reading, ".");
        return;
    }
    std::string text = FixedText(reading, ".");
    // Only zeros after the point may go: 12.500 becomes 12.5, and 12.000 becomes "12." and then
    // 12. Without this check, a whole 1200 would shrink to 12.
    if (reading.decimals > 0) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    out += text;
}

void AppendJsonReadings(std::string& out, const std::array<Decimal, kMeasurements>& readings) {
    out += '[';
    for (std::size_t i = 0; i < readings.size(); ++i) {
        if (i > 0) {
            out += ", ";
        }
        AppendJsonReading(out, readings[i]);
    }
    out += ']';
}

// The table's texts row by row, as the lab window shows them.
void AppendJsonCells(std::string& out, const ReadingsTable& table) {
    out += '[';
    for (int row = 0; row < kReadingsRows; ++row) {
        out += row > 0 ? ", [" : "[";
        for (int column = 0; column < kReadingsColumns; ++column) {
            if (column > 0) {
                out += ", ";
            }
            AppendJsonString(out, table[column][row]);
        }
        out += ']';
    }
    out += ']';
}

void WriteJson(std::string& out, const StudentReadings& student, const ReadingsTable& table,
               bool first) {
    const Readings& readings = student.readings;
    // The comma comes before each object but the first, so the last needs no special treatment.
    out += first ? "\n  {" : ",\n  {";
    out += "\"name\": ";
    AppendJsonString(out, student.name);
    out += ", \"S\": ";
    AppendInteger(out, readings.nameSum);
    out += ", \"a\": ";
    AppendInteger(out, readings.baseReading);
    out += ", \"lengths\": ";
    AppendJsonReadings(out, readings.lengths);
    out += ", \"diameters\": ";
    AppendJsonReadings(out, readings.diameters);
    out += ", \"density\": ";
    AppendJsonReading(out, kDensity);
    if (student.key) {
        // With all their decimals, as the key is written everywhere.
        const KeyTexts key = KeyTextsOf(*student.key, ".");
        out += ", \"mean_h\": " + key.meanLength;
        out += ", \"mean_d\": " + key.meanDiameter;
        out += ", \"mass\": " + key.mass;
    }
    // The cells are strings, not numbers, as they carry the report's own decimal separator; the
    // numeric fields above always use a point.
    out += ", \"cells\": ";
    AppendJsonCells(out, table);
    out += '}';
}

} // namespace

// Defined here because destroying csvRecords_ needs the complete CsvRecords type, which this file
// defines.
ReportFormatter::~ReportFormatter() = default;

ReportFormatter::ReportFormatter(OutputFormat format, bool withKey,
                                 std::string_view decimalSeparator)
    : format_(format)
    , withKey_(withKey)
    , separator_(decimalSeparator)
    , csvRecords_(std::make_unique<CsvRecords>(decimalSeparator)) {
    // Written once, so BuildReadings must leave this column alone when Add refills the table.
    WriteHeaderColumn(table_);
}

void ReportFormatter::Begin(std::string& out) const {
    if (format_ == OutputFormat::Csv) {
        WriteCsvHeader(out, withKey_);
    } else if (format_ == OutputFormat::Json) {
        out += '[';
    }
}

void ReportFormatter::Add(std::string& out, const StudentReadings& student) {
    switch (format_) {
    case OutputFormat::Grid:
        // The lab window's own texts.
        BuildReadings(student.readings, table_, separator_);
        WriteGrid(out, student.name, table_, student.key, separator_);
        break;
    case OutputFormat::Csv:
        csvRecords_->Append(out, student);
        break;
    case OutputFormat::Json:
        BuildReadings(student.readings, table_, separator_);
        WriteJson(out, student, table_, !holdsStudents_);
        break;
    case OutputFormat::Xlsx:
        throw std::logic_error("an xlsx workbook is written by XlsxReport");
    }
    // Set after the student is written, since WriteJson has just used the old value to tell
    // whether it is the first.
    holdsStudents_ = true;
}

// With no students the output is "[]" on one line. Begin, Add and End never clear holdsStudents_,
// so one formatter serves one report: a second JSON array from it would start with a comma.
void ReportFormatter::End(std::string& out) const {
    if (format_ == OutputFormat::Json) {
        out += holdsStudents_ ? "\n]\n" : "]\n";
    }
}
