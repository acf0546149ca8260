// --check=FILE --format=xlsx as a teacher opens the workbook (openpyxl): the
// grades on the sheet «Проверка» under Russian titles, each verdict as a
// word on a fill of its own, what was submitted as the text written, what
// was expected as a number showing its decimals; and the check's csv with
// the delimiter asked for.
#include "ReadXlsx.h"
#include "ResultCheck.h"
#include "RunProcess.h"
#include "ScratchFolder.h"

#include <QJsonArray>
#include <QString>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The columns in the file's order, not the key's; values with their units,
// with a decimal point, left empty, no number; names a spreadsheet would
// take for a formula or an escape. Петров and Сидорова, Иванов and Смирнова
// share their readings.
const std::string kClass = "ФИО;Масса;Среднее h;Среднее d\r\n"
                           "Иванов Иван;173,52 г;29,46 мм;29,028 мм\r\n"
                           "Смирнова Мария;173.52;29.46;29.028\r\n"
                           "Семёнов Алексей;304,12;35,46;35,028\r\n"
                           "Попов Дмитрий;156;28;28,03\r\n"
                           "Морозов Павел;;30,46;30,028\r\n"
                           "Васильева Елена;abc;37,46;37,028\r\n"
                           "Петров Николай;211,71;31,46;31,028\r\n"
                           "Сидорова Анна;211,74;31,46;31,03\r\n"
                           "=1+2;1;2;3\r\n"
                           "_x0041_;1;2;3\r\n";

// The order follows the header of kClass, where the mass comes before the means. After the name
// and the verdict, value i takes columns 2 + 2i (submitted) and 3 + 2i (expected), and the note is
// last. Reordering the columns of kClass means reordering these titles and the column numbers in
// expectedRows.
const std::vector<std::string> kTitles = {"Фамилия и имя",
                                          "Оценка",
                                          "Масса, г: сдано",
                                          "Масса, г: ожидалось",
                                          "Среднее h, мм: сдано",
                                          "Среднее h, мм: ожидалось",
                                          "Среднее d, мм: сдано",
                                          "Среднее d, мм: ожидалось",
                                          "Примечание"};

// Keyed by what VerdictToken returns. A token with no entry makes at() throw, and the size of the
// map is the number of verdicts that kClass has to produce.
const std::map<std::string, std::string> kWords = {{"right", "верно"},
                                                   {"variant", "вариант имени"},
                                                   {"imprecise", "неточно"},
                                                   {"wrong", "неверно"},
                                                   {"unreadable", "не прочитано"}};

