// The xlsx workbook as a spreadsheet program reads it (openpyxl): the csv's
// values under Russian titles with units, S and a last, numbers stored as
// numbers with formats that show their decimals, names always text, the
// header bold and frozen, the columns wide enough.
#include "ReadXlsx.h"
#include "RunProcess.h"
#include "ScratchFolder.h"
#include "ToolLocales.h"

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Names a spreadsheet would take for something else if they were not
// stored as text, and a class of thirty.
std::vector<std::string> ClassNames() {
    std::vector<std::string> names = {
        "=1+2",          "+7 (495) 123", "@SUM(A1)",         "'Петров",
        "0012",          "1e5",          "Семёнов Пётр",     "tab\there",
        "bell\x07here",  " Иванов ",     "Ёлкин-Щукин Юрий", "_x0041_",
        "a_x0042_x0043_"};
    while (names.size() < 30) {
        names.push_back("Студент " + std::to_string(names.size()));
    }
    return names;
}

std::string Lines(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += name + "\n";
    }
    return text;
}

std::string Repeat(const std::string& text, std::size_t times) {
    std::string repeated;
    for (std::size_t i = 0; i < times; ++i) {
        repeated += text;
    }
    return repeated;
}

// A csv field without the "'" that keeps a formula's first character text.
std::string WithoutTextMark(const std::string& field) {
    const bool marked = field.size() > 1 && field[0] == '\'' &&
                        std::string_view("=+-@\t\r").find(field[1]) != std::string_view::npos;
    return marked ? field.substr(1) : field;
}

// The fields of a csv record whose quoted fields hold no quote (the names
// here have none).
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

class Xlsx : public ScratchFolderTest {};

// A column of the workbook: its title, the csv column whose values it
// holds, and the number format that shows their decimals.
struct Column {
    const char* title;
    const char* csvColumn;
    const char* format;
};

const Column kNameAndReadingColumns[] = {
    {"Фамилия и имя", "name", ""}, {"h1, мм", "h1", "0.0"},
    {"h2, мм", "h2", "0.0"},       {"h3, мм", "h3", "0.0"},
    {"h4, мм", "h4", "0.0"},       {"h5, мм", "h5", "0.0"},
    {"d1, мм", "d1", "0.00"},      {"d2, мм", "d2", "0.00"},
    {"d3, мм", "d3", "0.00"},      {"d4, мм", "d4", "0.00"},
    {"d5, мм", "d5", "0.00"},      {"Плотность, г/см³", "density", "0.0"}};
const Column kAnswerKeyColumns[] = {{"Среднее h, мм", "mean_h", "0.00"},
                                    {"Среднее d, мм", "mean_d", "0.000"},
                                    {"Масса, г", "mass", "0.00"},
                                    {"Одинаковые показания", "same_readings", ""}};
const Column kSumColumns[] = {{"S", "S", "0"}, {"a", "a", "0"}};

std::size_t Characters(const std::string& text) {
    return static_cast<std::size_t>(QString::fromStdString(text).size());
}

