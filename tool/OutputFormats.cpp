/*
 * Turns students' readings into the text of a grid, csv or json report, appended to a string the
 * caller owns. ReportFormatter's begin() comes once before the first add() and end() once after
 * the last, since they write the csv header or grid method line and the json array's brackets. In
 * between, add() hands each student to the writer of its format. Grid and json share one table,
 * refilled for each student, and a flag that a student has been added places json's commas and
 * closing line break.
 */
#include "OutputFormats.h"

#include "CsvField.h"
#include "JsonString.h"
#include "KeyArithmetic.h"
#include "ProcessingColumns.h"
#include "ReportColumns.h"
#include "ReportMethodOption.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace {

void AppendInteger(std::string& out, std::int64_t n) {
    // The longest 64-bit value, sign included, takes 20 characters, so the conversion cannot run
    // out of room.
    char buffer[24];
    out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, n).ptr);
}

// A decimal with all its decimals, trailing zeros included.
std::string FixedText(Decimal value, std::string_view separator) {
    // 3150 units at 2 decimals with "," give "31,50"; the zero stays, unlike in ShortDecimalText.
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
               const std::optional<AnswerKey>& key, const std::optional<ReportSheet>& processing,
               std::string_view separator) {
    // The name heads its block: a roster's blocks are told apart by it.
    out += name;
    out += '\n';
    AppendTableRows(out, table);
    // The key and the processing are tested separately, so either can appear without the other,
    // unlike in the csv, where processing needs a key.
    if (key) {
        const KeyTexts texts = KeyTextsOf(*key, separator);
        out += "h среднее, мм\t" + texts.meanLength + "\n";
        out += "d среднее, мм\t" + texts.meanDiameter + "\n";
        out += "масса m, г\t" + texts.mass + "\n";
    }
    if (processing) {
        for (const ProcessingColumn& column : kProcessingColumns) {
            out += column.title;
            out += '\t' + ProcessingText(*processing, column, separator) + "\n";
        }
    }
    // The empty line that ends the block and parts it from the next name.
    out += '\n';
}

// The grid's first line with --key=full: the method the steps follow.
void WriteGridMethod(std::string& out, const ReportMethod& method, std::string_view separator) {
    out += kMethodSheetTitle;
    for (const auto& [setting, value] : MethodDescription(method, separator)) {
        out += '\t' + setting + ": " + value;
    }
    out += "\n\n";
}

// The order of columns here must match the order of fields in WriteCsv; nothing else ties a value
// to its name. Names are written without quoting, so none may hold the delimiter, a quote or a
// line break.
void WriteCsvHeader(std::string& out, bool withKey, bool withProcessing, char delimiter) {
    for (const std::string_view column : kReadingColumns) {
        out += column;
        // Compares the names' text, not their position, so the last column's name must not occur
        // earlier in the list, or a delimiter would be missing there.
        if (column != kReadingColumns.back()) {
            out += delimiter;
        }
    }
    if (withKey) {
        for (const std::string_view column : kKeyColumns) {
            out += delimiter;
            out += column;
        }
        if (withProcessing) {
            for (const ProcessingColumn& column : kProcessingColumns) {
                out += delimiter;
                out += column.name;
            }
        }
        out += delimiter;
        out += kSameReadingsColumn;
        if (withProcessing) {
            out += delimiter;
            out += kMethodColumn;
        }
    }
    out += "\r\n";
}

// A row lines up with the header only when the student has a key exactly if the header was written
// with one, and processing exactly if `method` is set. The key decides here for each student,
// while the header goes by the formatter's settings.
void WriteCsv(std::string& out, const StudentReadings& student,
              const std::optional<ReportMethod>& method, std::string_view separator,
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
            // When "," is both the decimal separator and the delimiter, a reading such as 31,5
            // comes out in quotes and remains one field.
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
        if (student.processing) {
            for (const ProcessingColumn& column : kProcessingColumns) {
                out += delimiter;
                AppendCsvField(out, ProcessingText(*student.processing, column, separator),
                               delimiter);
            }
        }
        out += delimiter;
        AppendCsvField(out, student.sameReadings, delimiter);
        if (method) {
            out += delimiter;
            AppendCsvField(out, MethodOptionText(*method), delimiter);
        }
    }
    out += "\r\n";
}