// Expected values may be written with a decimal comma, while QString::number writes a point:
// "173,52" becomes "173.52" before the two are compared.
std::string WithPoint(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

// Counts UTF-16 units, so a Cyrillic letter is 1 here, where its UTF-8 std::string would count 2
// and the column widths would be judged against doubled lengths.
std::size_t Characters(const QString& text) {
    return static_cast<std::size_t>(text.size());
}

class CheckWorkbook : public ScratchFolderTest {
protected:
    // Leaves a valid results file in place for the terminal test, which starts the tool without
    // going through check().
    void SetUp() override {
        results_ = folder_ / "class.csv";
        std::ofstream(results_, std::ios::binary) << kClass;
    }

    // Replaces the results file on each call and puts --check before the other arguments. Because
    // the same file is reused, a run that writes no output leaves exactly one entry in the folder,
    // which the refusal test counts.
    ProcessResult check(std::vector<std::string> arguments, const std::string& file) {
        std::ofstream(results_, std::ios::binary) << file;
        arguments.insert(arguments.begin(), "--check=" + results_.string());
        return RunProcess(READINGS_TOOL, arguments);
    }

    fs::path results_;
};

TEST_F(CheckWorkbook, TheGradesForATeacher) {
    const fs::path workbook = folder_ / "grades.xlsx";
    const ProcessResult result = check({"--format=xlsx", "--output=" + workbook.string()}, kClass);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
    // The workbook is judged by what is read back from it, against the records that
    // GradeSubmittedResults gives for the same text. Sheet row 0 is the header, so record n is in
    // row n + 1.
    const QJsonObject read = ReadBackWorkbook(workbook);
    EXPECT_EQ(read["sheets"].toInt(), 1);
    EXPECT_EQ(read["title"].toString(), "Проверка");
    EXPECT_EQ(read["freeze"].toString(), "A2");
    const QJsonArray rows = read["rows"].toArray();
    const GradedClass graded = GradeSubmittedResults(kClass);
    ASSERT_EQ(rows.size(), static_cast<qsizetype>(graded.records.size() + 1));

    const QJsonArray header = rows[0].toArray();
    ASSERT_EQ(header.size(), static_cast<qsizetype>(kTitles.size()));
    // Collects the longest text of each column, beginning with its title, for the check of the
    // column widths at the end.
    std::vector<std::size_t> widest;
    for (std::size_t column = 0; column < kTitles.size(); ++column) {
        const QJsonObject cell = header[static_cast<qsizetype>(column)].toObject();
        EXPECT_EQ(cell["value"].toString().toStdString(), kTitles[column]);
        EXPECT_TRUE(cell["bold"].toBool()) << kTitles[column];
        widest.push_back(Characters(cell["value"].toString()));
    }

    std::map<std::string, std::set<QString>> fillsOfVerdict;
    for (std::size_t row = 1; row < static_cast<std::size_t>(rows.size()); ++row) {
        const GradedRecord& record = graded.records[row - 1];
        const QJsonArray cells = rows[static_cast<qsizetype>(row)].toArray();
        ASSERT_EQ(cells.size(), static_cast<qsizetype>(kTitles.size())) << record.name;
        const auto cell = [&](std::size_t column) {
            return cells[static_cast<qsizetype>(column)].toObject();
        };
        // Every text as written, "=1+2" and "_x0041_" too; an empty one
        // leaves the cell empty.
        const auto expectText = [&](std::size_t column, const std::string& text) {
            const QJsonObject written = cell(column);
            if (text.empty()) {
                EXPECT_TRUE(written["value"].isNull()) << record.name << ", " << kTitles[column];
                return;
            }
            // The type tells a string from a formula: a name such as "=1+2" stored as a formula
            // would not be read back as "s", even if its text looked the same.
            EXPECT_EQ(written["type"].toString(), "s") << record.name << ", " << kTitles[column];
            EXPECT_EQ(written["value"].toString().toStdString(), text) << kTitles[column];
            widest[column] = std::max(widest[column], Characters(written["value"].toString()));
        };
        expectText(0, record.name);
        const std::string token(VerdictToken(record.verdict));
        expectText(1, kWords.at(token));
        EXPECT_FALSE(cell(1)["fill"].isNull()) << record.name;
        fillsOfVerdict[token].insert(cell(1)["fill"].toString());
        // Value 0 is in columns 2 and 3, value 1 in 4 and 5, value 2 in 6 and 7.
        for (std::size_t i = 0; i < record.values.size(); ++i) {
            expectText(2 + 2 * i, record.values[i].submitted);
            // A number shows just the expected text, in the spreadsheet's
            // decimal mark.
            const std::size_t column = 3 + 2 * i;
            const std::string& expected = record.values[i].expected;
            // An expected value may also be text or empty, and is then compared as such. This
            // branch alone would accept a workbook without a single number, so expectedRows below
            // fixes which cells have to be numbers.
            if (cell(column)["type"].toString() != "n") {
                expectText(column, expected);
                continue;
            }
            const std::string format = cell(column)["format"].toString().toStdString();
            // The decimals are the length of the format less the "0." in front: "0.000" has 5
            // characters and so 3 decimals. The next check rebuilds the format from that count,
            // which rejects any other pattern: "General" would give 5 decimals and fail against
            // "0.00000".
            const int decimals = format == "0" ? 0 : static_cast<int>(format.size()) - 2;
            EXPECT_EQ(format, decimals == 0 ? "0" : "0." + std::string(decimals, '0'));
            // Prints the number with as many decimals as the cell shows. A stored 173.52 under
            // "0.00" gives "173.52", which must equal the expected "173,52" once its comma is a
            // point; a lost trailing zero would show up here too.
            EXPECT_EQ(
                QString::number(cell(column)["value"].toDouble(), 'f', decimals).toStdString(),
                WithPoint(expected))
                << record.name << ", " << kTitles[column];
            // The size in bytes serves as a count of characters here, since a number's digits and
            // decimal mark are ASCII.
            widest[column] = std::max(widest[column], expected.size());
        }
        expectText(kTitles.size() - 1, record.note);
    }

    // One fill for each verdict, and five fills for the five.
    std::set<QString> fills;
    // Merging the sets shows whether two verdicts share a fill: five verdicts with one colour in
    // common would leave only 4. The count of verdicts also requires that kClass keeps a student
    // for each of the five.
    for (const auto& [token, fillsOfOne] : fillsOfVerdict) {
        EXPECT_EQ(fillsOfOne.size(), 1u) << token;
        fills.insert(fillsOfOne.begin(), fillsOfOne.end());
    }
    EXPECT_EQ(fillsOfVerdict.size(), kWords.size());
    EXPECT_EQ(fills.size(), kWords.size());

    // The rows of the five verdicts, with the values that must be numbers
    // and the one that must stay text.
    struct Row {
        // An index into the rows of the sheet, where 0 is the header, so 1 is the first student.
        std::size_t row;
        const char* verdict;
        std::vector<std::pair<std::size_t, const char*>> numbers; // column, format
    };
    // Row 4 shows that the format follows the expected text and not the column: the mean h has one
    // decimal there and two in row 1. Row 5 submitted no mass, and its expected mass is a number
    // all the same. An empty list means that only the verdict is checked here.
    const Row expectedRows[] = {
        {1, "верно", {{3, "0.00"}, {5, "0.00"}, {7, "0.000"}}},
        {2, "верно", {{3, "0.00"}, {5, "0.00"}, {7, "0.000"}}},
        {3, "вариант имени", {}},
        {4, "неточно", {{3, "0"}, {5, "0.0"}, {7, "0.00"}}},
        {5, "неверно", {{3, "0.00"}}},
        {6, "не прочитано", {}},
        {7, "верно", {{3, "0.00"}, {5, "0.00"}, {7, "0.000"}}},
    };
    for (const Row& expected : expectedRows) {
        const QJsonArray cells = rows[static_cast<qsizetype>(expected.row)].toArray();
        EXPECT_EQ(cells[1]["value"].toString().toStdString(), expected.verdict) << expected.row;
        for (const auto& [column, format] : expected.numbers) {
            EXPECT_EQ(cells[static_cast<qsizetype>(column)]["type"].toString(), "n")
                << expected.row << ", " << kTitles[column];
            EXPECT_EQ(cells[static_cast<qsizetype>(column)]["format"].toString().toStdString(),
                      format)
                << expected.row << ", " << kTitles[column];
        }
    }

    const QJsonObject widths = read["widths"].toObject();
    for (std::size_t column = 0; column < kTitles.size(); ++column) {
        // The widths are keyed by column letter. Adding the index to 'A' works for columns A to Z,
        // which covers the nine used here.
        const double width = widths[QString(QChar('A' + static_cast<int>(column)))].toDouble();
        // The lower bound keeps the longest text visible, and the upper one catches a width
        // counted in UTF-8 bytes with generous padding or left at some huge value. The longest
        // name has 15 characters, so column A must be from 15 to 32 wide.
        EXPECT_GE(width, static_cast<double>(widest[column])) << kTitles[column];
        EXPECT_LE(width, 2.0 * static_cast<double>(widest[column]) + 2) << kTitles[column];
    }

    // The same workbook through standard output.
    const ProcessResult piped = check({"--format=xlsx"}, kClass);
    ASSERT_EQ(piped.exitCode, 0) << piped.err;
    const fs::path fromPipe = folder_ / "piped.xlsx";
    std::ofstream(fromPipe, std::ios::binary) << piped.out;
    // Compares the contents as read back and not the bytes of the two files, which need not be
    // equal for equal workbooks.
    EXPECT_EQ(ReadBackWorkbook(fromPipe), read);
}

TEST_F(CheckWorkbook, CsvWithTheDelimiterAskedFor) {
    // Comparing the tool with GradesCsv shows only that the two agree. The literal header and
    // records below fix the actual text for ';' as well.
    const GradedClass graded = GradeSubmittedResults(kClass);
    // With ';' a decimal comma needs no quotes, and a note of two parts does.
    const std::string header = "name;verdict;mass_submitted;mass_expected;mean_h_submitted;"
                               "mean_h_expected;mean_d_submitted;mean_d_expected;note\r\n";
    // The line ends on both sides make the search match a whole record, so an extra field or an
    // unexpected quote at either end would fail.
    const std::string ivanov = "\r\nИванов Иван;right;173,52 г;173,52;29,46 мм;29,46;29,028 мм;"
                               "29,028;одинаковые показания: Смирнова Мария\r\n";
    const std::string sidorova = "\r\nСидорова Анна;right;211,74;211,71;31,46;31,46;31,03;31,03;"
                                 "\"масса: верна по своим средним h и d; одинаковые показания: "
                                 "Петров Николай\"\r\n";
    struct Case {
        std::vector<std::string> arguments;
        char delimiter;
    };
    // The default, the explicit csv format and the explicit comma must all give the same report.
    // The last case passes the delimiter as a separate argument.
    const Case cases[] = {
        {{}, ','},
        {{"--format=csv"}, ','},
        {{"--delimiter=,"}, ','},
        {{"--delimiter=;"}, ';'},
        {{"--format=csv", "--delimiter", ";"}, ';'},
    };
    for (const Case& c : cases) {
        const std::string what = testing::PrintToString(c.arguments);
        const ProcessResult result = check(c.arguments, kClass);
        ASSERT_EQ(result.exitCode, 0) << what << ": " << result.err;
        EXPECT_EQ(result.out, GradesCsv(graded, c.delimiter)) << what;
        if (c.delimiter == ';') {
            EXPECT_TRUE(result.out.starts_with(header)) << what << ": " << result.out;
            EXPECT_NE(result.out.find(ivanov), std::string::npos) << what << ": " << result.out;
            EXPECT_NE(result.out.find(sidorova), std::string::npos) << what << ": " << result.out;
        }
    }
}

// The mass of a long name's key has more digits than a spreadsheet shows
// of a number, 15: from 16 it stays text, so that it reads as written.
TEST_F(CheckWorkbook, ExpectedValuesAreNumbersOnlyWhereShownWhole) {
    struct Case {
        std::size_t letters; // Ђ, the byte -128: the longer, the larger the key
        std::size_t digits;
    };
    const fs::path workbook = folder_ / "grades.xlsx";
    // The two lengths stand on either side of the limit. With 8500 letters the byte sum is
    // -1,088,000 and a = 108,800, so h and d are about 10,880 cm and the mass about 9.0 * 10^12 g:
    // 13 digits and 2 decimals, 15 in all. With 9000 letters it is about 1.07 * 10^13 g, which
    // makes 16.
    for (const Case c : {Case{8500, 15}, Case{9000, 16}}) {
        std::string name;
        for (std::size_t i = 0; i < c.letters; ++i) {
            name += "Ђ";
        }
        const std::string file = "name;mass\r\n" + name + ";1\r\n";
        const std::string expected =
            GradeSubmittedResults(file).records.at(0).values.at(0).expected;
        // Confirms the digit count before the workbook is looked at, so that a change in the key
        // shows up here and not as a puzzling cell type.
        ASSERT_EQ(std::count_if(expected.begin(), expected.end(),
                                [](char digit) { return digit >= '0' && digit <= '9'; }),
                  static_cast<std::ptrdiff_t>(c.digits))
            << expected;
        const ProcessResult result =
            check({"--format=xlsx", "--output=" + workbook.string()}, file);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        // Row 1 is the only student, and column 3 the expected mass, the first value after the
        // name and the verdict.
        const QJsonObject cell = ReadBackWorkbook(workbook)["rows"][1][3].toObject();
        if (c.digits <= 15) {
            EXPECT_EQ(cell["type"].toString(), "n") << expected;
            EXPECT_EQ(cell["format"].toString(), "0.00") << expected;
            EXPECT_EQ(QString::number(cell["value"].toDouble(), 'f', 2).toStdString(),
                      WithPoint(expected));
        } else {
            EXPECT_EQ(cell["type"].toString(), "s") << expected;
            EXPECT_EQ(cell["value"].toString().toStdString(), expected);
        }
    }
}

// A workbook cannot carry NUL, U+FFFE or U+FFFF, and a cell holds 32767
// characters: the tool names the line and the cell, and writes nothing.
TEST_F(CheckWorkbook, WhatNoCellCanHoldIsRefused) {
    struct Case {
        const char* what;
        std::string record;
        std::string message;
    };
    // The NUL is appended as a char because a C string literal would end at it. The long name is
    // just one character over the limit of 32767.
    const Case cases[] = {
        // A NUL adds nothing to the byte sum: line 2's note names the student.
        {"NUL in a name", std::string("Петров Николай") + '\0' + ";1;2;3",
         "line 3 of the check file: the cell \"Фамилия и имя\" holds U+0000 (a NUL character), "
         "which a spreadsheet cannot read"},
        {"U+FFFE in a name", "Петров\uFFFE;1;2;3",
         "line 3 of the check file: the cell \"Фамилия и имя\" holds U+FFFE (a noncharacter)"},
        {"U+FFFF in a value", "Петров;1;2\uFFFF;3",
         "line 3 of the check file: the cell \"Среднее h, мм: сдано\" holds U+FFFF"},
        {"a name of 32768 characters", std::string(32768, 'x') + ";1;2;3",
         "line 3 of the check file: the cell \"Фамилия и имя\" has 32768 characters, more than a "
         "spreadsheet cell holds (32767)"},
    };
    const fs::path workbook = folder_ / "grades.xlsx";
    for (const Case& c : cases) {
        const std::string file = "ФИО;Масса;Среднее h;Среднее d\r\nПетров Николай;1;2;3\r\n" +
                                 c.record + "\r\nСмирнова Мария;1;2;3\r\n";
        for (const bool toFile : {true, false}) {
            std::vector<std::string> arguments = {"--format=xlsx"};
            if (toFile) {
                arguments.push_back("--output=" + workbook.string());
            }
            const ProcessResult result = check(arguments, file);
            EXPECT_EQ(result.exitCode, 2) << c.what;
            EXPECT_EQ(result.out, "") << c.what;
            EXPECT_NE(result.err.find(c.message), std::string::npos)
                << c.what << ": " << result.err;
            // The one entry is the results file that check() writes. Counting entries, instead of
            // looking for grades.xlsx, also catches a temporary file under another name.
            EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1)
                << c.what << ": a file was left";
        }
        // The csv has room for it.
        EXPECT_EQ(check({}, file).exitCode, 0) << c.what;
    }
}

TEST_F(CheckWorkbook, RefusedOnATerminal) {
    const ProcessResult result =
        RunProcess("/usr/bin/python3",
                   {ON_TERMINAL, READINGS_TOOL, "--check=" + results_.string(), "--format=xlsx"});
    // This is the exit code of the script that provides the terminal; the tool's own code, 2, is
    // in the script's output.
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The status line, and nothing that the tool wrote to the terminal.
    EXPECT_EQ(result.out.substr(0, 2), "2\n");
    // Together with the check above, this requires the output to be exactly "2\n".
    EXPECT_EQ(result.out.size(), 2u) << "a workbook on the terminal";
}

} // namespace
