// --output=FILE: the report under its final name only once complete; a
// failed write leaves what was there before and no scratch file.
#include "RunProcess.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::map<std::string, std::string> kRussianLocale = {
    {"LC_ALL", kUnset}, {"LC_NUMERIC", kUnset}, {"LANG", "ru_RU.UTF-8"}};

// Binary, so that the CR LF ends of a csv report are compared as written. A file that cannot be
// opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

// Opening truncates an older file. The temporary stream is closed at the end of the statement, so
// the text is in the file before the tool is started.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Sorted because a directory iterator has no set order. Hidden names are listed too, so a scratch
// file starting with a dot would show up.
std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A roster whose report is far larger than the file size limit below.
std::string LargeRoster() {
    // Each line takes 28 to 31 bytes in UTF-8, which makes about 92 kB of names before any reading
    // is added.
    std::string roster;
    for (int i = 0; i < 3000; ++i) {
        roster += "Студент номер " + std::to_string(i) + "\n";
    }
    return roster;
}

class OutputFile : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the six X's, so it needs a mutable string, and the
        // pattern is the folder's path afterwards.
        std::string pattern = (fs::path(testing::TempDir()) / "output-file-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The tool through the shell, for a file size limit or a umask; `setUp`
    // comes before the tool starts.
    ProcessResult ToolThroughShell(const std::string& setUp,
                                   const std::vector<std::string>& arguments,
                                   const std::string& input) const {
        // A limit, a umask and an ignored signal all survive exec, and the exit code seen is the
        // tool's own. Arguments are put between single quotes, so they must not contain one.
        std::string command = setUp + "; exec '" + std::string(READINGS_TOOL) + "'";
        for (const std::string& argument : arguments) {
            command += " '" + argument + "'";
        }
        return RunProcess("/bin/sh", {"-c", command}, input, kRussianLocale);
    }

    // New and empty for each test, which lets the tests compare its whole list of entries.
    fs::path folder_;
};

struct FormatCase {
    const char* what;
    std::vector<std::string> arguments;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.what;
}

// The parameter comes in through WithParamInterface, so OutputFile itself stays a plain fixture
// for the TEST_F tests below.
class OutputFileFormat : public OutputFile, public testing::WithParamInterface<FormatCase> {};

// Runs the tool twice with the same roster, locale and options, first to standard output and then
// to a file, and compares the bytes.
TEST_P(OutputFileFormat, HoldsWhatStandardOutputWould) {
    const std::string roster = "Петров Николай\nСемёнов Пётр\n";
    const ProcessResult expected =
        RunProcess(READINGS_TOOL, GetParam().arguments, roster, kRussianLocale);
    ASSERT_EQ(expected.exitCode, 0) << expected.err;
    // Two empty reports would be equal and prove nothing.
    ASSERT_FALSE(expected.out.empty());

    const fs::path report = folder_ / "report";
    // Replaced whole, not appended to.
    WriteFile(report, "an older and longer report than this one will be, " + expected.out);
    std::vector<std::string> arguments = GetParam().arguments;
    arguments.push_back("--output=" + report.string());
    const ProcessResult result = RunProcess(READINGS_TOOL, arguments, roster, kRussianLocale);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(ReadFile(report), expected.out);
    // The report is the sole entry, so no scratch file was left beside it.
    EXPECT_EQ(Entries(folder_), std::vector<std::string>{"report"});
}

INSTANTIATE_TEST_SUITE_P(ReadingsTool, OutputFileFormat,
                         testing::Values(FormatCase{"Grid", {}},
                                         FormatCase{"GridWithKey", {"--key"}},
                                         FormatCase{"Csv", {"--format=csv"}},
                                         FormatCase{"JsonWithKey", {"--format=json", "--key"}}),
                         [](const testing::TestParamInfo<FormatCase>& test) {
                             return std::string(test.param.what);
                         });

