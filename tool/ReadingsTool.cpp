#include "ReadingsTool.h"

#include "BoundedInput.h"
#include "CheckWorkbook.h"
#include "ClassRoster.h"
#include "CommandLine.h"
#include "DecimalSeparator.h"
#include "InputEncoding.h"
#include "OutputFormats.h"
#include "RemovedOnSignal.h"
#include "ReportOutput.h"
#include "ResultCheck.h"
#include "Roster.h"
#include "SharedReadings.h"
#include "StudentReadings.h"
#include "ToolErrors.h"
#include "Translation.h"
#include "Workbook.h"
#include "XlsxReport.h"
#include "version.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kExitOutputFailed = 1;
constexpr int kExitBadUsage = 2;

// The text of standard input or of the --check file, as UTF-8.
std::string ReadInput(std::FILE* in, const std::string& what,
                      const std::optional<std::string>& encoding) {
    std::string bytes = ReadBounded(in, what);
    if (encoding) {
        return DecodeInput(bytes, *encoding, what);
    }
    return bytes; // moved, where a conditional expression would copy it
}

std::string ReadCheckFile(const std::string& path, std::FILE* in,
                          const std::optional<std::string>& encoding) {
    if (path == "-") {
        return ReadInput(in, Tr("standard input"), encoding);
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                               &std::fclose);
    if (!file) {
        throw InputError(Format(Tr("cannot read %s: %s"), {path, std::strerror(errno)}));
    }
    return ReadInput(file.get(), path, encoding);
}

// Output goes out in pieces of about this size, so that a long roster's
// report is never held whole.
constexpr std::size_t kChunk = 1 << 16;

// The names to report on, from the arguments or the roster, one at a time.
class Names {
public:
    Names(const CommandLine& commandLine, const std::optional<Roster>& roster)
        : arguments_(commandLine.names)
        , roster_(roster) {}

    std::optional<std::string_view> next() {
        if (roster_) {
            return roster_->next();
        }
        if (next_ < arguments_.size()) {
            return arguments_[next_++];
        }
        return std::nullopt;
    }

private:
    const std::vector<std::string>& arguments_;
    std::optional<Roster> roster_;
    std::size_t next_ = 0;
};

// The answer key of a very long name can be beyond the exact range, which
// is bad input: it is looked for before anything is written. Shorter names
// never are, so a normal roster costs nothing here.
void RefuseKeysBeyondRange(Names names) {
    while (const std::optional<std::string_view> name = names.next()) {
        if (name->size() >= kNameBytesAlwaysInKeyRange) {
            ComputeStudentReadings(*name, true);
        }
    }
}

// The student's readings, with the key and the others who share them when
// asked for.
StudentReadings ReadingsOf(std::string_view name, const CommandLine& commandLine,
                           const std::optional<SharedReadings>& shared) {
    StudentReadings student = ComputeStudentReadings(name, commandLine.answerKey);
    if (commandLine.processing) {
        student.processing = ProcessReadings(student.readings, commandLine.method);
    }
    if (shared) {
        // A workbook's cell holds so much; a csv's field any length.
        student.sameReadings =
            shared->othersOf(name, student.readings.baseReading,
                             commandLine.format == OutputFormat::Xlsx ? kMaxCellUnits : SIZE_MAX);
    }
    return student;
}

// Who shares whose readings: a pass over the names before the report.
SharedReadings SharedReadingsOf(Names names) {
    SharedReadings shared;
    while (const std::optional<std::string_view> name = names.next()) {
        shared.add(*name, ComputeStudentReadings(*name, false).readings.baseReading);
    }
    return shared;
}

// The method of --key=full's processing; none without it.
std::optional<ReportMethod> ProcessingMethod(const CommandLine& commandLine) {
    if (!commandLine.processing) {
        return std::nullopt;
    }
    return commandLine.method;
}

// Grid, csv or json, streamed to `out` in pieces.
void WriteReport(const CommandLine& commandLine, Names names, const std::string& separator,
                 const std::optional<SharedReadings>& shared, ReportOutput& out) {
    std::string report;
    ReportFormatter formatter(commandLine.format, commandLine.answerKey, separator,
                              commandLine.delimiter, ProcessingMethod(commandLine));
    formatter.begin(report);
    while (const std::optional<std::string_view> name = names.next()) {
        formatter.add(report, ReadingsOf(*name, commandLine, shared));
        if (report.size() >= kChunk) {
            out.write(report);
            report.clear();
        }
    }
    formatter.end(report);
    out.write(report);
}

