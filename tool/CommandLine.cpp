/*
 * Turns the program's arguments into one CommandLine value and builds the text that --help prints.
 * ParseCommandLine walks the arguments once from left to right, hands each option's value to a
 * small parser that accepts or refuses it, and records which options were given. Only after the
 * last argument are the options weighed against each other, so their order on the command line
 * does not matter to those rules. A refusal here is a UsageError with a translated message, so the
 * caller gets either a complete result or an exception. The help text restates these rules by hand
 * and has to change with them.
 */
#include "CommandLine.h"

#include "BoundedInput.h"
#include "CodePoints.h"
#include "LineEnd.h"
#include "ReportMethodOption.h"
#include "ToolErrors.h"
#include "Translation.h"
#include "WorkbookTitles.h"

#include <QChar>

namespace {

// The view is copied into a std::string first because a string literal and a std::string_view
// cannot be joined with +. Quotes inside the title are not escaped.
std::string Quoted(std::string_view title) {
    return "\"" + std::string(title) + "\"";
}

// The workbook's titles as the help lists them, wrapped to its indent.
constexpr std::string_view kHelpIndent = "\n                  ";

// Shows twelve titles in short form: 0, then 1 .. 5, then 6 .. 10, then 11, with the line broken
// before 6. The indexes are fixed, so a title added to kReadingTitles or moved in it changes what
// the two ranges claim to span, and this list has to follow.
std::string WorkbookTitlesForHelp() {
    return Quoted(kReadingTitles[0]) + ", " + Quoted(kReadingTitles[1]) + " .. " +
           Quoted(kReadingTitles[5]) + "," + std::string(kHelpIndent) + Quoted(kReadingTitles[6]) +
           " .. " + Quoted(kReadingTitles[10]) + ", " + Quoted(kReadingTitles[11]);
}

// Lists the three key titles in full and then the one for students with the same readings. The
// break starts with kHelpIndent, which puts the next line at column 18, where the help's
// descriptions begin.
std::string KeyTitlesForHelp() {
    return Quoted(kKeyTitles[0]) + ", " + Quoted(kKeyTitles[1]) + ", " + Quoted(kKeyTitles[2]) +
           "," + std::string(kHelpIndent) + Quoted(kSameReadingsTitle);
}

// Matches the whole value, case included: "CSV" or an empty value is refused with the list of
// accepted formats. A new format needs a branch here, its name in the message and an entry in
// HelpText.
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
    if (value == "xlsx") {
        return OutputFormat::Xlsx;
    }
    throw UsageError(Format(Tr("unknown format '%s': use grid, csv, json or xlsx"), {value}));
}

// What kind of character `c` is, when it cannot separate a reading's
// fraction: a letter or digit would read as part of the number (12e4 is
// 120000 to a spreadsheet), a sign as an operation, and a space, control,
// format or combining character cannot be seen or breaks the grid apart.
const char* UnfitSeparatorKind(char32_t c) {
    // These have to be tested before the categories: Unicode files "+" and U+2212 under
    // Symbol_Math and "-" under Punctuation_Dash, and the switch accepts both groups.
    if (c == U'+' || c == U'-' || c == U'\u2212') {
        return TrNoop("a sign");
    }
    switch (QChar::category(c)) {
    case QChar::Punctuation_Connector:
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
    case QChar::Symbol_Math:
    case QChar::Symbol_Currency:
    case QChar::Symbol_Modifier:
    case QChar::Symbol_Other:
        // Null means the character is fit to be a separator; for the rest the result is a phrase
        // for the error message. The phrase is still untranslated, and ParseSeparator passes it
        // through Tr when it builds that message.
        return nullptr;
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
        return TrNoop("a letter");
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
        return TrNoop("a digit");
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return TrNoop("a space");
    case QChar::Other_Control:
        return TrNoop("a control character");
    case QChar::Other_Format:
        return TrNoop("a format character");
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return TrNoop("a combining mark");
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
        // Leaves the switch for the general phrase at the end, which also serves a category the
        // switch does not name. An unknown kind of character is thus refused, not accepted.
        break;
    }
    return TrNoop("not a character in use");
}

