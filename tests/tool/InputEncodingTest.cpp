// Rosters as spreadsheets and editors export them: the same class list in
// UTF-8 (with and without a byte order mark), Windows-1251 and UTF-16 gives
// the same report.
#include "RunProcess.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Reads the file's bytes unchanged, since the encoding is what is tested. A file that cannot be
// opened is recorded as a failure but the function goes on and returns an empty string: ASSERT_*
// cannot be used where a value is returned.
std::string Roster(const std::string& file) {
    std::ifstream stream(std::string(ROSTERS_DIR) + "/" + file, std::ios::binary);
    EXPECT_TRUE(stream) << file;
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

// LC_ALL would outrank the other variables, so it is cleared: LANG then gives Russian number
// formatting while LC_MESSAGES keeps the error texts in the English that the cases below compare
// with.
ProcessResult Tool(const std::vector<std::string>& arguments, const std::string& input) {
    return RunProcess(READINGS_TOOL, arguments, input,
                      {{"LC_ALL", kUnset},
                       {"LC_NUMERIC", kUnset},
                       {"LANG", "ru_RU.UTF-8"},
                       {"LC_MESSAGES", "C.UTF-8"}});
}

struct EncodingCase {
    const char* what;
    const char* file;
    // One entry for each argument, so an option and its value may be two entries.
    std::vector<std::string> options;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EncodingCase; without it a failure would show the struct's raw bytes.
void PrintTo(const EncodingCase& c, std::ostream* os) {
    *os << c.what;
}

class RosterEncoding : public testing::TestWithParam<EncodingCase> {};

TEST_P(RosterEncoding, GivesTheReportOfTheUtf8Roster) {
    for (const std::string format : {"grid", "csv"}) {
        const ProcessResult expected =
            Tool({"--format=" + format, "--key"}, Roster("class-utf8.txt"));
        // Checked before any comparison, so that two runs failing alike cannot pass as equal.
        ASSERT_EQ(expected.exitCode, 0) << expected.err;
        // Four students, the first two Cyrillic with ё.
        ASSERT_NE(expected.out.find("Семёнов Пётр"), std::string::npos) << expected.out;

        // A fresh copy for each format; the parameter is const and shared by both rounds.
        std::vector<std::string> arguments = GetParam().options;
        arguments.push_back("--format=" + format);
        arguments.push_back("--key");
        const ProcessResult result = Tool(arguments, Roster(GetParam().file));
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, expected.out) << format;
    }
}

// Equal reports also mean that a byte order mark never ends up in the first student's name, even
// where the option names UTF-16LE outright. Each case's first string becomes part of a test name:
// letters, digits and underscores only, and no two alike.
INSTANTIATE_TEST_SUITE_P(
    ReadingsTool, RosterEncoding,
    testing::Values(
        EncodingCase{"Utf8WithByteOrderMark", "class-utf8-bom.txt", {}},
        EncodingCase{
            "Utf8NamedWithByteOrderMark", "class-utf8-bom.txt", {"--input-encoding=UTF-8"}},
        EncodingCase{"Windows1251", "class-windows-1251.txt", {"--input-encoding=windows-1251"}},
        EncodingCase{
            "Cp1251ApartFromItsOption", "class-windows-1251.txt", {"--input-encoding", "CP1251"}},
        EncodingCase{
            "Utf16LittleEndianWithMark", "class-utf16le-bom.txt", {"--input-encoding=UTF-16"}},
        EncodingCase{
            "Utf16BigEndianWithMark", "class-utf16be-bom.txt", {"--input-encoding=UTF-16"}},
        EncodingCase{
            "Utf16LittleEndianNamed", "class-utf16le-bom.txt", {"--input-encoding=UTF-16LE"}}),
    [](const testing::TestParamInfo<EncodingCase>& test) { return std::string(test.param.what); });

TEST(RosterEncoding, RefusedWithTheLineAndAHint) {
    struct Case {
        std::vector<std::string> arguments;
        std::string input;
        std::string message;
    };
    const Case cases[] = {
        // A Windows-1251 roster read as UTF-8.
        {{},
         Roster("class-windows-1251.txt"),
         "line 1 of standard input is not valid UTF-8; for a roster saved in another encoding, "
         "name it, e.g. --input-encoding=windows-1251"},
        {{"--input-encoding=no-such-encoding"}, "A\n", "unknown input encoding 'no-such-encoding'"},
        // 0x98 is the one byte Windows-1251 leaves undefined.
        {{"--input-encoding=windows-1251"},
         "\xcf\xe5\n\xf2\x98\n",
         "line 2 of standard input is not valid windows-1251"},
        {{"--input-encoding=UTF-16LE"},
         std::string("A\0\n\0B", 5),
         "line 2 of standard input ends inside a character of UTF-16LE"},
        // UTF-16 cannot hold a lone surrogate.
        {{"--input-encoding=UTF-16LE"},
         std::string("A\0\n\0\x00\xdc\n\0", 8),
         "line 2 of standard input is not valid UTF-16LE"},
    };
    for (const Case& c : cases) {
        const ProcessResult result = Tool(c.arguments, c.input);
        EXPECT_EQ(result.exitCode, 2) << c.message;
        EXPECT_EQ(result.out, "") << c.message;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
}

} // namespace