TEST_F(Xlsx, TheCsvValuesUnderRussianTitlesAsNumbersAndText) {
    const std::vector<std::string> names = ClassNames();
    for (const bool withKey : {false, true}) {
        const std::string key = withKey ? "with the key" : "without the key";
        std::vector<Column> columns(std::begin(kNameAndReadingColumns),
                                    std::end(kNameAndReadingColumns));
        if (withKey) {
            columns.insert(columns.end(), std::begin(kAnswerKeyColumns),
                           std::end(kAnswerKeyColumns));
        }
        columns.insert(columns.end(), std::begin(kSumColumns), std::end(kSumColumns));

        const fs::path workbook = folder_ / "class.xlsx";
        std::vector<std::string> arguments = {"--format=xlsx", "--output=" + workbook.string()};
        if (withKey) {
            arguments.push_back("--key");
        }
        const ProcessResult result =
            RunProcess(READINGS_TOOL, arguments, Lines(names), kRussianLocale);
        ASSERT_EQ(result.exitCode, 0) << key << ": " << result.err;
        EXPECT_EQ(result.out, "");

        // The same values through the csv, with a point.
        arguments = {"--format=csv", "--separator=."};
        if (withKey) {
            arguments.push_back("--key");
        }
        const ProcessResult csv = RunProcess(READINGS_TOOL, arguments, Lines(names));
        ASSERT_EQ(csv.exitCode, 0) << csv.err;
        std::vector<std::vector<std::string>> records;
        for (std::size_t start = 0; start < csv.out.size();) {
            const auto end = csv.out.find("\r\n", start);
            records.push_back(Fields(csv.out.substr(start, end - start)));
            start = end + 2;
        }
        ASSERT_EQ(records.size(), names.size() + 1);
        ASSERT_EQ(records[0].size(), columns.size()) << key;
        std::vector<std::size_t> csvIndex;
        for (const Column& column : columns) {
            const auto found = std::find(records[0].begin(), records[0].end(), column.csvColumn);
            ASSERT_NE(found, records[0].end()) << column.csvColumn;
            csvIndex.push_back(static_cast<std::size_t>(found - records[0].begin()));
        }

        const QJsonObject read = ReadBackWorkbook(workbook);
        EXPECT_EQ(read["sheets"].toInt(), 1);
        EXPECT_EQ(read["title"].toString(), "Показания");
        EXPECT_EQ(read["freeze"].toString(), "A2"); // the header row stays in view
        const QJsonArray rows = read["rows"].toArray();
        ASSERT_EQ(rows.size(), static_cast<qsizetype>(records.size())) << key;

        const QJsonArray header = rows[0].toArray();
        ASSERT_EQ(header.size(), static_cast<qsizetype>(columns.size())) << key;
        for (std::size_t column = 0; column < columns.size(); ++column) {
            const QJsonObject cell = header[static_cast<qsizetype>(column)].toObject();
            EXPECT_EQ(cell["value"].toString().toStdString(), columns[column].title) << key;
            EXPECT_TRUE(cell["bold"].toBool()) << columns[column].title;
        }
        for (std::size_t row = 1; row < records.size(); ++row) {
            const QJsonArray cells = rows[static_cast<qsizetype>(row)].toArray();
            const std::string& name = names[row - 1];
            ASSERT_EQ(cells.size(), static_cast<qsizetype>(columns.size())) << name;
            const QJsonObject nameCell = cells[0].toObject();
            EXPECT_EQ(nameCell["type"].toString(), "s") << name;
            EXPECT_EQ(nameCell["value"].toString().toStdString(), name);
            EXPECT_FALSE(nameCell["bold"].toBool());
            for (std::size_t column = 1; column < columns.size(); ++column) {
                const QJsonObject cell = cells[static_cast<qsizetype>(column)].toObject();
                if (*columns[column].format == '\0') {
                    // Text, and no cell at all for none; the csv marks a
                    // formula's beginning as text, the workbook needs not.
                    EXPECT_EQ(cell["value"].toString().toStdString(),
                              WithoutTextMark(records[row][csvIndex[column]]))
                        << name << ", " << columns[column].title;
                    continue;
                }
                EXPECT_EQ(cell["type"].toString(), "n") << name << ", " << columns[column].title;
                EXPECT_NEAR(cell["value"].toDouble(), std::stod(records[row][csvIndex[column]]),
                            1e-9)
                    << name << ", " << columns[column].title;
                EXPECT_EQ(cell["format"].toString().toStdString(), columns[column].format)
                    << columns[column].title;
            }
        }

        // Each column fits its title and its widest value, in widths of a
        // digit, and is not much wider.
        const QJsonObject widths = read["widths"].toObject();
        for (std::size_t column = 0; column < columns.size(); ++column) {
            std::size_t widest = Characters(columns[column].title);
            for (std::size_t row = 1; row < records.size(); ++row) {
                widest = std::max(widest, Characters(records[row][csvIndex[column]]));
            }
            const double width = widths[QString(QChar('A' + static_cast<int>(column)))].toDouble();
            EXPECT_GE(width, static_cast<double>(widest)) << columns[column].title;
            EXPECT_LE(width, 2.0 * static_cast<double>(widest) + 2) << columns[column].title;
        }
        fs::remove(workbook);
    }
}

