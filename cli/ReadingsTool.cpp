#include "ReadingsTool.h"

#include "CommandLine.h"
#include "DecimalSeparator.h"
#include "OutputFormats.h"
#include "Roster.h"
#include "StudentReadings.h"
#include "version.h"

#include <cerrno>
#include <cstring>

namespace {

constexpr int kExitOutputFailed = 1;
constexpr int kExitBadUsage = 2;

std::string ReadAll(std::FILE* in) {
    std::string text;
    char buffer[65536];
    std::size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
        text.append(buffer, count);
    }
    if (std::ferror(in)) {
        throw UsageError(std::string("cannot read standard input: ") + std::strerror(errno));
    }
    return text;
}

bool WriteAll(std::FILE* out, const std::string& text) {
    return std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0;
}

} // namespace

int RunReadingsTool(const std::vector<std::string>& arguments, std::FILE* in, std::FILE* out,
                    std::FILE* err) {
    // Everything is computed before anything is written, so that bad input
    // leaves standard output empty.
    std::string report;
    try {
        const CommandLine commandLine = ParseCommandLine(arguments);
        if (commandLine.help) {
            report = HelpText();
        } else if (commandLine.version) {
            report = "cylinder-lab-readings " CYLINDER_LAB_VERSION "\n";
        } else {
            const std::vector<std::string> names =
                commandLine.namesGiven ? commandLine.names : ParseRoster(ReadAll(in));
            const std::string separator = commandLine.separator.value_or(CurrentDecimalSeparator());
            std::vector<StudentReadings> students;
            students.reserve(names.size());
            for (const std::string& name : names) {
                students.push_back(ComputeStudentReadings(name, separator, commandLine.answerKey));
            }
            WriteReadings(report, students, commandLine.format, commandLine.answerKey, separator);
        }
    } catch (const UsageError& error) {
        std::fprintf(err, "cylinder-lab-readings: %s\nTry 'cylinder-lab-readings --help'.\n",
                     error.what());
        return kExitBadUsage;
    }

    if (!WriteAll(out, report)) {
        std::fprintf(err, "cylinder-lab-readings: cannot write the output: %s\n",
                     std::strerror(errno));
        return kExitOutputFailed;
    }
    return 0;
}