TEST_F(OutputFile, WriteErrorLeavesNoPartialFile) {
    // A file size limit makes the writes fail part-way (SIGXFSZ ignored, as
    // the limit then reports EFBIG), in every format.
    for (const std::string format : {"grid", "csv", "json", "xlsx"}) {
        // The failed write is tried without and with an earlier report: the folder must end up
        // empty in the first case and hold the untouched "older" in the second.
        for (const bool older : {false, true}) {
            const fs::path report = folder_ / ("report." + format);
            if (older) {
                WriteFile(report, "older");
            }
            // The limit counts blocks of 512 or 1024 bytes, depending on the shell, so the file
            // may reach 8 KiB at most. Without the trap the signal would end the tool before it
            // could report the error.
            const ProcessResult result = ToolThroughShell(
                "trap '' XFSZ; ulimit -f 8", {"--format=" + format, "--output=" + report.string()},
                LargeRoster());
            EXPECT_EQ(result.exitCode, 1) << format << ": " << result.err;
            EXPECT_NE(result.err.find("cannot write"), std::string::npos) << result.err;
            EXPECT_EQ(result.out, "");
            if (older) {
                EXPECT_EQ(ReadFile(report), "older") << format;
                EXPECT_EQ(Entries(folder_), std::vector<std::string>{report.filename().string()});
            } else {
                EXPECT_EQ(Entries(folder_), std::vector<std::string>{}) << format;
            }
            // Each format has its own file name, so a report left here would appear among the next
            // format's entries. Removing a file that does not exist is no error.
            fs::remove(report);
        }
    }
}

TEST_F(OutputFile, FailedRenameLeavesNoScratchFile) {
    // A folder of that name, not empty, cannot be replaced by a file.
    const fs::path report = folder_ / "report.csv";
    fs::create_directory(report);
    // The file inside also shows that the folder was not emptied to make way for the report.
    WriteFile(report / "inside", "kept");
    const ProcessResult result =
        RunProcess(READINGS_TOOL, {"--format=csv", "--output=" + report.string(), "Петров"}, {},
                   kRussianLocale);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("cannot write " + report.string()), std::string::npos) << result.err;
    EXPECT_EQ(Entries(folder_), std::vector<std::string>{"report.csv"});
    EXPECT_EQ(ReadFile(report / "inside"), "kept");
}

// Here the failure comes when the file is created, before any writing, so the message differs from
// the one for a failed write while the exit code is the same 1.
TEST_F(OutputFile, MissingFolderIsAWriteError) {
    const fs::path report = folder_ / "no such folder" / "report.csv";
    const ProcessResult result =
        RunProcess(READINGS_TOOL, {"--output=" + report.string(), "Петров"}, {}, kRussianLocale);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("cannot create a file for " + report.string()), std::string::npos)
        << result.err;
}

TEST_F(OutputFile, BadInputCreatesNoFile) {
    const fs::path report = folder_ / "report.csv";
    // The first line is a good name and the second is a byte that UTF-8 never contains. The good
    // line must not lead to a report, and bad input exits with 2, not the 1 of a failed write.
    const ProcessResult result =
        RunProcess(READINGS_TOOL, {"--format=csv", "--output=" + report.string()}, "ok\n\xff\n",
                   kRussianLocale);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(Entries(folder_), std::vector<std::string>{});
}

TEST_F(OutputFile, HasTheUsualPermissions) {
    // As any new file: readable by others under a umask of 022, not private
    // as a scratch file is made.
    const fs::path report = folder_ / "report.csv";
    const ProcessResult result =
        ToolThroughShell("umask 022", {"--format=csv", "--output=" + report.string(), "A"}, {});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // Compared for equality, so extra bits fail as well: 0666 without the umask's 022 is 0644.
    EXPECT_EQ(fs::status(report).permissions(), fs::perms::owner_read | fs::perms::owner_write |
                                                    fs::perms::group_read | fs::perms::others_read);
}

} // namespace
