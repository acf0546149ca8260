#include "OutputFormats.h"

#include "CsvField.h"
#include "JsonString.h"
#include "KeyArithmetic.h"
#include "ReportColumns.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace {

void AppendInteger(std::string& out, std::int64_t n) {
    char buffer[24];
    out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, n).ptr);
}

// A decimal with all its decimals, trailing zeros included.
std::string FixedText(Decimal value, std::string_view separator) {
    return UnitsText(std::to_string(value.units), value.decimals, separator);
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
    AppendTableRows(out, table);
    if (key) {
        const KeyTexts texts = KeyTextsOf(*key, separator);
        out += "h среднее, мм\t" + texts.meanLength + "\n";
        out += "d среднее, мм\t" + texts.meanDiameter + "\n";
        out += "масса m, г\t" + texts.mass + "\n";
    }
    out += '\n';
}

void WriteCsvHeader(std::string& out, bool withKey, char delimiter) {
    for (const std::string_view column : kReadingColumns) {
        out += column;
        if (column != kReadingColumns.back()) {
            out += delimiter;
        }
    }
    if (withKey) {
        for (const std::string_view column : kKeyColumns) {
            out += delimiter;
            out += column;
        }
        out += delimiter;
        out += kSameReadingsColumn;
    }
    out += "\r\n";
}

void WriteCsv(std::string& out, const StudentReadings& student, std::string_view separator,
              char delimiter) {
    const Readings& readings = student.readings;
    AppendCsvField(out, student.name, delimiter);
    out += delimiter;
    AppendInteger(out, readings.nameSum);
    out += delimiter;
    AppendInteger(out, readings.baseReading);
    for (const auto* measurements : {&readings.lengths, &readings.diameters}) {
        for (const Decimal& reading : *measurements) {
            out += delimiter;
            AppendCsvField(out, ReadingText(reading, separator), delimiter);
        }
    }
    out += delimiter;
    // With the readings' separator: the grid keeps the lab window's comma,
    // but a csv read with a point would take "8,9" for text.
    AppendCsvField(out, ReadingText(kDensity, separator), delimiter);
    if (student.key) {
        const KeyTexts key = KeyTextsOf(*student.key, separator);
        for (const std::string* keyText : {&key.meanLength, &key.meanDiameter, &key.mass}) {
            out += delimiter;
            AppendCsvField(out, *keyText, delimiter);
        }
        out += delimiter;
        AppendCsvField(out, student.sameReadings, delimiter);
    }
    out += "\r\n";
}

// A reading as a JSON number: its exact digits, trailing zeros dropped, as
// the lab window writes it.
void AppendJsonReading(std::string& out, Decimal reading) {
    out += ReadingText(reading, ".");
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
    out += ", \"cells\": ";
    AppendJsonCells(out, table);
    out += '}';
}

} // namespace

ReportFormatter::ReportFormatter(OutputFormat format, bool withKey,
                                 std::string_view decimalSeparator, char delimiter)
    : format_(format)
    , withKey_(withKey)
    , separator_(decimalSeparator)
    , delimiter_(delimiter) {
    WriteHeaderColumn(table_);
}

void ReportFormatter::begin(std::string& out) const {
    if (format_ == OutputFormat::Csv) {
        WriteCsvHeader(out, withKey_, delimiter_);
    } else if (format_ == OutputFormat::Json) {
        out += '[';
    }
}

void ReportFormatter::add(std::string& out, const StudentReadings& student) {
    switch (format_) {
    case OutputFormat::Grid:
        // The lab window's own texts.
        BuildReadings(student.readings, table_, separator_);
        WriteGrid(out, student.name, table_, student.key, separator_);
        break;
    case OutputFormat::Csv:
        WriteCsv(out, student, separator_, delimiter_);
        break;
    case OutputFormat::Json:
        BuildReadings(student.readings, table_, separator_);
        WriteJson(out, student, table_, !holdsStudents_);
        break;
    case OutputFormat::Xlsx:
        throw std::logic_error("an xlsx workbook is written by XlsxReport");
    }
    holdsStudents_ = true;
}

void ReportFormatter::end(std::string& out) const {
    if (format_ == OutputFormat::Json) {
        out += holdsStudents_ ? "\n]\n" : "]\n";
    }
}
