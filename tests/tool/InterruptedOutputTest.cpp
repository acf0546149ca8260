// The tool stopped part-way: by SIGINT, SIGTERM or SIGHUP, which leave no
// temporary file and the old report as it was, and by a reader that closes
// the pipe early, which ends it as quietly as cat.
#include "RunProcess.h"
#include "ScratchFolder.h"
#include "TestFiles.h"
#include "ToolLocales.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string Roster(int names) {
    std::string roster;
    for (int i = 0; i < names; ++i) {
        roster += "Студент номер " + std::to_string(i) + "\n";
    }
    return roster;
}

// A roster whose report takes the tool a second or more to write, long
// after its temporary file appears.
const std::string& LongRoster() {
    static const std::string roster = Roster(600000);
    return roster;
}

bool HasEnded(pid_t pid) {
    siginfo_t info{};
    // WNOWAIT: left for StartedProcess::Wait to collect.
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == pid;
}

// Whether the tool has a file of `folder` open: the report's unnamed
// temporary file, which no listing of the folder shows.
bool HasFileOpenIn(pid_t tool, const fs::path& folder) {
    std::error_code error;
    for (const fs::directory_entry& open :
         fs::directory_iterator("/proc/" + std::to_string(tool) + "/fd", error)) {
        std::error_code gone;
        if (fs::read_symlink(open.path(), gone).string().starts_with(folder.string() + "/")) {
            return true;
        }
    }
    return false;
}

// Waits until the tool has the report's temporary file open in `folder`;
// false should the tool end first.
bool WaitForTemporaryFile(const fs::path& folder, pid_t tool) {
    while (!HasEnded(tool)) {
        if (HasFileOpenIn(tool, folder)) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// Waits until `folder` holds an entry besides `besides`, the tool's
// scratch folder; false should the tool end first.
bool WaitForNewEntry(const fs::path& folder, const std::vector<std::string>& besides, pid_t tool) {
    while (!HasEnded(tool)) {
        if (Entries(folder) != besides) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

class InterruptedOutput : public ScratchFolderTest {};

struct SignalCase {
    int signal;
    const char* format;
    // On a file system without unnamed files, QSaveFile's temporary file
    // has a name.
    bool namedTemporary = false;
};

std::string SignalName(int signal) {
    switch (signal) {
    case SIGINT:
        return "SIGINT";
    case SIGTERM:
        return "SIGTERM";
    case SIGHUP:
        return "SIGHUP";
    }
    return std::to_string(signal);
}

void PrintTo(const SignalCase& c, std::ostream* os) {
    *os << SignalName(c.signal) << ", " << c.format << (c.namedTemporary ? ", named" : "");
}

class SignalDuringOutput : public InterruptedOutput,
                           public testing::WithParamInterface<SignalCase> {};

TEST_P(SignalDuringOutput, RemovesTheTemporaryFileAndEndsByTheSignal) {
    const auto [signal, format, namedTemporary] = GetParam();
    const fs::path report = folder_ / "report";
    WriteFile(report, "older");
    const fs::path scratch = folder_ / "scratch";
    fs::create_directory(scratch);
    std::map<std::string, std::string> environment = kRussianLocale;
    environment["TMPDIR"] = scratch.string();
    if (namedTemporary) {
        environment["LD_PRELOAD"] = NO_UNNAMED_FILES;
        // Under AddressSanitizer its runtime would insist on coming first.
        environment["ASAN_OPTIONS"] = "verify_asan_link_order=0";
    }
    StartedProcess tool(READINGS_TOOL,
                        {"--key", std::string("--format=") + format, "--output=" + report.string()},
                        LongRoster(), environment);
    ASSERT_TRUE(WaitForTemporaryFile(folder_, tool.pid()))
        << "the tool ended before its temporary file was seen";
    const std::vector<std::string> during = Entries(folder_);
    ASSERT_EQ(kill(tool.pid(), signal), 0);
    const ProcessResult result = tool.wait();
    EXPECT_EQ(result.signal, signal) << "exit status " << result.exitCode << ", " << result.err;
    EXPECT_EQ(result.err, "");
    if (namedTemporary) {
        ASSERT_EQ(during.size(), 3u);
        EXPECT_TRUE(during[1].starts_with("report.")) << during[1];
    }
    EXPECT_EQ(Entries(folder_), (std::vector<std::string>{"report", "scratch"}));
    EXPECT_EQ(Entries(scratch), std::vector<std::string>{});
    EXPECT_EQ(ReadFile(report), "older");
}

INSTANTIATE_TEST_SUITE_P(ReadingsTool, SignalDuringOutput,
                         testing::Values(SignalCase{SIGINT, "csv"}, SignalCase{SIGTERM, "csv"},
                                         SignalCase{SIGHUP, "csv"}, SignalCase{SIGTERM, "xlsx"},
                                         SignalCase{SIGINT, "csv", true},
                                         SignalCase{SIGTERM, "xlsx", true}),
                         [](const testing::TestParamInfo<SignalCase>& test) {
                             return SignalName(test.param.signal) + "_" + test.param.format +
                                    (test.param.namedTemporary ? "_named" : "");
                         });

TEST_F(InterruptedOutput, SignalRemovesTheWorkbooksScratchFile) {
    // A workbook for standard output is made in a scratch file first.
    std::map<std::string, std::string> environment = kRussianLocale;
    environment["TMPDIR"] = folder_.string();
    StartedProcess tool(READINGS_TOOL, {"--format=xlsx"}, LongRoster(), environment);
    ASSERT_TRUE(WaitForNewEntry(folder_, {}, tool.pid()))
        << "the tool ended before its scratch file was seen";
    ASSERT_EQ(kill(tool.pid(), SIGINT), 0);
    const ProcessResult result = tool.wait();
    EXPECT_EQ(result.signal, SIGINT) << "exit status " << result.exitCode << ", " << result.err;
    EXPECT_EQ(Entries(folder_), std::vector<std::string>{});
}

TEST_F(InterruptedOutput, PipeClosedEarlyEndsTheToolQuietly) {
    // As `cat | head -c 10` ends: nothing on standard error, ended by
    // SIGPIPE (a shell's 141), and no scratch file left behind.
    fs::create_directory(folder_ / "tmp");
    std::map<std::string, std::string> environment = kRussianLocale;
    environment["TMPDIR"] = (folder_ / "tmp").string();
    const fs::path status = folder_ / "status";
    for (const std::string format : {"grid", "csv", "json", "xlsx"}) {
        SCOPED_TRACE(format);
        const ProcessResult result =
            RunProcess("/bin/sh",
                       {"-c", "{ \"$0\" --format=\"$1\" --key; echo $? > \"$2\"; } | head -c 10",
                        READINGS_TOOL, format, status.string()},
                       Roster(20000), environment);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.out.size(), 10u);
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(ReadFile(status), "141\n");
        EXPECT_EQ(Entries(folder_ / "tmp"), std::vector<std::string>{});
    }
}

} // namespace
