/*
 * Predicts how the readings tool must treat one fuzz input, runs it, and compares the outcome with
 * the prediction. CheckReadingsTool splits the bytes, lets ConfineFiles redirect the file options,
 * then parses the arguments and works out the names or grades itself; an empty optional from those
 * helpers means the tool must refuse. The run gets the same rewritten arguments, so prediction and
 * run judge the same input. CheckSuccess looks at the report only once the exit status and the
 * output's destination have matched. The scratch file is shared by the whole process, so two
 * checks must not run at once in it.
 */
#include "ReadingsToolCheck.h"

#include "CommandLine.h"
#include "InputEncoding.h"
#include "ResultCheck.h"
#include "Roster.h"
#include "RosterCheck.h"
#include "StrictUtf8.h"
#include "StudentReadings.h"
#include "ToolErrors.h"
#include "ToolOutputCheck.h"
#include "ToolRun.h"

#include <QString>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kExitSuccess = 0;
constexpr int kExitBadUsage = 2;
// Only the start of the version line is fixed; the text after this prefix is not compared.
constexpr std::string_view kVersionPrefix = "cylinder-lab-readings ";
// What a workbook's cell holds, in UTF-16 units.
constexpr std::size_t kMaxCellUnits = 32767;

// The command line, or nothing when ParseCommandLine refuses it.
std::optional<CommandLine> Parsed(const std::vector<std::string>& arguments) {
    // Only UsageError counts as a refusal. Any other exception escapes, so a failure inside the
    // parser is not mistaken for bad usage.
    try {
        return ParseCommandLine(arguments);
    } catch (const UsageError&) {
        return std::nullopt;
    }
}

// The one file a fuzzed run may write, in a folder of this process's own,
// removed when the process ends.
const std::filesystem::path& ScratchOutput() {
    // The constructor makes the folder but not the file, so the file's existence later tells
    // whether a run wrote a report.
    struct Folder {
        Folder() {
            std::string pattern =
                (std::filesystem::temp_directory_path() / "readings-tool-check-XXXXXX").string();
            // mkdtemp overwrites the six X's in place, so it needs a writable string, and path can
            // be taken from it only after the call.
            if (mkdtemp(pattern.data()) == nullptr) {
                throw std::runtime_error("mkdtemp failed");
            }
            path = pattern;
            file = path / "report";
        }
        ~Folder() {
            // The overload with an error code does not throw when the removal fails, which matters
            // in a destructor.
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
        std::filesystem::path path, file;
    };
    // Built on the first call and reused by later ones, so the path stays the same for every run
    // in the process.
    static const Folder folder;
    return folder.file;
}

// Points --output at the scratch file and --check at standard input, so that
// a fuzzed run reads and writes nothing else; as ParseCommandLine reads the
// arguments, an option's value apart from it included. Empty values, and
// values that are not well-formed UTF-8, are left alone: they are refused.
void ConfineFiles(std::vector<std::string>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string& argument = arguments[i];
        // What follows a bare "--" is left untouched, even if it looks like an option.
        if (argument == "--") {
            return;
        }
        // An argument without a leading dash, or with its value after "=", stands alone: the next
        // argument is not its value.
        if (argument.empty() || argument[0] != '-' || argument.find('=') != std::string::npos) {
            if (!IsWellFormedUtf8(argument)) {
                continue;
            }
            // 9 and 8 are the lengths of the two prefixes. "--output=x" has 10 characters and is
            // redirected; a bare "--output=" has 9 and keeps its empty value.
            if (argument.starts_with("--output=") && argument.size() > 9) {
                argument = "--output=" + ScratchOutput().string();
            } else if (argument.starts_with("--check=") && argument.size() > 8) {
                argument = "--check=-";
            }
            continue;
        }
        // These options take the next argument as their value. The list has to agree with
        // ParseCommandLine: an option left out here would have its value examined as an argument
        // of its own.
        const bool takesValue = argument == "--format" || argument == "--separator" ||
                                argument == "--delimiter" || argument == "--output" ||
                                argument == "--input-encoding" || argument == "--check" ||
                                argument == "--method";
        if (!takesValue || i + 1 >= arguments.size()) {
            continue;
        }
        // Stepping over the value keeps it from being read as an option. In "--separator --output
        // x" the second word is the separator's value, so x is not replaced.
        std::string& value = arguments[++i];
        // Replacing a malformed value would hide it from ParseCommandLine, while CheckReadingsTool
        // still remembers that the original arguments were not well formed.
        if (value.empty() || !IsWellFormedUtf8(value)) {
            continue;
        }
        if (argument == "--output") {
            value = ScratchOutput().string();
        } else if (argument == "--check") {
            value = "-";
        }
    }
}