// Returns the separator as UTF-8 text and not as a char, since one character may take several
// bytes: U+066B, the Arabic decimal separator, is two bytes but one code point, and passes.
std::string ParseSeparator(const std::string& value) {
    // The value is valid UTF-8 (every argument is checked first).
    const std::u32string characters = CodePointsOfUtf8(value);
    // Counts code points, so an empty value (0) and a comma followed by a combining mark (2) are
    // both refused. It also guarantees that front() below has a character to read.
    if (characters.size() != 1) {
        throw UsageError(
            Format(Tr("the separator must be exactly one character, not '%s'"), {value}));
    }
    if (const char* kind = UnfitSeparatorKind(characters.front())) {
        throw UsageError(Format(Tr("the separator must be a visible punctuation mark or symbol "
                                   "such as ',' or '.', not '%s' (%s)"),
                                {value, Tr(kind)}));
    }
    return value;
}

char ParseDelimiter(const std::string& value) {
    // The comparison is with the whole value, so an empty one or ";;" is refused and value[0]
    // below is the entire delimiter.
    if (value != "," && value != ";") {
        throw UsageError(Format(Tr("unknown delimiter '%s': use ',' or ';'"), {value}));
    }
    return value[0];
}

// --key's value: none for the key, "full" for the processing as well.
bool ParseKeyValue(const std::string& value) {
    // Reached only when --key was written with "=", so "--key=" arrives as an empty value and is
    // refused, not read as a plain --key.
    if (value != "full") {
        throw UsageError(Format(Tr("unknown key '%s': use --key or --key=full"), {value}));
    }
    return true;
}

// A plain --key does not process the readings, so --key with --method is refused as well; only
// --key=full or --check makes the method count. methodGiven is tested, not the method itself, so
// naming the default settings explicitly is refused too.
void RefuseMethodWithoutProcessing(const CommandLine& commandLine) {
    if (commandLine.methodGiven && !commandLine.processing && !commandLine.checkPath) {
        throw UsageError(Tr("--method sets how the readings are processed: it applies to "
                            "--key=full and --check"));
    }
}

// Throws at the first conflict found, so the order of the tests decides which message a user with
// several conflicts sees. The format must already have its final value, the csv default of --check
// included.
void RefuseSenselessCombinations(const CommandLine& commandLine, bool separatorGiven) {
    if (commandLine.checkPath) {
        if (commandLine.namesGiven) {
            throw UsageError(Tr("--check takes the names from its file: give no names"));
        }
        // --key=full needs no test of its own, because the parser sets answerKey for both forms of
        // --key. Of the formats, csv and xlsx get through.
        if (commandLine.format == OutputFormat::Grid || commandLine.format == OutputFormat::Json ||
            commandLine.answerKey || separatorGiven) {
            throw UsageError(Tr("--check writes a report of its own, as csv or xlsx: "
                                "--format=grid, --format=json, --key and --separator do not "
                                "apply"));
        }
    }
    if (commandLine.rosterPath && commandLine.namesGiven) {
        throw UsageError(Tr("--roster gives the names: give no names as arguments"));
    }
    // Standard input can be read through only once, so a second reader would find nothing left.
    // One "-" beside a real file is accepted.
    if (commandLine.rosterPath && commandLine.checkPath && *commandLine.rosterPath == "-" &&
        *commandLine.checkPath == "-") {
        throw UsageError(Tr("--roster and --check cannot both read standard input"));
    }
    // Arguments have already been required to be UTF-8, so there is nothing left to convert when
    // the names come from them.
    if (commandLine.inputEncoding && commandLine.namesGiven) {
        throw UsageError(Tr("--input-encoding is for a roster on standard input or a --check "
                            "file, not for names given as arguments"));
    }
    if (commandLine.format == OutputFormat::Xlsx && separatorGiven) {
        throw UsageError(Tr("an xlsx workbook holds numbers, which the spreadsheet shows with "
                            "its own decimal mark: --separator does not apply"));
    }
    // Tests the final format, so "--delimiter=;" alone is refused while the format is grid, yet
    // accepted with --check, whose format has become csv by then.
    if (commandLine.delimiterGiven && commandLine.format != OutputFormat::Csv) {
        throw UsageError(Tr("--delimiter separates the fields of a csv report: it applies to "
                            "--format=csv only"));
    }
}

} // namespace

