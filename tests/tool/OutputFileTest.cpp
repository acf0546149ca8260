// --output=FILE: a regular file replaced by the report only once complete,
// keeping its permissions, through symbolic links; a failed write leaves
// what was there before and no scratch file. Devices, FIFOs and standard
// output written straight into, in a folder of the test's own (a device in
// a tmpfs of a private mount namespace), never the real /dev.
#include "RunProcess.h"
#include "ScratchFolder.h"
#include "TestFiles.h"
#include "ToolLocales.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A roster whose report is far larger than the file size limit below.
std::string LargeRoster() {
    std::string roster;
    for (int i = 0; i < 3000; ++i) {
        roster += "Студент номер " + std::to_string(i) + "\n";
    }
    return roster;
}

class OutputFile : public ScratchFolderTest {
protected:
    // The tool through the shell, for a file size limit or a umask; `setUp`
    // comes before the tool starts.
    ProcessResult toolThroughShell(const std::string& setUp,
                                   const std::vector<std::string>& arguments,
                                   const std::string& input) const {
        std::string command = setUp + "; exec '" + std::string(READINGS_TOOL) + "'";
        for (const std::string& argument : arguments) {
            command += " '" + argument + "'";
        }
        return RunProcess("/bin/sh", {"-c", command}, input, kRussianLocale);
    }
};

struct FormatCase {
    const char* what;
    std::vector<std::string> arguments;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.what;
}

class OutputFileFormat : public OutputFile, public testing::WithParamInterface<FormatCase> {};

TEST_P(OutputFileFormat, HoldsWhatStandardOutputWould) {
    const std::string roster = "Петров Николай\nСемёнов Пётр\n";
    const ProcessResult expected =
        RunProcess(READINGS_TOOL, GetParam().arguments, roster, kRussianLocale);
    ASSERT_EQ(expected.exitCode, 0) << expected.err;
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
        for (const bool older : {false, true}) {
            const fs::path report = folder_ / ("report." + format);
            if (older) {
                WriteFile(report, "older");
            }
            const ProcessResult result = toolThroughShell(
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
            fs::remove(report);
        }
    }
}

TEST_F(OutputFile, FolderIsAWriteError) {
    // A folder of that name is no regular file to replace, and cannot be
    // written into.
    const fs::path report = folder_ / "report.csv";
    fs::create_directory(report);
    WriteFile(report / "inside", "kept");
    const ProcessResult result =
        RunProcess(READINGS_TOOL, {"--format=csv", "--output=" + report.string(), "Петров"}, {},
                   kRussianLocale);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("cannot write " + report.string()), std::string::npos) << result.err;
    EXPECT_EQ(Entries(folder_), std::vector<std::string>{"report.csv"});
    EXPECT_EQ(ReadFile(report / "inside"), "kept");
}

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
        toolThroughShell("umask 022", {"--format=csv", "--output=" + report.string(), "A"}, {});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(fs::status(report).permissions(), fs::perms::owner_read | fs::perms::owner_write |
                                                    fs::perms::group_read | fs::perms::others_read);
}

// --- Links, permissions, long names ------------------------------------------

const std::vector<std::string> kTwoNames = {"Петров Николай", "Семёнов Пётр"};