// Units differ from bytes: a Cyrillic letter is two bytes but one unit, a character above U+FFFF
// four bytes and two units.
std::size_t Utf16Units(std::string_view utf8) {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    // The tool counts the name as given, a leading byte order mark included.
    return static_cast<std::size_t>(text.size()) + (utf8.starts_with("\xef\xbb\xbf") ? 1 : 0);
}

// Whether a workbook's cell cannot hold `text`: XML 1.0 has no NUL, U+FFFE
// or U+FFFF.
bool NoCellHolds(const std::string& text) {
    // The two byte triples are U+FFFE and U+FFFF in UTF-8. In well-formed text they cannot match
    // across two characters, because 0xEF only ever begins one.
    const bool unreadable = text.find('\0') != std::string::npos ||
                            text.find("\xef\xbf\xbe") != std::string::npos ||
                            text.find("\xef\xbf\xbf") != std::string::npos;
    // The limit itself still fits: 32767 units pass, 32768 do not.
    return unreadable || Utf16Units(text) > kMaxCellUnits;
}

// The names the tool reports on, or nothing when the roster is refused or a
// name has no answer key or no workbook cell that can hold it.
std::optional<std::vector<std::string>> Names(const CommandLine& commandLine,
                                              const std::string& standardInput) {
    std::vector<std::string> names;
    try {
        // Names on the command line win over the roster; standard input is then neither decoded
        // nor parsed, so faults in it cannot cause a refusal here.
        if (commandLine.namesGiven) {
            names = commandLine.names;
        } else {
            const std::string text =
                commandLine.inputEncoding
                    ? DecodeInput(standardInput, *commandLine.inputEncoding, "standard input")
                    : standardInput;
            Roster roster(text);
            while (const std::optional<std::string_view> name = roster.next()) {
                // Copied into strings, because text and roster end with this block while the names
                // are returned.
                names.emplace_back(*name);
            }
        }
        for (const std::string& name : names) {
            // Called only for the InputError it may throw; the readings are discarded.
            ComputeStudentReadings(name, commandLine.answerKey);
        }
    } catch (const InputError&) {
        return std::nullopt;
    }
    // The cell limits apply to workbooks alone, so a name refused here may still be reported in
    // another format.
    if (commandLine.format == OutputFormat::Xlsx) {
        if (std::any_of(names.begin(), names.end(), NoCellHolds)) {
            return std::nullopt;
        }
    }
    return names;
}

// The check's grades, or nothing when the file is refused or, for a
// workbook, a text of them has no cell that can hold it.
std::optional<GradedClass> CheckGrades(const CommandLine& commandLine,
                                       const std::string& standardInput) {
    GradedClass graded;
    try {
        // Standard input is the check file, since ConfineFiles has turned the path into "-".
        graded = GradeSubmittedResults(
            commandLine.inputEncoding
                ? DecodeInput(standardInput, *commandLine.inputEncoding, "standard input")
                : standardInput,
            nullptr, commandLine.method);
    } catch (const InputError&) {
        return std::nullopt;
    }
    if (commandLine.format == OutputFormat::Xlsx) {
        for (const GradedRecord& record : graded.records) {
            // Gathers the record's name and note with each value's two texts; a single one that
            // does not fit refuses the whole workbook.
            std::vector<std::string> texts = {record.name, record.note};
            for (const GradedValue& value : record.values) {
                texts.push_back(value.submitted);
                texts.push_back(value.expected);
            }
            if (std::any_of(texts.begin(), texts.end(), NoCellHolds)) {
                return std::nullopt;
            }
        }
    }
    return graded;
}