// The vector must not include the program's own name: element 0 is parsed like any other and would
// be taken for a student. When a single-valued option is repeated, the last one wins, while names
// add up in the order given.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine result;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Counted from 1 for the messages, and fixed before an option's value can move i forward.
        const std::size_t number = i + 1;
        // Comes before any other use of the text, because the parsers and messages below rely on
        // valid UTF-8. The message gives the argument's position and not its text, which could not
        // be printed as it is.
        if (!IsValidUtf8(argument)) {
            throw UsageError(
                Format(Tr("argument %s is not valid UTF-8"), {std::to_string(number)}));
        }
        // Names are recognised before any "=" is looked for, so a name that holds one stays whole.
        // An empty argument counts as a name too.
        if (optionsEnded || argument.empty() || argument[0] != '-') {
            // The lab window's name box keeps one line, and a name of more
            // would split the report's lines.
            if (FindLineEnd(argument) != std::string::npos) {
                throw UsageError(Format(Tr("argument %s is a name with a line end (CR, LF, "
                                           "U+2028 or U+2029), which a name cannot hold"),
                                        {std::to_string(number)}));
            }
            result.names.push_back(argument);
            result.namesGiven = true;
            continue;
        }

        // An option's value follows '=' or comes as the next argument.
        const auto equals = argument.find('=');
        // Only the first "=" splits: "--method=instrument=half" gives the option "--method" and
        // the value "instrument=half". With no "=", find returns npos and substr yields the whole
        // argument.
        const std::string option = argument.substr(0, equals);
        // Fetches the option's value and, when that is the next argument, consumes it. A branch
        // must therefore call it at most once, directly or through nonEmptyValue, or a second call
        // would swallow the argument after it.
        auto value = [&]() -> std::string {
            if (equals != std::string::npos) {
                return argument.substr(equals + 1);
            }
            if (i + 1 >= arguments.size()) {
                throw UsageError(Format(Tr("option %s needs a value"), {option}));
            }
            // The loop will skip this argument, so its own check at the top never sees it. A value
            // after "=" needs no such check, being part of an argument already tested.
            if (!IsValidUtf8(arguments[i + 1])) {
                throw UsageError(
                    Format(Tr("argument %s is not valid UTF-8"), {std::to_string(number + 1)}));
            }
            // Moves i onto the value, and the loop's own step then passes it: in "--format csv
            // Anna" i goes from 0 to 1 here, then to 2, the name. The next argument is taken even
            // when it begins with "-", which is what lets "--check -" mean standard input.
            return arguments[++i];
        };
        // For paths and encoding names, which are stored as they come. --format, --separator and
        // --delimiter use value() directly, because their parsers refuse an empty text with a
        // message of their own.
        auto nonEmptyValue = [&] {
            std::string text = value();
            if (text.empty()) {
                throw UsageError(Format(Tr("option %s needs a value"), {option}));
            }
            return text;
        };
        // Looks only for "=" and leaves i alone, so in "--help Anna" the next argument is still
        // parsed as a name.
        auto noValue = [&] {
            if (equals != std::string::npos) {
                throw UsageError(Format(Tr("option %s takes no value"), {option}));
            }
        };

        // Compares the whole argument, not the option part, so "--=x" does not end the options but
        // is refused as unknown.
        if (argument == "--") {
            optionsEnded = true;
        } else if (option == "--format") {
            result.format = ParseFormat(value());
            // Remembered apart from the format, since an explicit --format=grid must be refused
            // with --check while an absent --format becomes csv.
            result.formatGiven = true;
        } else if (option == "--separator") {
            result.separator = ParseSeparator(value());
        } else if (option == "--delimiter") {
            result.delimiter = ParseDelimiter(value());
            result.delimiterGiven = true;
        } else if (option == "--key") {
            result.answerKey = true;
            // The value is optional, so it is read only after "=". In "--key full" the second word
            // is a name, not a value. A later plain --key does not undo an earlier --key=full.
            if (equals != std::string::npos) {
                result.processing = ParseKeyValue(value());
            }
        } else if (option == "--method") {
            result.method = ParseMethodOption(value());
            result.methodGiven = true;
        } else if (option == "--output") {
            result.outputPath = nonEmptyValue();
        } else if (option == "--input-encoding") {
            result.inputEncoding = nonEmptyValue();
        } else if (option == "--check") {
            result.checkPath = nonEmptyValue();
        } else if (option == "--roster") {
            result.rosterPath = nonEmptyValue();
        } else if (option == "--help" || option == "-h") {
            noValue();
            result.help = true;
        } else if (option == "--version") {
            noValue();
            result.version = true;
        } else {
            throw UsageError(Format(Tr("unknown option '%s'"), {argument}));
        }
    }
    // The check's report is csv unless a workbook is asked for.
    if (result.checkPath && !result.formatGiven) {
        result.format = OutputFormat::Csv;
    }
    // Help and version are given even when the other options conflict. Errors found while parsing
    // still come first: "--help --format=pdf" throws before this point.
    if (!result.help && !result.version) {
        // Has to follow the csv default above, or --check without --format would be refused as a
        // grid.
        RefuseSenselessCombinations(result, result.separator.has_value());
        RefuseMethodWithoutProcessing(result);
    }
    return result;
}