// The shortest decimal text, as json writes a number: 0.1, 2.78, 0.
std::string ShortDecimalText(Decimal value) {
    // 10 units at 2 decimals become 1 at 1, "0.1"; 278 at 2 stops at once, "2.78". Zero loses all
    // its decimals and ends as "0". The test on `decimals` protects the zeros of whole numbers, so
    // 30 stays "30".
    while (value.decimals > 0 && value.units % 10 == 0) {
        value.units /= 10;
        --value.decimals;
    }
    return FixedText(value, ".");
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
    // The table is indexed by column first, so the loops turn it round to give one json array per
    // row.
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

// The method as json: its settings as --method names them, with t and the
// instrument errors it gives.
void AppendJsonMethod(std::string& out, const ReportMethod& method) {
    // P and t both come from the one confidence setting, and the two instrument errors from the
    // method as a whole, so they cannot disagree with the settings written beside them.
    out += "{\"P\": " + ShortDecimalText(ConfidenceLevel(method.confidence));
    out += ", \"t\": " + ShortDecimalText(StudentCoefficient(method.confidence));
    out += ", \"instrument\": ";
    AppendJsonString(out, InstrumentOptionText(method));
    out += ", \"instr_h\": " + ShortDecimalText(InstrumentError(method, Instrument::Caliper));
    out += ", \"instr_d\": " + ShortDecimalText(InstrumentError(method, Instrument::Micrometer));
    out += ", \"combine\": ";
    // Any combination other than Quadrature is written as linear, and below any rounding other
    // than OneOrTwo as "1"; a new enum value would need its own branch here.
    AppendJsonString(out, method.combination == Combination::Quadrature ? "quadrature" : "linear");
    out += ", \"drho\": " + ShortDecimalText(method.densityError);
    out += ", \"rounding\": ";
    AppendJsonString(out, method.rounding == RoundingRule::OneOrTwo ? "1or2" : "1");
    out += ", \"option\": ";
    AppendJsonString(out, MethodOptionText(method));
    out += '}';
}

// The steps as json numbers, null where a zero mean leaves them undefined,
// the result line a string with the readings' separator.
void AppendJsonProcessing(std::string& out, const ReportSheet& sheet, std::string_view separator) {
    for (const ProcessingColumn& column : kProcessingColumns) {
        // Each member brings its own leading comma, so this must follow at least one member of the
        // same object.
        out += ", \"";
        out += column.name;
        out += "\": ";
        // A column without a step is the result line, the one text among the numbers.
        if (!column.step) {
            if (sheet.result) {
                AppendJsonString(out, ResultLineText(*sheet.result, separator));
            } else {
                out += "null";
            }
        } else if (const std::optional<ShownValue> figure = ShownFigure(sheet, column)) {
            // A point whatever the report's separator is, since a json number cannot hold a comma.
            out += ShownText(*figure, ".");
        } else {
            out += "null";
        }
    }
}

void WriteJson(std::string& out, const StudentReadings& student, const ReadingsTable& table,
               const std::optional<ReportMethod>& method, std::string_view separator, bool first) {
    const Readings& readings = student.readings;
    // The comma goes before each student but the first, because while writing one it is not known
    // whether another follows.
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
    // Both are needed: the steps come from the student, the method from the formatter. If either
    // is absent, the steps and the method are left out together.
    if (student.processing && method) {
        AppendJsonProcessing(out, *student.processing, separator);
        out += ", \"method\": ";
        AppendJsonMethod(out, *method);
    }
    out += ", \"cells\": ";
    // The cells are texts already built with the report's separator, so they may show "31,5" where
    // the numbers above have 31.5.
    AppendJsonCells(out, table);
    out += '}';
}

} // namespace

ReportFormatter::ReportFormatter(OutputFormat format, bool withKey,
                                 std::string_view decimalSeparator, char delimiter,
                                 std::optional<ReportMethod> processing)
    : format_(format)
    , withKey_(withKey)
    , separator_(decimalSeparator)
    , delimiter_(delimiter)
    , processing_(processing) {
    // The header column is the same for every student, so it is written once here and add() does
    // not repeat it.
    WriteHeaderColumn(table_);
}

void ReportFormatter::begin(std::string& out) const {
    // A grid without processing begins with nothing, and its first line is then the first
    // student's name.
    if (format_ == OutputFormat::Csv) {
        WriteCsvHeader(out, withKey_, processing_.has_value(), delimiter_);
    } else if (format_ == OutputFormat::Grid && processing_) {
        WriteGridMethod(out, *processing_, separator_);
    } else if (format_ == OutputFormat::Json) {
        out += '[';
    }
}

void ReportFormatter::add(std::string& out, const StudentReadings& student) {
    switch (format_) {
    case OutputFormat::Grid:
        // The lab window's own texts.
        BuildReadings(student.readings, table_, separator_);
        WriteGrid(out, student.name, table_, student.key, student.processing, separator_);
        break;
    case OutputFormat::Csv:
        WriteCsv(out, student, processing_, separator_, delimiter_);
        break;
    case OutputFormat::Json:
        BuildReadings(student.readings, table_, separator_);
        // WriteJson's last argument is true only for the first student, while the flag is still
        // unset.
        WriteJson(out, student, table_, processing_, separator_, !holdsStudents_);
        break;
    case OutputFormat::Xlsx:
        throw std::logic_error("an xlsx workbook is written by XlsxReport");
    }
    // Set after the switch, since the json writer needs the value from before this student. The
    // xlsx case throws and leaves it unchanged.
    holdsStudents_ = true;
}

void ReportFormatter::end(std::string& out) const {
    if (format_ == OutputFormat::Json) {
        // With no students the result is "[]" on one line; otherwise the bracket goes on a line of
        // its own after the last object.
        out += holdsStudents_ ? "\n]\n" : "]\n";
    }
}
