/*
 * Turns the argument list into a CommandLine, or throws UsageError at the first argument it cannot
 * accept. ParseCommandLine walks the list once from left to right, telling names from options and
 * handing option values to ParseFormat and ParseSeparator, which validate them. Nothing is printed
 * or carried out here: help and version are only flags for the caller to act on.
 */
#include "CommandLine.h"

#include "Utf8.h"

#include <QList>

namespace {

// The match is exact, case included: "CSV" is refused, and so is the empty value of "--format=".
OutputFormat ParseFormat(const std::string& value) {
    if (value == "grid") {
        return OutputFormat::Grid;
    }
    if (value == "csv") {
        return OutputFormat::Csv;
    }
    if (value == "json") {
        return OutputFormat::Json;
    }
    throw UsageError("unknown format '" + value + "': use grid, csv or json");
}

std::string ParseSeparator(const std::string& value) {
    const std::optional<QString> text = DecodeUtf8(value);
    // Counts code points, not UTF-16 units, so a character outside the BMP passes as one. An empty
    // value has none and is refused, which also makes front() below valid.
    if (!text || text->toUcs4().size() != 1) {
        throw UsageError("the separator must be exactly one character, not '" + value + "'");
    }
    // A digit, space or sign would make the readings unreadable, and a tab,
    // line break or other control character would break the grid's rows and
    // cells apart.
    const QChar c = text->front();
    if (c.isDigit() || c.isSpace() || c == u'+' || c == u'-' ||
        c.category() == QChar::Other_Control) {
        throw UsageError("the separator cannot be a digit, a space, a sign or a control character");
    }
    return value;
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine result;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const std::size_t number = i + 1;
        // An empty argument counts as a name, as does anything after "--", even "--key". A lone
        // "-" before that is treated as an option and refused as unknown.
        if (optionsEnded || argument.empty() || argument[0] != '-') {
            if (!IsValidUtf8(argument)) {
                throw UsageError("argument " + std::to_string(number) + " is not valid UTF-8");
            }
            result.names.push_back(argument);
            result.namesGiven = true;
            continue;
        }
        // Checked before the option's text can be quoted in an error message.
        if (!IsValidUtf8(argument)) {
            throw UsageError("argument " + std::to_string(number) + " is not valid UTF-8");
        }

        // An option's value follows '=' or comes as the next argument.
        const auto equals = argument.find('=');
        const std::string option = argument.substr(0, equals);
        // To be called at most once per option, since a call can use up an argument.
        auto value = [&]() -> std::string {
            if (equals != std::string::npos) {
                return argument.substr(equals + 1);
            }
            if (i + 1 >= arguments.size()) {
                throw UsageError("option " + option + " needs a value");
            }
            // Moves the outer loop's index on, so that the value is not read again as a name or an
            // option. It is taken even if it begins with '-': "--format --key" fails as an unknown
            // format.
            return arguments[++i];
        };
        auto noValue = [&] {
            if (equals != std::string::npos) {
                throw UsageError("option " + option + " takes no value");
            }
        };

        // Compares the whole argument, so "--=x" is an unknown option and not the end of the
        // options.
        if (argument == "--") {
            optionsEnded = true;
        } else if (option == "--format") {
            result.format = ParseFormat(value());
        } else if (option == "--separator") {
            result.separator = ParseSeparator(value());
        } else if (option == "--key") {
            noValue();
            result.answerKey = true;
        } else if (option == "--help" || option == "-h") {
            noValue();
            result.help = true;
        } else if (option == "--version") {
            noValue();
            result.version = true;
        } else {
            throw UsageError("unknown option '" + argument + "'");
        }
    }
    // A repeated option keeps its last value, and --help does not stop the checking of what
    // follows it.
    return result;
}

std::string HelpText() {
    return R"(Usage: cylinder-lab-readings [--format=grid|csv|json] [--separator=C] [--key] [NAME ...]

Prints the readings that the laboratory work "measuring the mass of a cylinder"
gives each student, exactly as the lab window shows them on the first press of
its button, so that reports can be checked.

Names are UTF-8 arguments; with none, they are read from standard input, one
per line (a trailing CR is dropped; every other character, spaces included,
belongs to the name; empty lines are skipped).

Options:
  --format=grid   the four rows of the lab window's table per name, cells
                  separated by a TAB, an empty line after each name (default)
  --format=csv    one RFC 4180 record per name: name, byte sum S, base a,
                  h1..h5, d1..d5, density
  --format=json   an array with one object per name holding the same values
  --separator=C   decimal separator of the readings (default: the locale's)
  --key           add the answer key: the mean length and mean diameter in mm,
                  written exactly (two and three decimals), and the mass in
                  grams, m = rho * pi * d^2 * h / 4 with rho = 8.9 g/cm^3, from
                  the means, rounded to 0.01 g (a half away from zero)
  --help          show this text and exit
  --version       show the version and exit

Exit status: 0 on success, 1 when the output cannot be written, 2 on bad usage
or input (then nothing is printed on standard output).
)";
}