// Line breaks and spaces in the raw strings are printed as they stand, so new text has to be
// wrapped by hand, with descriptions starting at column 18.
std::string HelpText() {
    // In pieces, each translated on its own; the Russian titles are values,
    // the same in both languages.
    std::string text = Tr(R"(Usage: cylinder-lab-readings [OPTION ...] [--] [NAME ...]
  or:  cylinder-lab-readings --check=FILE [--roster=FILE] [--method=M] [--format=csv|xlsx] [--delimiter=D] [--input-encoding=NAME] [--output=FILE]

Prints the readings that the laboratory work "measuring the mass of a cylinder"
gives each student, exactly as the lab window shows them on the first press of
its button, so that reports can be checked.

Names are UTF-8 arguments; a name that begins with "-" follows "--", after
which every argument is a name. With no name, they are read from standard
input, one per line (a UTF-8 byte order mark at the start is dropped, a
trailing CR is dropped; every other character, spaces included, belongs to
the name; empty lines are skipped).

)");
    text += Tr(R"(Options:
  --format=grid   per name: the name on a line of its own, the four rows of the
                  lab window's table, cells separated by a TAB, then an empty
                  line (default)
  --format=csv    one RFC 4180 record per name: name, byte sum S, base a,
                  h1..h5, d1..d5, density
  --format=json   an array with one object per name holding the same values as
                  numbers, and "cells": the table's four rows of six texts
)");
    // The values fill the %s marks in order: sheet, reading titles, key titles. The two lists
    // bring their own line breaks, so a changed title length may call for new wrapping in the
    // helpers above.
    text += Format(Tr(R"(  --format=xlsx   a spreadsheet workbook with the csv's values, the numbers
                  stored as numbers, on the sheet "%s" under Russian
                  titles with units: %s,
                  with --key also %s,
                  then S and a; needs --output unless standard output is
                  redirected; with --check, the grades (see there)
)"),
                   {std::string(kSheetTitle), WorkbookTitlesForHelp(), KeyTitlesForHelp()});
    text += Tr(R"(  --output=FILE   write to FILE instead of standard output; a regular file is
                  replaced whole once the report is complete, keeping its
                  permissions, a symbolic link followed to the file it names;
                  a device or a pipe is written straight into
  --input-encoding=NAME
                  the encoding of standard input or the --check file, any name
                  iconv knows (windows-1251, UTF-16, ...); default UTF-8
  --separator=C   decimal separator of the readings, one punctuation mark or
                  symbol (default: the locale's)
  --delimiter=D   the delimiter between the fields of --format=csv, and of
                  --check's csv: "," or ";", which Russian spreadsheets
                  expect (default ","); a field that holds it is quoted
  --key           add the answer key: the mean length and mean diameter in mm,
                  written exactly (two and three decimals), and the mass in
                  grams, m = rho * pi * d^2 * h / 4 with rho = 8.9 g/cm^3, from
                  the means, rounded to 0.01 g (a half away from zero)
)");
    // The sample line agrees with the defaults listed below it: the error 2,3 begins with 2, so
    // 1or2 keeps two figures and the mass stops at the same decimal, and 2,3 / 211,7 is about 1,1
    // %. A change of defaults should be carried into the sample.
    text +=
        Format(Tr(R"(  --key=full      the key and the report sheet's steps, each as the sheet shows
                  it: sum_sq_h (mm^2), s_mean_h, rand_h, instr_h, delta_h
                  (mm), the same for d, volume (cm^3), eps (percent), delta_m
                  (g) and result, the line "%s";
                  the method heads the grid, is the csv's last column,
                  method, and the json's "method", and the workbook's sheet
                  "%s"
  --method=M      how --key=full processes the readings: settings joined by
                  ",", each optional, the course's the first named:
                  P=0.95|0.9|0.99, with t = 2.78, 2.13, 4.60 for n = 5;
                  instrument=division|half|H/D, the instrument error: the
                  division value (0.1 mm and 0.01 mm), half of it, or the
                  caliper's H and the micrometer's D in mm (0.1/0.004);
                  combine=quadrature|linear, how the errors add up;
                  drho=0|R, the error of the density in g/cm^3;
                  rounding=1or2|1, the error to two significant figures when
                  its first is 1 or 2, or 1 only, else to one
)"),
               {"m = (211,7 ± 2,3) г, ε = 1,1 %, P = 0,95", "Метод"});
    // Five marks take five values in order: name headings, column headings, units, sheet, verdict
    // words. The last value holds a line break and 18 spaces of its own, because the list of
    // verdicts is too long for one help line.
    text += Format(Tr(R"(  --check=FILE    grade a class's submitted results against the answer key
                  ("-" reads standard input). FILE is csv with a header line
                  holding name (or %s) and any of mean_h, mean_d, mass
                  (or %s), delimited by ";", TAB or
                  ","; a spreadsheet's "sep=;" line and blank lines may come
                  first. Values may use a decimal comma or point and a unit
                  (%s or mm, m, g, kg); metres and kilograms are
                  also told by their size. Writes csv (--format=csv, the
                  default; grid and json do not apply): name, verdict, the
                  submitted and the expected value of each column, and a
                  note in Russian; with --format=xlsx, a workbook for the
                  teacher, on the sheet "%s": the verdict as a word on
                  a fill of its colour (%s), each column's value as
                  submitted, as text, and as expected, a number, under
                  Russian titles. The verdict is right; imprecise (coarser
                  than the instruments: 0.1 mm for h, 0.01 mm for d, three
                  significant figures for the mass); variant (the results of
                  a small slip in the name, which the note names); wrong
                  (also for another student's key, whom the note names); or
                  unreadable (a value that is no number, with its line).
                  Students with the same readings are named in each other's
                  note.
)"),
                   {"ФИО, имя", "среднее h, среднее d, масса", "мм, м, г, кг", "Проверка",
                    "\"верно\", \"вариант имени\", \"неточно\",\n                  \"неверно\", "
                    "\"не прочитано\""});
    text += Format(Tr(R"(                  A FILE with the report sheet's columns, those of
                  --key=full (delta_h, delta_d, eps, delta_m, result and the
                  steps before them, or %s), has each judged
                  under --method from the student's readings, written as
                  <column>_submitted, _expected and _verdict: right;
                  right_own, right from the student's own earlier figures,
                  so that only the wrong one is marked; rounding, right but
                  for its rounding, which is the record's verdict too;
                  imprecise; wrong, with the slip named in the note where
                  one fits; or unreadable.
)"),
                   {"Δh, Δd, ε, Δm, результат"});
    text += Tr(R"(  --roster=FILE   the class's roster: names one a line, or a csv or TSV table
                  with a header (ФИО or Фамилия and Имя, Отчество, Группа,
                  email, ID, №), or a Moodle gradebook export; UTF-8, UTF-16
                  with its byte order mark, or --input-encoding. The names
                  are made "Фамилия Имя", as written. Without --check, the
                  names to report on; with it, each row is graded against
                  the key of the roster's student it names, a slip in the
                  name named in the note, and students with no row are
                  listed as absent. A total line or a second header is
                  refused; doubtful names are warned of on standard error.
)");
    // The size limit comes from InputCapText and is not written out here, so this sentence has no
    // figure of its own to keep up to date.
    text += Format(Tr(R"(  --help          show this text and exit
  --version       show the version and exit

Exit status: 0 on success, 1 when the output cannot be written or memory runs
out, 2 on bad usage or input, standard input or a --check file over %s
included (then nothing is printed on standard output). A reader that closes
the pipe early ends the tool silently, by SIGPIPE.
)"),
                   {InputCapText()});
    return text;
}
