// --check=FILE as the tool runs it: the file read from where it is named,
// in the encoding named, the report written where --output says; what the
// check itself decides is ResultCheckTest's.
#include "CommandLine.h"
#include "ResultCheck.h"
#include "RunProcess.h"
#include "ScratchFolder.h"
#include "TestFiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A right, a variant (ё written as е) and a wrong result.
const std::string kResults = "name;mean_h;mean_d;mass\r\n"
                             "Петров Николай;31,46;31,028;211,71\r\n"
                             "Семенов Пётр;35,46;35,028;304,12\r\n"
                             "Иванов Иван;29,4;29,03;173\r\n";

// The same in Windows-1251.
std::string ResultsInWindows1251() {
    // Holds only for the letters that kResults uses, those from А to я and ё: another character
    // with lead D0 or D1, such as Ё, would come out as a wrong byte.
    std::string bytes = kResults;
    // Each Cyrillic letter here is two UTF-8 bytes, D0 or D1 and a follower.
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead == 0xd0 || lead == 0xd1) {
            const auto follower = static_cast<unsigned char>(bytes[++i]);
            // П is D0 9F: 0x10 << 6 | 0x1F = 0x41F, and 0x41F - 0x410 + 0xC0 = 0xCF. The letters
            // from А to я are contiguous in both encodings, so one offset serves them; ё, 0x451,
            // lies outside that run and has its own byte, 0xB8.
            const unsigned codePoint = (lead & 0x1fu) << 6 | (follower & 0x3fu);
            out += static_cast<char>(codePoint == 0x451 ? 0xb8 : codePoint - 0x410 + 0xc0);
        } else {
            out += bytes[i];
        }
    }
    return out;
}

class CheckOption : public ScratchFolderTest {
protected:
    // The base constructor has already made folder_ when this runs. Binary mode keeps the \r\n of
    // the samples and the Windows-1251 bytes as they are.
    void SetUp() override {
        std::ofstream(folder_ / "results.csv", std::ios::binary) << kResults;
        std::ofstream(folder_ / "results-1251.csv", std::ios::binary) << ResultsInWindows1251();
    }
};

// The expected report is computed in this process from the same text, so each way of naming the
// input or the output must give exactly the bytes that the library functions give.
TEST_F(CheckOption, WritesTheCheckOfTheFile) {
    const std::string expected = GradesCsv(GradeSubmittedResults(kResults));
    // Makes sure that the sample still produces a variant verdict, so that the comparisons below
    // cover it.
    ASSERT_NE(expected.find(",variant,"), std::string::npos) << expected;
    const std::string results = (folder_ / "results.csv").string();
    const std::string report = (folder_ / "report.csv").string();
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        std::string input;
        bool toFile;
    };
    const Case cases[] = {
        {"a file", {"--check=" + results}, "", false},
        {"the value apart", {"--check", results}, "", false},
        {"standard input", {"--check=-"}, kResults, false},
        {"in Windows-1251",
         {"--check=" + (folder_ / "results-1251.csv").string(), "--input-encoding=windows-1251"},
         "",
         false},
        {"to a file", {"--check=" + results, "--output=" + report}, "", true},
    };
    for (const Case& c : cases) {
        const ProcessResult result = RunProcess(READINGS_TOOL, c.arguments, c.input);
        ASSERT_EQ(result.exitCode, 0) << c.what << ": " << result.err;
        EXPECT_EQ(result.err, "") << c.what;
        EXPECT_EQ(result.out, c.toFile ? "" : expected) << c.what;
        // The report may exist only in the case that asks for it. Removing it afterwards keeps
        // this check meaningful for any case added after that one.
        EXPECT_EQ(fs::exists(report), c.toFile) << c.what;
        if (c.toFile) {
            EXPECT_EQ(ReadFile(report), expected) << c.what;
            fs::remove(report);
        }
    }
}