std::vector<std::string> Joined(std::vector<std::string> arguments,
                                const std::vector<std::string>& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

// What the tool writes on standard output for `arguments`.
std::string StandardOutputOf(const std::vector<std::string>& arguments) {
    const ProcessResult result = RunProcess(READINGS_TOOL, arguments, {}, kRussianLocale);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return result.out;
}

std::string Repeat(const std::string& text, std::size_t times) {
    std::string repeated;
    for (std::size_t i = 0; i < times; ++i) {
        repeated += text;
    }
    return repeated;
}

mode_t Mode(const fs::path& path) {
    struct stat status{};
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

ino_t Inode(const fs::path& path) {
    struct stat status{};
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    return status.st_ino;
}

TEST_F(OutputFile, ReplacesWhatALinkNamesAndKeepsTheLink) {
    fs::create_directory(folder_ / "data");
    fs::create_directory(folder_ / "links");
    const fs::path report = folder_ / "data" / "report.csv";
    fs::create_symlink("data/report.csv", folder_ / "relative");
    fs::create_symlink(report, folder_ / "absolute");
    // A chain: a relative link in another folder, to an absolute link, to
    // the relative one.
    fs::create_symlink(folder_ / "relative", folder_ / "to-relative");
    fs::create_symlink("../to-relative", folder_ / "links" / "chain");
    const std::string expected = StandardOutputOf(Joined({"--format=csv"}, kTwoNames));
    for (const char* link : {"relative", "absolute", "links/chain"}) {
        SCOPED_TRACE(link);
        WriteFile(report, "an older report, longer than the new one will be" + expected);
        const ino_t older = Inode(report);
        const ProcessResult result =
            RunProcess(READINGS_TOOL,
                       Joined({"--format=csv", "--output=" + (folder_ / link).string()}, kTwoNames),
                       {}, kRussianLocale);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(ReadFile(report), expected);
        // Replaced by another file, not written over.
        EXPECT_NE(Inode(report), older);
        EXPECT_EQ(Entries(folder_ / "data"), std::vector<std::string>{"report.csv"});
        EXPECT_EQ(Entries(folder_ / "links"), std::vector<std::string>{"chain"});
        EXPECT_EQ(Entries(folder_), (std::vector<std::string>{"absolute", "data", "links",
                                                              "relative", "to-relative"}));
    }
    EXPECT_EQ(fs::read_symlink(folder_ / "relative"), "data/report.csv");
    EXPECT_EQ(fs::read_symlink(folder_ / "absolute"), report);
    EXPECT_EQ(fs::read_symlink(folder_ / "to-relative"), folder_ / "relative");
    EXPECT_EQ(fs::read_symlink(folder_ / "links" / "chain"), "../to-relative");
}

TEST_F(OutputFile, LinkToNoFileYetMakesTheFile) {
    fs::create_directory(folder_ / "data");
    fs::create_symlink("data/new.csv", folder_ / "link");
    const ProcessResult result =
        RunProcess(READINGS_TOOL,
                   Joined({"--format=csv", "--output=" + (folder_ / "link").string()}, kTwoNames),
                   {}, kRussianLocale);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(ReadFile(folder_ / "data" / "new.csv"),
              StandardOutputOf(Joined({"--format=csv"}, kTwoNames)));
    EXPECT_EQ(fs::read_symlink(folder_ / "link"), "data/new.csv");
    EXPECT_EQ(Entries(folder_ / "data"), std::vector<std::string>{"new.csv"});
}

TEST_F(OutputFile, KeepsThePermissionsOfTheFileItReplaces) {
    // Not those of a new file under the umask: a private file stays private.
    const fs::path report = folder_ / "report.csv";
    for (const mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0604}, mode_t{0664}}) {
        SCOPED_TRACE(mode);
        WriteFile(report, "older");
        ASSERT_EQ(chmod(report.c_str(), mode), 0);
        const ProcessResult result =
            toolThroughShell("umask 022", {"--format=csv", "--output=" + report.string(), "A"}, {});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_NE(ReadFile(report), "older");
        EXPECT_EQ(Mode(report), mode);
        EXPECT_EQ(Entries(folder_), std::vector<std::string>{"report.csv"});
    }
}

