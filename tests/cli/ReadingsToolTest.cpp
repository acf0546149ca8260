// The instructor's tool through its real binary.
#include "RunProcess.h"
#include "version.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// LC_ALL and LC_NUMERIC outrank LANG, so values inherited from the machine would choose the
// decimal separator in its place.
const std::map<std::string, std::string> kRussianLocale = {
    {"LC_ALL", kUnset}, {"LC_NUMERIC", kUnset}, {"LANG", "ru_RU.UTF-8"}};
const std::map<std::string, std::string> kCLocale = {
    {"LC_ALL", kUnset}, {"LC_NUMERIC", kUnset}, {"LANG", "C"}};

// Russian by default, so the tests that name neither a locale nor a separator expect decimal
// commas.
ProcessResult Tool(const std::vector<std::string>& arguments, const std::string& input = {},
                   const std::map<std::string, std::string>& environment = kRussianLocale) {
    return RunProcess(READINGS_TOOL, arguments, input, environment);
}

// The density is fixed text: its comma stays whatever separator the readings use.
const std::string kHeaderRows = "ДЛИНА ЦИЛИНДРА h, мм)\t",
                  kDiameterRow = "ДИАМЕТР ЦИЛИНДРА d,(мм)\t",
                  kDensityRow =
                      "ПЛОТНОСТЬ МАТЕРИАЛА р, г/см3 \t   8,9\t   8,9\t   8,9\t   8,9\t   8,9\n";

// Builds the block expected for one student from the whole part of the readings. The digits after
// it are the same for the names these tests use, so one pattern serves them all: "31" gives 31,4
// 31,1 31,7 31,7 31,4 and 31,02 31,01 31 31,07 31,04. The third diameter has no fraction, so it
// has no separator either. The block ends with an empty line.
std::string Grid(const std::string& a, char separator) {
    const std::string s(1, separator);
    return "\t     1\t     2\t     3\t     4\t     5\n" + kHeaderRows + "   " + a + s + "4\t   " +
           a + s + "1\t   " + a + s + "7\t   " + a + s + "7\t   " + a + s + "4\n" + kDiameterRow +
           "   " + a + s + "02\t   " + a + s + "01\t   " + a + "\t   " + a + s + "07\t   " + a + s +
           "04\n" + kDensityRow + "\n";
}

} // namespace