TEST_F(CheckOption, BadFileIsRefusedWithNothingWritten) {
    const std::string report = (folder_ / "report.csv").string();
    struct Case {
        const char* what;
        std::string file;
        std::string contents;
        std::string message;
    };
    const Case cases[] = {
        {"a missing file", (folder_ / "missing.csv").string(), "", "cannot read "},
        {"a folder", folder_.string(), "", "cannot read "},
        {"a malformed file", (folder_ / "bad.csv").string(), "\nname;mass;группа\nПетров;1;2\n",
         "line 2"},
        {"a file that is not UTF-8", (folder_ / "1251.csv").string(), ResultsInWindows1251(),
         "line 2"},
    };
    for (const Case& c : cases) {
        if (!c.contents.empty()) {
            std::ofstream(c.file, std::ios::binary) << c.contents;
        }
        // Each bad file is tried with and without --output, since a refusal must neither print a
        // partial report nor create the report file. Exit code 2 stands for refused input; a
        // failed write gives 1, as the last test here expects.
        for (const bool toFile : {false, true}) {
            std::vector<std::string> arguments = {"--check=" + c.file};
            if (toFile) {
                arguments.push_back("--output=" + report);
            }
            const ProcessResult result = RunProcess(READINGS_TOOL, arguments);
            EXPECT_EQ(result.exitCode, 2) << c.what;
            EXPECT_EQ(result.out, "") << c.what;
            EXPECT_NE(result.err.find(c.message), std::string::npos)
                << c.what << ": " << result.err;
            EXPECT_FALSE(fs::exists(report)) << c.what;
        }
    }
}

TEST_F(CheckOption, GradesAWholeClass) {
    // A class as a teacher gets it: a spreadsheet's export in Russian, with
    // units, SI values, a slip in a name, a copied key, students who share
    // their readings (Петров, Сидорова and Соколов have a = 31, Иванов and
    // Смирнова 29), cells that are no number and a blank line.
    struct Row {
        std::string line;
        std::string verdict;
        std::string note;
    };
    const Row rows[] = {
        {"Петров Николай;31,46;31,028;211,71", "right",
         "одинаковые показания: Сидорова Анна, Соколов Андрей"},
        {"Сидорова Анна;31,46;31,03;211,74", "right",
         "масса: верна по своим средним h и d; одинаковые показания: Петров Николай, Соколов "
         "Андрей"},
        {"Соколов Андрей;0,03146;0,031028;0,21171", "right",
         "среднее h: в СИ; среднее d: в СИ; масса: в СИ; одинаковые показания: Петров Николай, "
         "Сидорова Анна"},
        {"Иванов Иван;29,46 мм;29,028 мм;173,52 г", "right",
         "одинаковые показания: Смирнова Мария"},
        {"Смирнова Мария;29,46;29,028;173,52", "right", "одинаковые показания: Иванов Иван"},
        {"Семёнов Алексей;35,46;35,028;304,12", "variant", "ё записана как е"},
        {"Зайцев Игорь;29,46;29,028;173,52", "wrong",
         "совпадает с ключом: Иванов Иван, Смирнова Мария"},
        {"Попов Дмитрий;28;28,03;156", "imprecise",
         "среднее h: нужна точность штангенциркуля, 0,1 мм"},
        {"Васильева Елена;37,46;37,028;abc", "unreadable", "строка 12: масса «abc» — не число"},
        {"Михайлова Ольга;34,46;34,028;278,91 кг", "wrong",
         "масса: «278,91 кг» по величине не подходит к кг"},
        {"Новиков Сергей;33,46;33,028;255,14;", "unreadable",
         "строка 14: полей в строке: 5, в заголовке: 4"},
        {"Морозов Павел;30,46;30,028;", "wrong", "масса: нет значения"},
    };
    std::string file = "sep=;\r\nФИО;Среднее h;Среднее d;Масса\r\n";
    for (const Row& row : rows) {
        file += row.line + "\r\n";
        // The record of empty cells takes up a line but gives no graded record, which is why the
        // number of records must still equal the number of rows.
        if (&row == &rows[5]) {
            file += ";;;\r\n";
        }
    }
    std::ofstream(folder_ / "class.csv", std::ios::binary) << file;

    const ProcessResult result =
        RunProcess(READINGS_TOOL, {"--check=" + (folder_ / "class.csv").string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // The tool's csv is compared as a whole with the one made here; the verdicts and notes are
    // then checked on the records themselves, which need no csv parsing.
    const GradedClass graded = GradeSubmittedResults(file);
    EXPECT_EQ(result.out, GradesCsv(graded));
    // The loop pairs records and rows by index, so a different count has to stop the test first.
    ASSERT_EQ(graded.records.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(VerdictToken(graded.records[i].verdict), rows[i].verdict) << rows[i].line;
        EXPECT_EQ(graded.records[i].note, rows[i].note) << rows[i].line;
    }
}

TEST_F(CheckOption, ReportThatCannotBeWrittenIsAFailure) {
    // Opening /dev/full succeeds and writing to it fails for lack of space. The shell is there
    // only for the redirection, and exec puts the tool in its place, so the exit code is the
    // tool's own.
    const ProcessResult result = RunProcess(
        "/bin/sh", {"-c", std::string("exec '") + READINGS_TOOL + "' --check=- > /dev/full"},
        kResults);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("cannot write the output"), std::string::npos) << result.err;
}

} // namespace