TEST_F(OutputFile, KeepsTheOwnerAndGroupOfTheFileItReplaces) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root may give a file to another owner";
    }
    const fs::path report = folder_ / "report.csv";
    WriteFile(report, "older");
    ASSERT_EQ(chown(report.c_str(), 4321, 8765), 0);
    ASSERT_EQ(chmod(report.c_str(), 0640), 0);
    const ProcessResult result =
        RunProcess(READINGS_TOOL, {"--output=" + report.string(), "A"}, {}, kRussianLocale);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    struct stat status{};
    ASSERT_EQ(stat(report.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 4321u);
    EXPECT_EQ(status.st_gid, 8765u);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

// What a shell's `>` refuses, --output refuses: a file its user may not
// write, though the folder would let a new file take its place.
TEST_F(OutputFile, RefusesWhatTheShellWouldRefuse) {
    const fs::path report = folder_ / "report.csv";
    std::string tool = READINGS_TOOL;
    // Root writes any file; as another user (through setpriv) it may not,
    // running a copy of the tool that user may run wherever the build is.
    std::vector<std::string> users = {""};
    std::string copyFolder = (fs::path(testing::TempDir()) / "tool-copy-XXXXXX").string();
    if (geteuid() == 0) {
        ASSERT_NE(mkdtemp(copyFolder.data()), nullptr);
        ASSERT_EQ(chmod(copyFolder.c_str(), 0755), 0);
        tool = copyFolder + "/cylinder-lab-readings";
        fs::copy_file(READINGS_TOOL, tool);
        users.push_back("setpriv --reuid=65534 --regid=65534 --clear-groups");
        ASSERT_EQ(chmod(folder_.c_str(), 0777), 0);
    }
    for (const std::string& user : users) {
        for (const mode_t mode : {mode_t{0444}, mode_t{0644}, mode_t{0666}}) {
            SCOPED_TRACE((user.empty() ? "as itself, mode " : "as nobody, mode ") +
                         std::to_string(mode));
            WriteFile(report, "older");
            ASSERT_EQ(chmod(report.c_str(), mode), 0);
            const ProcessResult shell = RunProcess(
                "/bin/sh", {"-c", user + " sh -c ': > \"$0\"' '" + report.string() + "'"});
            WriteFile(report, "older");
            ASSERT_EQ(chmod(report.c_str(), mode), 0);
            const ProcessResult result = RunProcess(
                "/bin/sh",
                {"-c", user + " '" + tool + "' --format=csv '--output=" + report.string() + "' A"},
                {}, kRussianLocale);
            if (shell.exitCode == 0) {
                EXPECT_EQ(result.exitCode, 0) << result.err;
                EXPECT_NE(ReadFile(report), "older");
            } else {
                EXPECT_EQ(result.exitCode, 1) << result.err;
                EXPECT_NE(result.err.find("cannot write"), std::string::npos) << result.err;
                EXPECT_EQ(ReadFile(report), "older");
            }
            EXPECT_EQ(Entries(folder_), std::vector<std::string>{"report.csv"});
        }
    }
    if (geteuid() == 0) {
        fs::remove_all(copyFolder);
    }
}

// An ACL as the kernel keeps it: the owner rw-, user 4321 r--, the group
// r--, the mask r-- and others ---.
std::string AccessControlList() {
    std::string acl;
    const auto add = [&acl](std::uint32_t word, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            acl += static_cast<char>(word >> (8 * i) & 0xff);
        }
    };
    add(2, 4); // the version
    for (const auto& [tag, permissions, id] : {std::tuple{0x01u, 6u, 0xffffffffu},
                                               {0x02u, 4u, 4321u},
                                               {0x04u, 4u, 0xffffffffu},
                                               {0x10u, 4u, 0xffffffffu},
                                               {0x20u, 0u, 0xffffffffu}}) {
        add(tag, 2);
        add(permissions, 2);
        add(id, 4);
    }
    return acl;
}

std::string Attribute(const fs::path& file, const char* name) {
    std::string value(256, '\0');
    const ssize_t size = getxattr(file.c_str(), name, value.data(), value.size());
    return size < 0 ? "(none: " + std::string(std::strerror(errno)) + ")"
                    : value.substr(0, static_cast<std::size_t>(size));
}

TEST_F(OutputFile, KeepsTheExtendedAttributesAndTheACL) {
    const fs::path report = folder_ / "report.csv";
    WriteFile(report, "older");
    ASSERT_EQ(chmod(report.c_str(), 0640), 0);
    const std::string acl = AccessControlList();
    if (setxattr(report.c_str(), "user.cylinder-lab", "kept", 4, 0) != 0 ||
        setxattr(report.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0) {
        GTEST_SKIP() << "the test folder's file system keeps no extended attributes or ACLs: "
                     << std::strerror(errno);
    }
    const ProcessResult result =
        RunProcess(READINGS_TOOL, {"--output=" + report.string(), "A"}, {}, kRussianLocale);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(ReadFile(report), "older");
    EXPECT_EQ(Attribute(report, "user.cylinder-lab"), "kept");
    EXPECT_EQ(Attribute(report, "system.posix_acl_access"), acl);
    EXPECT_EQ(Mode(report), 0640u); // the group's bits the ACL's mask, r--
}

// The lines of `text`.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
        lines.push_back(text.substr(at, end - at));
    }
    return lines;
}