TEST(ReadingsTool, GridMatchesTheLabWindowByteForByte) {
    // An empty argument is still a student, with sum 0, while an empty line of a roster is passed
    // over. "Ab" sums to 65 + 98 = 163, and a is a tenth of that without the fraction, 16.
    const ProcessResult result = Tool({"Петров Николай", "", "Ab"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, Grid("31", ',') + Grid("0", ',') + Grid("16", ','));
    EXPECT_EQ(result.err, "");
}

TEST(ReadingsTool, SeparatorFromTheLocaleOrTheOption) {
    // First the C locale's point, then the option overriding each locale in turn. The last call
    // also gives the value as an argument of its own instead of after an equals sign.
    EXPECT_EQ(Tool({"Петров Николай"}, {}, kCLocale).out, Grid("31", '.'));
    EXPECT_EQ(Tool({"--separator=.", "Петров Николай"}).out, Grid("31", '.'));
    EXPECT_EQ(Tool({"--separator", ",", "Петров Николай"}, {}, kCLocale).out, Grid("31", ','));
}

TEST(ReadingsTool, RosterFromStandardInput) {
    // CRLF lines, an empty line, spaces that belong to the name, no final newline.
    const ProcessResult result = Tool({}, "Петров Николай\r\n\r\n\n  \nAb");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // "  " sums to 64: a = 6.
    EXPECT_EQ(result.out, Grid("31", ',') + Grid("6", ',') + Grid("16", ','));
}

TEST(ReadingsTool, Csv) {
    // The second name needs both csv rules: its comma puts the field in quotes and its own quote
    // is doubled. It sums to 97 + 44 + 34 + 98 = 273, so a is 27. Readings with a decimal comma
    // are quoted too, but the bare 31 is not.
    const ProcessResult result = Tool({"--format=csv", "Петров Николай", "a,\"b"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "name,S,a,h1,h2,h3,h4,h5,d1,d2,d3,d4,d5,density\r\n"
                          "Петров Николай,-313,31,\"31,4\",\"31,1\",\"31,7\",\"31,7\",\"31,4\","
                          "\"31,02\",\"31,01\",31,\"31,07\",\"31,04\",\"8,9\"\r\n"
                          "\"a,\"\"b\",273,27,\"27,4\",\"27,1\",\"27,7\",\"27,7\",\"27,4\","
                          "\"27,02\",\"27,01\",27,\"27,07\",\"27,04\",\"8,9\"\r\n");
}

TEST(ReadingsTool, JsonWithAnswerKey) {
    // The tab counts as 9 in the sum of 740 and is escaped in the output. Length digits 4, 1, 7,
    // 7, 4 average 4.6 tenths, hence 74.46, and diameter digits 2, 1, 0, 7, 4 average 2.8
    // hundredths, hence 74.028. The mass keeps its last zero, unlike the diameter printed as 74.
    const ProcessResult result =
        Tool({"--format=json", "--key", "--separator=.", "Петров Николай", "tab\there"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "[\n"
                          "  {\"name\": \"Петров Николай\", \"S\": -313, \"a\": 31, "
                          "\"lengths\": [\"31.4\", \"31.1\", \"31.7\", \"31.7\", \"31.4\"], "
                          "\"diameters\": [\"31.02\", \"31.01\", \"31\", \"31.07\", \"31.04\"], "
                          "\"density\": \"8,9\", \"mean_h\": \"31.46\", \"mean_d\": \"31.028\", "
                          "\"mass\": \"211.71\"},\n"
                          "  {\"name\": \"tab\\there\", \"S\": 740, \"a\": 74, "
                          "\"lengths\": [\"74.4\", \"74.1\", \"74.7\", \"74.7\", \"74.4\"], "
                          "\"diameters\": [\"74.02\", \"74.01\", \"74\", \"74.07\", \"74.04\"], "
                          "\"density\": \"8,9\", \"mean_h\": \"74.46\", \"mean_d\": \"74.028\", "
                          "\"mass\": \"2852.30\"}\n"
                          "]\n");
    // With no name among the arguments the roster is read from standard input; an empty one still
    // has to give a valid array.
    EXPECT_EQ(Tool({"--format=json"}, "").out, "[]\n");
}

TEST(ReadingsTool, GridAnswerKey) {
    // h = 31.46 mm, d = 31.028 mm: 8.9 * pi * 3.1028^2 * 3.146 / 4 = 211.712... g
    const ProcessResult result = Tool({"--key", "Петров Николай"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string grid = Grid("31", ',');
    // The key belongs to the student's block: the final newline is cut off so that the three lines
    // come before the empty line that closes it.
    EXPECT_EQ(result.out,
              grid.substr(0, grid.size() - 1) +
                  "h среднее, мм\t31,46\nd среднее, мм\t31,028\nмасса m, г\t211,71\n\n");
}

TEST(ReadingsTool, AnswerKeyWithAMultiByteSeparator) {
    // This separator takes two bytes in UTF-8, more than the char that Grid accepts, so parts of
    // the csv record are checked instead. Readings without a comma go unquoted, while the density
    // keeps its comma and its quotes.
    const ProcessResult result =
        Tool({"--key", "--format=csv", "--separator=\u066b", "Петров Николай"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find(",31\u066b4,31\u066b1,"), std::string::npos) << result.out;
    EXPECT_TRUE(result.out.ends_with(",\"8,9\",31\u066b46,31\u066b028,211\u066b71\r\n"))
        << result.out;
}

// The literals are split after \xbf because A and b are hexadecimal digits and would be read as
// part of the escape.
TEST(ReadingsTool, LeadingByteOrderMarkOfANameIsDropped) {
    // As QString::fromUtf8 decodes a name: the first mark is dropped, any
    // other one is a character without a byte (63, '?'). The report repeats
    // the name as given.
    const ProcessResult result = Tool({"--format=csv"}, "\xef\xbb\xbf"
                                                        "Ab\nA\xef\xbb\xbf"
                                                        "b\n"
                                                        "\xef\xbb\xbf\xef\xbb\xbf"
                                                        "Ab\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The line break before the name ties the match to the start of a record. One leading mark
    // adds nothing, so S is 163 as for a plain "Ab"; in the two checks below one mark counts, and
    // 163 + 63 = 226.
    EXPECT_NE(result.out.find("\r\n\xef\xbb\xbf"
                              "Ab,163,16,"),
              std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("\r\nA\xef\xbb\xbf"
                              "b,226,22,"),
              std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("\r\n\xef\xbb\xbf\xef\xbb\xbf"
                              "Ab,226,22,"),
              std::string::npos)
        << result.out;
}

TEST(ReadingsTool, HelpAndVersion) {
    const ProcessResult help = Tool({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Usage: cylinder-lab-readings"), std::string::npos);
    EXPECT_NE(help.out.find("rounded to 0.01 g"), std::string::npos);
    const ProcessResult version = Tool({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // The version is joined to the text around it at compile time, so the macro has to be a string
    // literal.
    EXPECT_EQ(version.out, "cylinder-lab-readings " CYLINDER_LAB_VERSION "\n");
}

TEST(ReadingsTool, BadInputPrintsNothingAndExitsWithTwo) {
    struct Case {
        std::vector<std::string> arguments;
        std::string input;
        std::string message;
    };
    const Case cases[] = {
        {{"--colour"}, "", "unknown option '--colour'"},
        {{"--format=xml", "A"}, "", "unknown format 'xml'"},
        {{"--format"}, "", "option --format needs a value"},
        {{"--key=yes", "A"}, "", "option --key takes no value"},
        {{"--separator=ab", "A"}, "", "exactly one character"},
        {{"--separator=", "A"}, "", "exactly one character"},
        {{"--separator=5", "A"}, "", "cannot be a digit"},
        {{"--separator=\t", "A"}, "", "control character"},
        {{"--separator=\u00a0", "A"}, "", "cannot be a digit, a space"},
        {{"A", "\xff"}, "", "argument 2 is not valid UTF-8"},
        {{"--", "\xed\xa0\x80"}, "", "argument 2 is not valid UTF-8"},
        {{}, "Петров\nИванов\n\xc0\xaf\n", "line 3 of standard input is not valid UTF-8"},
        {{}, "ok\r\n\r\n\xe2\x82\r\n", "line 3 of standard input"},
    };
    for (const Case& c : cases) {
        const ProcessResult result = Tool(c.arguments, c.input);
        EXPECT_EQ(result.exitCode, 2) << c.message;
        // Holds for the rosters too, where good names come before the bad line: input is rejected
        // before any of the report is printed.
        EXPECT_EQ(result.out, "") << c.message;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
}

TEST(ReadingsTool, UnreadableInput) {
    // A directory as standard input cannot be read.
    const ProcessResult result =
        RunProcess("/bin/sh", {"-c", std::string("exec '") + READINGS_TOOL + "' < /"});
    // The shell can open the directory, so the failure comes from the tool's first read. It counts
    // as bad input, hence 2.
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("cannot read standard input"), std::string::npos) << result.err;
}

TEST(ReadingsTool, OutputThatCannotBeWrittenIsAFailure) {
    // Every write to /dev/full fails as on a full disk. The input was good, so the exit code is 1
    // and not 2.
    const ProcessResult result =
        RunProcess("/bin/sh", {"-c", std::string("exec '") + READINGS_TOOL + "' A > /dev/full"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("cannot write the output"), std::string::npos) << result.err;
}

TEST(ReadingsTool, DashDashEndsOptions) {
    // After the double dash "--key" is a student's name and has a record of its own.
    const ProcessResult result = Tool({"--format=csv", "--", "--key"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("\r\n--key,"), std::string::npos) << result.out;
}