std::string WriteWorkbook(const CommandLine& commandLine, Names names,
                          const std::optional<SharedReadings>& shared, const std::string& folder) {
    XlsxReport workbook(folder, commandLine.answerKey, ProcessingMethod(commandLine));
    while (const std::optional<std::string_view> name = names.next()) {
        workbook.add(ReadingsOf(*name, commandLine, shared));
    }
    return workbook.close();
}

// Whether `a` and `b` are the same regular file, by device and inode.
bool SameRegularFile(const struct stat& a, const struct stat& b) {
    return S_ISREG(a.st_mode) && S_ISREG(b.st_mode) && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether --output names the file that `input` is: `inputPath`, or standard
// input for "-", also where the file goes by two names (a link, a hard link,
// or standard input redirected from it). Devices are left alone:
// /dev/stdin and /dev/stdout are one terminal.
bool OutputIsInput(const std::string& output, const std::string& inputPath, std::FILE* in) {
    if (inputPath != "-" && inputPath == output) {
        return true;
    }
    struct stat outputStatus{};
    if (stat(output.c_str(), &outputStatus) != 0) {
        return false;
    }
    struct stat inputStatus{};
    const bool inputFound = inputPath == "-"
                                ? fileno(in) >= 0 && fstat(fileno(in), &inputStatus) == 0
                                : stat(inputPath.c_str(), &inputStatus) == 0;
    return inputFound && SameRegularFile(inputStatus, outputStatus);
}

// --check=F --output=F would replace the class's results with the report on
// them, and --output=F < F the class list with its readings.
void RefuseInputAsOutput(const CommandLine& commandLine, std::FILE* in) {
    if (!commandLine.outputPath) {
        return;
    }
    const std::string& output = *commandLine.outputPath;
    if (commandLine.rosterPath && OutputIsInput(output, *commandLine.rosterPath, in)) {
        throw UsageError(Format(Tr("--roster and --output name the same file, %s: the report "
                                   "would replace the roster"),
                                {output}));
    }
    if (commandLine.checkPath && OutputIsInput(output, *commandLine.checkPath, in)) {
        throw UsageError(Format(Tr("--check and --output name the same file, %s: the report "
                                   "would replace the results it checks"),
                                {output}));
    }
    if (!commandLine.checkPath && !commandLine.namesGiven && !commandLine.rosterPath &&
        OutputIsInput(output, "-", in)) {
        throw UsageError(Format(Tr("standard input and --output are the same file, %s: the "
                                   "report would replace the names it reads"),
                                {output}));
    }
}

int Refused(std::FILE* err, const RefusedRun& error) {
    std::fprintf(err, "cylinder-lab-readings: %s\n%s\n", error.what(),
                 Tr("Try 'cylinder-lab-readings --help'."));
    return kExitBadUsage;
}

// What a run writes, found before anything is written, so that bad input
// leaves standard output empty.
struct Plan {
    CommandLine commandLine;
    std::string input;
    std::optional<Roster> roster;           // when the names come from standard input
    std::string separator;                  // of the readings
    std::optional<SharedReadings> shared;   // with the key, in csv and the workbook
    std::optional<std::string> report;      // a report made whole before it is written
    std::optional<GradedClass> graded;      // the check's, for its workbook
    std::optional<ClassRoster> classRoster; // --roster's
};

// --roster's students, its warnings kept for standard error.
void PlanClassRoster(Plan& plan, std::FILE* in) {
    const CommandLine& commandLine = plan.commandLine;
    if (!commandLine.rosterPath) {
        return;
    }
    const std::string& path = *commandLine.rosterPath;
    const std::string what = path == "-" ? Tr("standard input") : path;
    plan.classRoster = ReadClassRoster(
        RosterText(ReadCheckFile(path, in, std::nullopt), commandLine.inputEncoding, what), what);
}

// The readings' plan: the names, and what the report needs of all of them.
void PlanReadings(Plan& plan, std::FILE* in) {
    const CommandLine& commandLine = plan.commandLine;
    if (plan.classRoster) {
        for (const RosterStudent& student : plan.classRoster->students) {
            plan.commandLine.names.push_back(student.name);
        }
    } else if (!commandLine.namesGiven) {
        RefuseInputAsOutput(commandLine, in);
        plan.input = ReadInput(in, Tr("standard input"), commandLine.inputEncoding);
        plan.roster.emplace(plan.input);
    }
    plan.separator = commandLine.separator.value_or(CurrentDecimalSeparator());
    if (commandLine.answerKey) {
        RefuseKeysBeyondRange(Names(commandLine, plan.roster));
    }
    if (commandLine.answerKey &&
        (commandLine.format == OutputFormat::Csv || commandLine.format == OutputFormat::Xlsx)) {
        plan.shared = SharedReadingsOf(Names(commandLine, plan.roster));
    }
}

// The check's plan: the grades, as csv or for the workbook.
void PlanCheck(Plan& plan, std::FILE* in) {
    const CommandLine& commandLine = plan.commandLine;
    RefuseInputAsOutput(commandLine, in);
    GradedClass grades =
        GradeSubmittedResults(ReadCheckFile(*commandLine.checkPath, in, commandLine.inputEncoding),
                              plan.classRoster ? &*plan.classRoster : nullptr, commandLine.method);
    if (commandLine.format == OutputFormat::Xlsx) {
        plan.graded = std::move(grades);
    } else {
        plan.report = GradesCsv(grades, commandLine.delimiter);
    }
}

// Throws RefusedRun.
void PlanRun(Plan& plan, const std::vector<std::string>& arguments, std::FILE* in, std::FILE* out) {
    CommandLine& commandLine = plan.commandLine;
    commandLine = ParseCommandLine(arguments);
    if (commandLine.help || commandLine.version) {
        plan.report = commandLine.help
                          ? HelpText()
                          : std::string("cylinder-lab-readings " CYLINDER_LAB_VERSION "\n");
        commandLine.outputPath.reset();
    } else if (commandLine.format == OutputFormat::Xlsx && !commandLine.outputPath &&
               isatty(fileno(out)) == 1) {
        throw UsageError(Tr("a workbook is no text for a terminal: give --output=FILE or "
                            "redirect standard output to a file"));
    } else if (commandLine.checkPath) {
        RefuseInputAsOutput(commandLine, in);
        PlanClassRoster(plan, in);
        PlanCheck(plan, in);
    } else {
        RefuseInputAsOutput(commandLine, in);
        PlanClassRoster(plan, in);
        PlanReadings(plan, in);
    }
}

// Throws WriteError, and InputError for what a workbook cannot hold, found
// before any of it is out.
void WritePlanned(const Plan& plan, std::FILE* out) {
    const CommandLine& commandLine = plan.commandLine;
    // Opened first, so that a file that cannot be written is told before the
    // work.
    std::optional<ReportOutput> output;
    if (commandLine.outputPath) {
        output.emplace(*commandLine.outputPath);
    } else {
        output.emplace(out);
    }
    const Names names(commandLine, plan.roster);
    if (plan.report) {
        output->write(*plan.report);
    } else if (plan.graded || commandLine.format == OutputFormat::Xlsx) {
        // libxlsxwriter writes a zip archive to a named file, and scratch
        // files beside it: both in a folder of the tool's own, then copied.
        const ScratchFolder scratch;
        output->copyFrom(plan.graded
                             ? WriteCheckWorkbook(*plan.graded, scratch.path())
                             : WriteWorkbook(commandLine, names, plan.shared, scratch.path()));
    } else {
        WriteReport(commandLine, names, plan.separator, plan.shared, *output);
    }
    output->commit();
}

int Run(const std::vector<std::string>& arguments, std::FILE* in, std::FILE* out, std::FILE* err) {
    Plan plan;
    try {
        PlanRun(plan, arguments, in, out);
    } catch (const RefusedRun& error) {
        return Refused(err, error);
    }
    if (plan.classRoster) {
        for (const std::string& warning : plan.classRoster->warnings) {
            std::fprintf(err, "cylinder-lab-readings: %s %s\n", Tr("warning:"), warning.c_str());
        }
    }
    try {
        WritePlanned(plan, out);
    } catch (const RefusedRun& error) {
        return Refused(err, error);
    } catch (const BrokenPipe&) {
        // The reader has all it wanted (`| head`); the temporary and scratch
        // files are gone with the objects that held them.
        return kExitBrokenPipe;
    } catch (const WriteError& error) {
        std::fprintf(err, "cylinder-lab-readings: %s\n", error.what());
        return kExitOutputFailed;
    }
    return 0;
}

} // namespace

int RunReadingsTool(const std::vector<std::string>& arguments, std::FILE* in, std::FILE* out,
                    std::FILE* err) {
    try {
        return Run(arguments, in, out, err);
    } catch (const std::bad_alloc&) {
        // A roster or check file near the input cap under a memory limit:
        // reported, not an abort. Whatever was allocated is freed by now.
        std::fprintf(err, "cylinder-lab-readings: %s\n", Tr("out of memory"));
        return kExitOutputFailed;
    }
}