// A power cut after the run leaves the new report, not a name with nothing
// behind it: the file synced before it takes the name, the folder after.
TEST_F(OutputFile, SyncsTheFileThenNamesItThenSyncsTheFolder) {
    const ProcessResult found = RunProcess("/bin/sh", {"-c", "command -v strace"});
    if (found.exitCode != 0) {
        GTEST_SKIP() << "strace is not installed";
    }
    const std::string strace = found.out.substr(0, found.out.find('\n'));
    const fs::path report = folder_ / "report.csv";
    const fs::path log = fs::path(testing::TempDir()) / ("strace-" + std::to_string(getpid()));
    for (const char* run : {"a new file", "a file replaced"}) {
        SCOPED_TRACE(run);
        const ProcessResult traced =
            RunProcess(strace,
                       {"-f", "-o", log.string(), "-e",
                        "trace=fsync,fdatasync,rename,renameat,renameat2,link,linkat,openat",
                        READINGS_TOOL, "--format=csv", "--output=" + report.string(), "A"},
                       // LeakSanitizer cannot run under a tracer.
                       {}, {{"ASAN_OPTIONS", "detect_leaks=0"}});
        if (traced.exitCode != 0 && !fs::exists(report)) {
            GTEST_SKIP() << "strace cannot trace here: " << traced.err;
        }
        ASSERT_EQ(traced.exitCode, 0) << traced.err;
        const std::vector<std::string> lines = Lines(ReadFile(log));
        fs::remove(log);
        const auto first = [&lines](auto matches, std::size_t from = 0) {
            for (std::size_t i = from; i < lines.size(); ++i) {
                if (matches(lines[i])) {
                    return i;
                }
            }
            return lines.size();
        };
        const auto has = [](const std::string& line, std::string_view part) {
            return line.find(part) != std::string::npos;
        };
        const std::size_t fileSynced = first([&](const std::string& line) {
            return (has(line, "fdatasync(") || has(line, " fsync(")) && has(line, "= 0");
        });
        const std::size_t named = first(
            [&](const std::string& line) {
                return (has(line, "rename") || has(line, "link")) &&
                       has(line, "\"" + report.string() + "\"") && has(line, ") = 0");
            },
            fileSynced);
        const std::size_t folderOpened = first(
            [&](const std::string& line) { return has(line, "O_DIRECTORY") && !has(line, "= -1"); },
            named);
        ASSERT_LT(folderOpened, lines.size()) << ReadFile(log);
        const std::string descriptor =
            lines[folderOpened].substr(lines[folderOpened].rfind("= ") + 2);
        const std::size_t folderSynced =
            first([&](const std::string& line) { return has(line, "fsync(" + descriptor + ")"); },
                  folderOpened);
        EXPECT_LT(fileSynced, named);
        EXPECT_LT(named, lines.size());
        EXPECT_LT(folderSynced, lines.size());
    }
}

TEST_F(OutputFile, NameOfTheMostBytesAllowed) {
    // The temporary file's name adds a dot and a suffix; cut short to fit,
    // also in letters of two and three bytes.
    const std::string expected = StandardOutputOf({"--format=csv", "A"});
    for (const std::string& name :
         {std::string(250, 'r'), Repeat("ж", 125), Repeat("€", 85), Repeat("ж", 127) + "r"}) {
        SCOPED_TRACE(name.size());
        const fs::path report = folder_ / name;
        // Once made, once replaced.
        for (int run = 0; run < 2; ++run) {
            const ProcessResult result =
                RunProcess(READINGS_TOOL, {"--format=csv", "--output=" + report.string(), "A"}, {},
                           kRussianLocale);
            ASSERT_EQ(result.exitCode, 0) << result.err;
            EXPECT_EQ(result.err, "");
            EXPECT_EQ(ReadFile(report), expected);
            EXPECT_EQ(Entries(folder_), std::vector<std::string>{name});
        }
        fs::remove(report);
    }
}

