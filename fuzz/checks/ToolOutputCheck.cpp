/*
 * Checks that a report has the layout its options call for, without judging the readings in it.
 * CheckReportShape picks a checker by output format, and the outcome is empty for a good report or
 * the first mismatch as a message. The text formats take `names` in report order and match them by
 * position. The grid and CSV checks work out the expected size from the constants below plus the
 * parts that withKey and processing add, so a change to the report's layout has to be made here
 * too.
 */
#include "ToolOutputCheck.h"

#include "CsvRecords.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QString>
#include <algorithm>
#include <regex>

namespace {

// Also the number of cells in each row of the JSON table.
constexpr std::size_t kGridCells = 6;
constexpr std::size_t kKeyLines = 3;
constexpr std::size_t kCsvFields = 14;
// mean_h, mean_d, mass and same_readings.
constexpr std::size_t kCsvKeyFields = 4;
// With --key=full: the report sheet's steps, the result line, and the
// method after same_readings; in the grid a line each.
constexpr std::size_t kProcessingFields = 15;
// One fewer than the CSV fields, because the grid gives the method once at its head and not in
// every block.
constexpr std::size_t kProcessingLines = 14;

// Gives one part more than there are delimiters: "a\t\tb" makes three parts, the middle one empty,
// and an empty text makes one empty part. The parts are views into `text`, so its bytes must
// outlive them.
std::vector<std::string_view> Split(std::string_view text, char delimiter) {
    std::vector<std::string_view> parts;
    while (true) {
        const auto end = text.find(delimiter);
        parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(end + 1);
    }
}

// Takes off the method heading if there is one, cuts the rest into lines and finds each line's
// role from its index modulo the block length. This relies on every block having the same number
// of lines, so the total is checked before any single line.
Problem CheckGrid(std::string_view report, bool withKey, bool processing,
                  const std::vector<std::string>& names) {
    // The method heads a full key's grid, with an empty line after it.
    if (processing) {
        // The heading is checked before the names, so it is required even when there are none. The
        // first empty line ends it, and what follows must start with the first name.
        const std::size_t end = report.find("\n\n");
        if (!report.starts_with("Метод\t") || end == std::string_view::npos) {
            return "the full key's grid does not start with the method";
        }
        report.remove_prefix(end + 2);
    }
    if (names.empty()) {
        return report.empty() ? Problem() : Problem("grid output for no names");
    }
    if (!report.ends_with('\n')) {
        return "grid output does not end with a newline";
    }
    // Only the very last newline goes. The one before it then leaves an empty last part, which is
    // the empty line closing the last block.
    report.remove_suffix(1);
    const std::vector<std::string_view> lines = Split(report, '\n');
    // The name, the table's four rows, the key's lines, an empty line.
    const std::size_t blockLines =
        1 + 4 + (withKey ? kKeyLines : 0) + (processing ? kProcessingLines : 0) + 1;
    // A block has 6 lines without the key, 9 with it and 23 with key and processing, so two names
    // with the key need 18 lines.
    if (lines.size() != names.size() * blockLines) {
        return "grid output has " + std::to_string(lines.size()) + " lines for " +
               std::to_string(names.size()) + " names";
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t lineInBlock = i % blockLines;
        // The name line is compared whole and never split, so a tab inside a name does not upset
        // the cell count.
        if (lineInBlock == 0) {
            if (lines[i] != names[i / blockLines]) {
                return "grid block " + std::to_string(i / blockLines + 1) +
                       " does not start with its name";
            }
            continue;
        }
        const std::size_t cells = Split(lines[i], '\t').size();
        const std::size_t expected = lineInBlock < 5                ? kGridCells
                                     : lineInBlock < blockLines - 1 ? 2
                                                                    : 1;
        if (cells != expected || (lineInBlock == blockLines - 1 && !lines[i].empty())) {
            return "grid line " + std::to_string(i + 1) + " has " + std::to_string(cells) +
                   " cells, expected " + std::to_string(expected) + ": '" + std::string(lines[i]) +
                   "'";
        }
    }
    return std::nullopt;
}

// A name as the csv holds it: after a "'" when a spreadsheet would take it
// for a formula (its first character =, +, -, @, TAB or CR), unless it is
// a plain number.
std::string CsvName(const std::string& name) {
    // The whole name has to match: "+7" and "-5,2" stay as they are, while "-5x" and "=1" get the
    // apostrophe. Being static, the expression is compiled once and not for every record.
    static const std::regex plainNumber("[+-]?[0-9]+([.,][0-9]+)?");
    const bool formula =
        !name.empty() && std::string_view("=+-@\t\r").find(name[0]) != std::string_view::npos;
    return formula && !std::regex_match(name, plainNumber) ? "'" + name : name;
}

// Parses the report back into records with ParseCsv, so quoted delimiters and line ends in a name
// do not disturb the counts, then checks each record's width and first field.
Problem CheckCsv(std::string_view report, bool withKey, bool processing, char delimiter,
                 const std::vector<std::string>& names) {
    const auto records = ParseCsv(report, delimiter);
    if (!records) {
        return "CSV output is not RFC 4180";
    }
    // The extra record is the header, which is why record i belongs to names[i - 1] below.
    if (records->size() != names.size() + 1) {
        return "CSV output has " + std::to_string(records->size()) + " records for " +
               std::to_string(names.size()) + " names";
    }
    // 14 fields without the key, 18 with it and 33 with key and processing; the header must be as
    // wide as the rest.
    const std::size_t fields =
        kCsvFields + (withKey ? kCsvKeyFields : 0) + (processing ? kProcessingFields : 0);
    for (std::size_t i = 0; i < records->size(); ++i) {
        const CsvRecord& record = (*records)[i];
        if (record.size() != fields) {
            return "CSV record " + std::to_string(i + 1) + " has " + std::to_string(record.size()) +
                   " fields, expected " + std::to_string(fields);
        }
        const std::string expectedFirst = i == 0 ? std::string("name") : CsvName(names[i - 1]);
        if (record[0] != expectedFirst) {
            return "CSV record " + std::to_string(i + 1) + " starts with '" + record[0] +
                   "', expected '" + expectedFirst + "'";
        }
    }
    return std::nullopt;
}

// Removes every leading mark and not just one, so both sides end up alike however many the parser
// dropped.
QString WithoutLeadingByteOrderMark(QString text) {
    while (text.startsWith(QChar(0xFEFF))) {
        text.remove(0, 1);
    }
    return text;
}

// Parses the report with Qt and checks the objects in order against the names. A missing or
// mistyped member needs no separate test: Qt turns it into an undefined value or an empty array,
// which then fails the type or size checks.
Problem CheckJson(std::string_view report, bool withKey, bool processing,
                  const std::vector<std::string>& names) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray(report.data(), static_cast<qsizetype>(report.size())), &error);
    if (error.error != QJsonParseError::NoError) {
        return "JSON output does not parse: " + error.errorString().toStdString() + " at " +
               std::to_string(error.offset);
    }
    if (!document.isArray() || document.array().size() != static_cast<qsizetype>(names.size())) {
        return "JSON output is not an array of one object per name";
    }
    const QJsonArray students = document.array();
    for (qsizetype i = 0; i < students.size(); ++i) {
        const QJsonObject student = students[i].toObject();
        const std::string& name = names[static_cast<std::size_t>(i)];
        // Qt's JSON parser drops a byte order mark at the start of a string
        // that has no escape in it, and keeps it otherwise, so a leading one
        // is left out on both sides; the csv check compares every byte.
        if (WithoutLeadingByteOrderMark(student["name"].toString()) !=
            WithoutLeadingByteOrderMark(
                QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())))) {
            return "JSON object " + std::to_string(i + 1) + " has the wrong name";
        }
        // True for an array of exactly five numbers; a value that is no array converts to an empty
        // one and fails on size.
        const auto numbers = [](const QJsonValue& value) {
            const QJsonArray array = value.toArray();
            return array.size() == 5 &&
                   std::all_of(array.begin(), array.end(),
                               [](const QJsonValue& number) { return number.isDouble(); });
        };
        if (!student["S"].isDouble() || !student["a"].isDouble() || !numbers(student["lengths"]) ||
            !numbers(student["diameters"]) || !student["density"].isDouble()) {
            return "JSON object " + std::to_string(i + 1) + " lacks a reading";
        }
        const QJsonArray cells = student["cells"].toArray();
        const bool fourRowsOfSix =
            cells.size() == 4 && std::all_of(cells.begin(), cells.end(), [](const QJsonValue& row) {
                const QJsonArray texts = row.toArray();
                return texts.size() == static_cast<qsizetype>(kGridCells) &&
                       std::all_of(texts.begin(), texts.end(),
                                   [](const QJsonValue& text) { return text.isString(); });
            });
        if (!fourRowsOfSix) {
            return "JSON object " + std::to_string(i + 1) + " lacks the table's cells";
        }
        // Compared with withKey for inequality, so the check works both ways: a number missing
        // when the key was asked for fails, and so does one present when it was not.
        if (student["mass"].isDouble() != withKey || student["mean_h"].isDouble() != withKey ||
            student["mean_d"].isDouble() != withKey) {
            return "JSON object " + std::to_string(i + 1) + (withKey ? " lacks" : " has") +
                   " the answer key";
        }
        // The result may be of any JSON type, so only its presence is tested, while the method has
        // to be an object.
        if (student["method"].isObject() != processing ||
            student.contains("result") != processing) {
            return "JSON object " + std::to_string(i + 1) + (processing ? " lacks" : " has") +
                   " the processing";
        }
    }
    return std::nullopt;
}

} // namespace

Problem CheckReportShape(std::string_view report, const CommandLine& commandLine,
                         const std::vector<std::string>& names) {
    switch (commandLine.format) {
    case OutputFormat::Grid:
        return CheckGrid(report, commandLine.answerKey, commandLine.processing, names);
    case OutputFormat::Csv:
        return CheckCsv(report, commandLine.answerKey, commandLine.processing,
                        commandLine.delimiter, names);
    case OutputFormat::Json:
        return CheckJson(report, commandLine.answerKey, commandLine.processing, names);
    // Only the four bytes of a zip entry's header are compared.
    case OutputFormat::Xlsx:
        // A zip archive; what it holds is read back by the tool's tests.
        return report.starts_with("PK\x03\x04") ? Problem()
                                                : Problem("xlsx output is no zip archive");
    }
    // Reached only when the format is none of the values handled above.
    return "unknown output format";
}
