/*
 * Runs the tool in two stages. The first parses the arguments, reads all of standard input if they
 * give no names, and settles the decimal separator; a UsageError there ends the run before any
 * output. The second builds the help, the version or the report in one string, which is written
 * out and emptied whenever a student's text brings it to the chunk size, and written once more at
 * the end.
 */
#include "ReadingsTool.h"

#include "CommandLine.h"
#include "DecimalSeparator.h"
#include "OutputFormats.h"
#include "Roster.h"
#include "StudentReadings.h"
#include "Utf8.h"
#include "version.h"

#include <cerrno>
#include <cstring>
#include <optional>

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
    // fread returns 0 at the end of the input and on an error alike; without this check a failed
    // read would pass for a shorter roster.
    if (std::ferror(in)) {
        throw UsageError(std::string("cannot read standard input: ") + std::strerror(errno));
    }
    return text;
}

bool Write(std::FILE* out, const std::string& text) {
    return std::fwrite(text.data(), 1, text.size(), out) == text.size();
}

// Call it right after the failed write or flush, before another library call can change errno.
int OutputFailed(std::FILE* err) {
    std::fprintf(err, "cylinder-lab-readings: cannot write the output: %s\n", std::strerror(errno));
    return kExitOutputFailed;
}

// Output goes out in pieces of about this size.
constexpr std::size_t kChunk = 1 << 16;

} // namespace

int RunReadingsTool(const std::vector<std::string>& arguments, std::FILE* in, std::FILE* out,
                    std::FILE* err) {
    // Everything that can reject the input happens before anything is
    // written, so that bad input leaves standard output empty.
    CommandLine commandLine;
    // The roster's names are views into this string, so it must stay unchanged while the roster is
    // in use.
    std::string input;
    std::optional<Roster> roster; // when the names come from standard input
    std::string separator;
    try {
        commandLine = ParseCommandLine(arguments);
        if (!commandLine.help && !commandLine.version) {
            if (!commandLine.namesGiven) {
                input = ReadAll(in);
                roster.emplace(input);
            }
            separator = commandLine.separator.value_or(CurrentDecimalSeparator());
        }
    } catch (const UsageError& error) {
        std::fprintf(err, "cylinder-lab-readings: %s\nTry 'cylinder-lab-readings --help'.\n",
                     error.what());
        return kExitBadUsage;
    }

    std::string report;
    if (commandLine.help || commandLine.version) {
        report = commandLine.help ? HelpText()
                                  : std::string("cylinder-lab-readings " CYLINDER_LAB_VERSION "\n");
    } else {
        std::size_t nextArgument = 0;
        auto nextName = [&]() -> std::optional<std::string_view> {
            if (roster) {
                return roster->Next();
            }
            if (nextArgument < commandLine.names.size()) {
                return commandLine.names[nextArgument++];
            }
            return std::nullopt;
        };
        ReportFormatter formatter(commandLine.format, commandLine.answerKey, separator);
        Utf8Decoder decoder;
        formatter.Begin(report);
        while (const std::optional<std::string_view> name = nextName()) {
            formatter.Add(report, ComputeStudentReadings(*name, decoder.Decode(*name),
                                                         commandLine.answerKey));
            // Tested after a whole student, so a piece can exceed kChunk: 65500 bytes wait, and
            // 400 more from the next student send all 65900.
            if (report.size() >= kChunk) {
                if (!Write(out, report)) {
                    return OutputFailed(err);
                }
                report.clear();
            }
        }
        formatter.End(report);
    }
    // Buffered bytes may meet a full disk only when flushed, so success is reported only after
    // fflush.
    if (!Write(out, report) || std::fflush(out) != 0) {
        return OutputFailed(err);
    }
    return 0;
}