// --- The --check file ----------------------------------------------------------

TEST_F(OutputFile, CheckFileIsRefusedAsOutput) {
    // However it is named, --check's file is not replaced by the report on it.
    const std::string results = "name;mass\r\nПетров Николай;211,71\r\n";
    const fs::path file = folder_ / "results.csv";
    WriteFile(file, results);
    fs::create_symlink("results.csv", folder_ / "link.csv");
    fs::create_hard_link(file, folder_ / "hard.csv");
    const std::vector<std::string> entries = {"hard.csv", "link.csv", "results.csv"};
    struct Case {
        const char* what;
        fs::path check, output;
    };
    for (const Case& c : {Case{"the same name", file, file},
                          Case{"a link to it as --output", file, folder_ / "link.csv"},
                          Case{"a link to it as --check", folder_ / "link.csv", file},
                          Case{"a hard link", folder_ / "hard.csv", file}}) {
        SCOPED_TRACE(c.what);
        const ProcessResult result = RunProcess(
            READINGS_TOOL, {"--check=" + c.check.string(), "--output=" + c.output.string()});
        EXPECT_EQ(result.exitCode, 2) << result.err;
        EXPECT_NE(result.err.find("--check and --output name the same file"), std::string::npos)
            << result.err;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(ReadFile(file), results);
        EXPECT_EQ(Entries(folder_), entries);
    }
    // Standard input, when it is the file.
    const ProcessResult result = toolThroughShell("exec < '" + file.string() + "'",
                                                  {"--check=-", "--output=" + file.string()}, {});
    EXPECT_EQ(result.exitCode, 2) << result.err;
    EXPECT_NE(result.err.find("the same file"), std::string::npos) << result.err;
    EXPECT_EQ(ReadFile(file), results);
    // A copy is another file.
    fs::copy_file(file, folder_ / "copy.csv");
    const ProcessResult copy = RunProcess(
        READINGS_TOOL, {"--check=" + file.string(), "--output=" + (folder_ / "copy.csv").string()});
    EXPECT_EQ(copy.exitCode, 0) << copy.err;
    EXPECT_NE(ReadFile(folder_ / "copy.csv"), results);
}

TEST_F(OutputFile, RosterReadIsRefusedAsOutput) {
    // --output=F < F would replace the class list with its readings; through
    // a link too. Names given as arguments read nothing.
    const std::string roster = "Петров Николай\n";
    const fs::path file = folder_ / "class.txt";
    WriteFile(file, roster);
    fs::create_symlink("class.txt", folder_ / "link.txt");
    for (const fs::path& output : {file, folder_ / "link.txt"}) {
        SCOPED_TRACE(output.string());
        const ProcessResult result =
            toolThroughShell("exec < '" + file.string() + "'", {"--output=" + output.string()}, {});
        EXPECT_EQ(result.exitCode, 2) << result.err;
        EXPECT_NE(result.err.find("standard input and --output are the same file"),
                  std::string::npos)
            << result.err;
        EXPECT_EQ(ReadFile(file), roster);
    }
    const ProcessResult named = toolThroughShell(
        "exec < '" + file.string() + "'", {"--output=" + file.string(), "Петров Николай"}, {});
    EXPECT_EQ(named.exitCode, 0) << named.err;
    EXPECT_NE(ReadFile(file), roster);
}

// --- Written straight into -----------------------------------------------------