Problem CheckSuccess(const std::string& report, const CommandLine& commandLine,
                     const std::vector<std::string>& names,
                     const std::optional<GradedClass>& checkGrades) {
    // Help is tested before version, so when both are set the help text is expected.
    if (commandLine.help) {
        return report == HelpText() ? Problem() : Problem("--help printed something else");
    }
    if (commandLine.version) {
        // Exactly one newline, and that at the end, means a single complete line.
        const bool oneLine = report.starts_with(kVersionPrefix) && report.ends_with('\n') &&
                             std::count(report.begin(), report.end(), '\n') == 1;
        return oneLine ? Problem() : Problem("--version printed '" + report + "'");
    }
    if (commandLine.checkPath && commandLine.format == OutputFormat::Csv) {
        // The grades can be dereferenced: with a check path and neither help nor version, a
        // missing value was already treated as a refusal.
        return report == GradesCsv(*checkGrades, commandLine.delimiter)
                   ? Problem()
                   : Problem("--check wrote other than GradesCsv");
    }
    // A workbook, of the check or of the names: its shape only.
    return CheckReportShape(report, commandLine, names);
}

std::string ReadFile(const std::filesystem::path& path) {
    // Binary mode hands over the report's line ends unchanged for the comparison byte by byte.
    std::ifstream stream(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

} // namespace

Problem CheckReadingsTool(std::string_view bytes) {
    ToolInput input = SplitToolInput(bytes);
    // The roster parser is tested on every input, even when the arguments make the tool ignore
    // standard input.
    if (Problem problem = CheckRoster(input.standardInput)) {
        return "roster: " + *problem;
    }
    // Taken before ConfineFiles changes the arguments, so it describes them as they came in.
    const bool allWellFormed =
        std::all_of(input.arguments.begin(), input.arguments.end(),
                    [](const std::string& a) { return IsWellFormedUtf8(a); });
    ConfineFiles(input.arguments);

    const std::optional<CommandLine> commandLine = Parsed(input.arguments);
    if (commandLine && !allWellFormed) {
        return "ParseCommandLine accepted an argument that is not well-formed UTF-8";
    }
    if (commandLine && ((commandLine->outputPath && *commandLine->outputPath != ScratchOutput()) ||
                        (commandLine->checkPath && *commandLine->checkPath != "-"))) {
        return std::nullopt; // a file ConfineFiles missed: not run
    }
    // Help and version override --output: no file is expected with them.
    const bool toFile =
        commandLine && commandLine->outputPath && !commandLine->help && !commandLine->version;
    std::optional<std::vector<std::string>> names;
    std::optional<GradedClass> checkGrades;
    // Refused arguments already settle the outcome. Otherwise either the grades or the names are
    // worked out below, and help and version need neither.
    bool refused = !commandLine;
    if (commandLine && !commandLine->help && !commandLine->version) {
        if (commandLine->checkPath) {
            checkGrades = CheckGrades(*commandLine, input.standardInput);
            refused = !checkGrades;
        } else {
            names = Names(*commandLine, input.standardInput);
            refused = !names;
        }
    }

    // Clears what an interrupted earlier check may have left, so that existence after the run
    // proves this run wrote the file. Removing a missing file is not an error.
    std::filesystem::remove(ScratchOutput());
    const ToolResult result = RunToolInMemory(input);
    const bool written = std::filesystem::exists(ScratchOutput());
    const std::string report = written ? ReadFile(ScratchOutput()) : result.out;
    std::filesystem::remove(ScratchOutput());

    const int expectedExit = refused ? kExitBadUsage : kExitSuccess;
    if (result.exitCode != expectedExit) {
        return "exit " + std::to_string(result.exitCode) + ", expected " +
               std::to_string(expectedExit) + "; standard error: " + result.err;
    }
    if (refused) {
        // A refusal must come before the first byte of output, whether to standard output or to
        // the file.
        if (!result.out.empty() || written) {
            return "exit 2 after writing a report";
        }
        if (result.err.empty()) {
            return "exit 2 without a message";
        }
        return std::nullopt;
    }
    if (!result.err.empty()) {
        return "exit 0 with a message: " + result.err;
    }
    // With --output the report must be in the file and nowhere else; without it no file may
    // appear.
    if (written != toFile || (toFile && !result.out.empty())) {
        return toFile ? "--output's file not written, or standard output too"
                      : "a file written without --output";
    }
    // The names are empty here for help, version and a check.
    return CheckSuccess(report, *commandLine, names.value_or(std::vector<std::string>()),
                        checkGrades);
}