TEST_F(Xlsx, ToStandardOutputWhenItIsNotATerminal) {
    const fs::path file = folder_ / "file.xlsx";
    const std::vector<std::string> arguments = {"--format=xlsx", "Петров Николай", "=A1"};
    std::vector<std::string> toFile = arguments;
    toFile.push_back("--output=" + file.string());
    ASSERT_EQ(RunProcess(READINGS_TOOL, toFile).exitCode, 0);

    const ProcessResult piped = RunProcess(READINGS_TOOL, arguments);
    ASSERT_EQ(piped.exitCode, 0) << piped.err;
    ASSERT_TRUE(piped.out.starts_with("PK\x03\x04")) << "not a zip archive";
    const fs::path fromPipe = folder_ / "piped.xlsx";
    std::ofstream(fromPipe, std::ios::binary) << piped.out;
    EXPECT_EQ(ReadBackWorkbook(fromPipe), ReadBackWorkbook(file));
    EXPECT_EQ(ReadBackWorkbook(file)["rows"].toArray().size(), 3);
}

TEST_F(Xlsx, RefusedOnATerminal) {
    const ProcessResult result =
        RunProcess("/usr/bin/python3", {ON_TERMINAL, READINGS_TOOL, "--format=xlsx", "A"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The status line, and nothing that the tool wrote to the terminal.
    EXPECT_EQ(result.out, "2\n");
}

TEST_F(Xlsx, WhatNoCellCanHoldIsRefused) {
    struct Case {
        const char* what;
        std::string roster;
        int exitCode;
        std::string message;
    };
    const Case cases[] = {
        {"a name past a cell's 32767 characters", "A\n" + std::string(32768, 'x') + "\n", 2,
         "the name of student 2 has 32768 characters, more than a spreadsheet cell holds"},
        {"Cyrillic letters past it", Repeat("ж", 32768) + "\n", 2,
         "has 32768 characters, more than"},
        // Counted as the spreadsheets count, in UTF-16 units: two for each.
        {"characters beyond the first plane past it", Repeat("\U0001f600", 16384) + "\n", 2,
         "has 32768 characters, more than"},
        {"a name of 32767 characters", Repeat("\U0001f600", 16383) + "x\n", 0, ""},
    };
    for (const Case& c : cases) {
        const fs::path workbook = folder_ / "class.xlsx";
        const ProcessResult result =
            RunProcess(READINGS_TOOL, {"--format=xlsx", "--output=" + workbook.string()}, c.roster);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.what << ": " << result.err;
        EXPECT_EQ(result.out, "") << c.what;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << c.what << ": " << result.err;
        EXPECT_EQ(fs::exists(workbook), c.exitCode == 0) << c.what;
        fs::remove(workbook);
        EXPECT_TRUE(fs::is_empty(folder_)) << c.what << ": a scratch file was left";
    }
}

// Four students whose long names give the same readings (the same letters
// in another order): each cell of the others' names stays within a cell's
// limit, the names that do not fit counted.
TEST_F(Xlsx, SharedReadingsOfLongNamesFitTheirCell) {
    std::vector<std::string> names;
    for (std::size_t place = 0; place < 4; ++place) {
        std::string name = Repeat("а", 20000);
        name.replace(place * 2, 2, "б");
        names.push_back(name);
    }
    const fs::path workbook = folder_ / "class.xlsx";
    const ProcessResult result = RunProcess(
        READINGS_TOOL, {"--format=xlsx", "--key", "--output=" + workbook.string()}, Lines(names));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const QJsonArray rows = ReadBackWorkbook(workbook)["rows"].toArray();
    ASSERT_EQ(rows.size(), 5);
    for (qsizetype row = 1; row <= 4; ++row) {
        const QJsonArray cells = rows[row].toArray();
        const std::string others = cells[15].toObject()["value"].toString().toStdString();
        // The first other student in full, the other two counted.
        const std::string first = names[row == 1 ? 1 : 0];
        EXPECT_EQ(others, first + " и ещё 2") << row;
    }
}

// A workbook is XML 1.0, which has no NUL, U+FFFE or U+FFFF, and only
// discourages the other noncharacters and the C1 controls; C0 controls are
// written as _xHHHH_. Each class of them in names: the workbook opens with
// the names as given, or the tool names the student and the character and
// writes no file.
TEST_F(Xlsx, NamesWithCodePointsOutsideOrAtTheEdgeOfXml) {
    const auto range = [](char32_t first, char32_t last) {
        std::u32string codePoints;
        for (char32_t c = first; c <= last; ++c) {
            codePoints += c;
        }
        return codePoints;
    };
    std::u32string lastOfOtherPlanes;
    for (char32_t plane = 1; plane <= 16; ++plane) {
        lastOfOtherPlanes += {plane << 16 | 0xFFFE, plane << 16 | 0xFFFF};
    }
    struct Class {
        const char* what;
        std::u32string codePoints;
        const char* refusal; // nullptr when the names are written
    };
    const Class classes[] = {
        {"C0 controls but TAB, LF and CR", range(0x01, 0x08) + U"\x0b\x0c" + range(0x0e, 0x1f),
         nullptr},
        {"TAB", U"\t", nullptr},
        {"DEL and the C1 controls", range(0x7f, 0x9f), nullptr},
        {"the noncharacters U+FDD0 to U+FDEF", range(0xfdd0, 0xfdef), nullptr},
        {"the last two code points of the other planes", lastOfOtherPlanes, nullptr},
        {"the neighbours of U+FFFE and U+FFFF", U"\ufffd\ufeff\ue000\ud7ff", nullptr},
        {"NUL", std::u32string(1, U'\0'), "(a NUL character), which a spreadsheet cannot read"},
        {"U+FFFE and U+FFFF", U"\ufffe\uffff", "(a noncharacter), which a spreadsheet cannot read"},
    };
    const fs::path workbook = folder_ / "class.xlsx";
    const auto run = [&](const std::vector<std::string>& names) {
        return RunProcess(READINGS_TOOL, {"--format=xlsx", "--output=" + workbook.string()},
                          Lines(names));
    };
    for (const Class& c : classes) {
        std::vector<std::string> names;
        for (const char32_t codePoint : c.codePoints) {
            names.push_back("Иванов" + QString::fromUcs4(&codePoint, 1).toStdString() + "Пётр");
        }
        if (c.refusal == nullptr) {
            const ProcessResult result = run(names);
            ASSERT_EQ(result.exitCode, 0) << c.what << ": " << result.err;
            const QJsonArray rows = ReadBackWorkbook(workbook)["rows"].toArray();
            ASSERT_EQ(rows.size(), static_cast<qsizetype>(names.size() + 1)) << c.what;
            for (std::size_t i = 0; i < names.size(); ++i) {
                EXPECT_EQ(rows[static_cast<qsizetype>(i + 1)][0]["value"].toString().toStdString(),
                          names[i])
                    << c.what << ", U+" << std::hex << static_cast<unsigned>(c.codePoints[i]);
            }
            fs::remove(workbook);
            continue;
        }
        for (std::size_t i = 0; i < names.size(); ++i) {
            char number[16];
            std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(c.codePoints[i]));
            const ProcessResult result = run({"Петров", names[i]});
            EXPECT_EQ(result.exitCode, 2) << c.what << ", " << number;
            EXPECT_NE(result.err.find(std::string("the name of student 2 holds ") + number + " " +
                                      c.refusal),
                      std::string::npos)
                << result.err;
            EXPECT_TRUE(fs::is_empty(folder_)) << c.what << ", " << number << ": a file was left";
            fs::remove(workbook);
        }
    }
}

} // namespace