TEST_F(OutputFile, FifoIsWrittenStraightInto) {
    const fs::path fifo = folder_ / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(folder_ / "tmp");
    std::map<std::string, std::string> environment = kRussianLocale;
    environment["TMPDIR"] = (folder_ / "tmp").string();
    for (const std::string format : {"csv", "xlsx"}) {
        SCOPED_TRACE(format);
        // Killed on destruction should the tool fail before it opens the FIFO.
        StartedProcess reader("/bin/cat", {fifo.string()});
        const ProcessResult result = RunProcess(
            READINGS_TOOL, Joined({"--format=" + format, "--output=" + fifo.string()}, kTwoNames),
            {}, environment);
        // Had the tool not written into the FIFO, the reader would wait for
        // a writer still: one that writes nothing ends it.
        ASSERT_TRUE(fs::is_fifo(fifo));
        if (const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK); writer >= 0) {
            close(writer);
        }
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.err, "");
        const ProcessResult read = reader.wait();
        if (format == "csv") {
            EXPECT_EQ(read.out, StandardOutputOf(Joined({"--format=csv"}, kTwoNames)));
        } else {
            // Whole: a workbook that a spreadsheet reads.
            const fs::path copy = folder_ / "tmp" / "read.xlsx";
            WriteFile(copy, read.out);
            const ProcessResult workbook =
                RunProcess("/usr/bin/python3", {READ_XLSX, copy.string()});
            EXPECT_EQ(workbook.exitCode, 0) << workbook.err;
            EXPECT_NE(workbook.out.find("Семёнов Пётр"), std::string::npos) << workbook.out;
            fs::remove(copy);
        }
        EXPECT_EQ(Entries(folder_), (std::vector<std::string>{"fifo", "tmp"}));
        // The workbook's scratch file is gone.
        EXPECT_EQ(Entries(folder_ / "tmp"), std::vector<std::string>{});
    }
}

TEST_F(OutputFile, LinkToStandardOutputWritesIt) {
    // /dev/stdout is such a link; the kernel's link of the tool's own
    // descriptor leads to RunProcess's file for its standard output, which
    // has no name left to replace.
    fs::create_symlink("/proc/self/fd/1", folder_ / "stdout");
    fs::create_symlink("stdout", folder_ / "chain");
    for (const char* link : {"stdout", "chain"}) {
        SCOPED_TRACE(link);
        const ProcessResult result =
            RunProcess(READINGS_TOOL,
                       Joined({"--format=csv", "--output=" + (folder_ / link).string()}, kTwoNames),
                       {}, kRussianLocale);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, StandardOutputOf(Joined({"--format=csv"}, kTwoNames)));
        EXPECT_EQ(fs::read_symlink(folder_ / "stdout"), "/proc/self/fd/1");
        EXPECT_EQ(Entries(folder_), (std::vector<std::string>{"chain", "stdout"}));
    }
    const ProcessResult workbook = RunProcess(
        READINGS_TOOL,
        Joined({"--format=xlsx", "--output=" + (folder_ / "stdout").string()}, kTwoNames), {},
        kRussianLocale);
    ASSERT_EQ(workbook.exitCode, 0) << workbook.err;
    EXPECT_TRUE(workbook.out.starts_with("PK\x03\x04"));

    // Standard output a file that has a name, which the link's text shows:
    // still written into, not replaced by another file of that name.
    const fs::path captured = folder_ / "captured";
    WriteFile(captured, "older");
    const ino_t before = Inode(captured);
    const ProcessResult result = toolThroughShell(
        "exec > '" + captured.string() + "'",
        Joined({"--format=csv", "--output=" + (folder_ / "stdout").string()}, kTwoNames), {});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(ReadFile(captured), StandardOutputOf(Joined({"--format=csv"}, kTwoNames)));
    EXPECT_EQ(Inode(captured), before);
}

// Runs `script` under sh in a private mount namespace, where the folder $0
// holds a tmpfs of its own (the test's folder may be mounted nodev, and the
// real /dev is left alone), in which the script may make device nodes; $1
// is the tool.
ProcessResult InPrivateDeviceFolder(const fs::path& folder, const std::string& script) {
    fs::create_directories(folder);
    return RunProcess("/usr/bin/unshare",
                      {"--mount", "/bin/sh", "-c", "mount -t tmpfs tmpfs \"$0\" && " + script,
                       folder.string(), READINGS_TOOL},
                      {}, kRussianLocale);
}

TEST_F(OutputFile, DeviceIsWrittenStraightInto) {
    const fs::path devices = folder_ / "devices";
    if (!fs::exists("/usr/bin/unshare")) {
        GTEST_SKIP() << "no unshare(1) for a private mount namespace";
    }
    const ProcessResult probe =
        InPrivateDeviceFolder(devices, "mknod \"$0/probe\" c 1 3 && test -c \"$0/probe\"");
    if (probe.exitCode != 0) {
        GTEST_SKIP() << "cannot mount a tmpfs and make a device node in a private mount "
                        "namespace (needs root, as in CI): "
                     << probe.err;
    }
    // The null device takes the report; the full one refuses it, which is
    // reported as a full disk would be.
    const ProcessResult result = InPrivateDeviceFolder(
        devices, "mknod \"$0/null\" c 1 3 && mknod \"$0/full\" c 1 7 && "
                 "\"$1\" --output=\"$0/null\" Петров; echo \"null $?\"; "
                 "\"$1\" --format=xlsx --output=\"$0/null\" Петров; echo \"xlsx $?\"; "
                 "\"$1\" --output=\"$0/full\" Петров; echo \"full $?\"; "
                 "test -c \"$0/null\" && test -c \"$0/full\" && ls -A \"$0\"");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "null 0\nxlsx 0\nfull 1\nfull\nnull\n");
    EXPECT_EQ(result.err, "cylinder-lab-readings: cannot write " + (devices / "full").string() +
                              ": No space left on device\n");
}

struct FullScratchCase {
    const char* what;
    std::vector<std::string> arguments;
    std::string input;
};

void PrintTo(const FullScratchCase& c, std::ostream* os) {
    *os << c.what;
}

std::string CheckFileOfAClass() {
    std::string results = "name;mass\r\n";
    for (int i = 0; i < 3000; ++i) {
        results += "Студент номер " + std::to_string(i) + ";211,71\r\n";
    }
    return results;
}

class FullScratchFolder : public OutputFile, public testing::WithParamInterface<FullScratchCase> {};

TEST_P(FullScratchFolder, FailsTheRunAndKeepsTheOlderFile) {
    // The workbook and its writer's scratch files fill a small file system:
    // no broken workbook in place of the older one, no scratch file left.
    if (!fs::exists("/usr/bin/unshare")) {
        GTEST_SKIP() << "no unshare(1) for a private mount namespace";
    }
    const fs::path scratch = folder_ / "scratch";
    fs::create_directory(scratch);
    const fs::path report = folder_ / "report.xlsx";
    WriteFile(report, "older");
    WriteFile(folder_ / "input", GetParam().input);
    std::string tool = "TMPDIR=\"$0\" '" + std::string(READINGS_TOOL) + "'";
    for (const std::string& argument : GetParam().arguments) {
        tool += " '" + argument + "'";
    }
    const ProcessResult result =
        RunProcess("/usr/bin/unshare",
                   {"--mount", "/bin/sh", "-c",
                    "mount -t tmpfs -o size=64k tmpfs \"$0\" || exit 99; echo mounted; " + tool +
                        " --output='" + report.string() + "' < '" + (folder_ / "input").string() +
                        "'; echo \"$?\"; ls -A \"$0\"",
                    scratch.string()},
                   {}, kRussianLocale);
    // Neither a chroot nor a container without the right to mount makes one.
    const std::string mounted = "mounted\n";
    if (!result.out.starts_with(mounted)) {
        GTEST_SKIP() << "cannot mount a tmpfs in a private mount namespace: " << result.err;
    }
    EXPECT_EQ(result.out.substr(mounted.size()), "1\n");
    EXPECT_TRUE(result.err.ends_with(
        "cylinder-lab-readings: cannot write the workbook: No space left on device\n"))
        << result.err;
    EXPECT_EQ(ReadFile(report), "older");
}

INSTANTIATE_TEST_SUITE_P(
    ReadingsTool, FullScratchFolder,
    testing::Values(FullScratchCase{"readings", {"--format=xlsx", "--key"}, LargeRoster()},
                    FullScratchCase{"check", {"--check=-", "--format=xlsx"}, CheckFileOfAClass()}),
    [](const testing::TestParamInfo<FullScratchCase>& test) {
        return std::string(test.param.what);
    });

} // namespace
