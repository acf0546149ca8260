// The tool's report for thousands of varied names, in every format and in
// the Russian and the C locale, against fingerprints: the csv's taken when
// the readings were still computed as texts, the grid's and json's when the
// grid got its name lines and json its numbers (checked then to hold the
// same readings as before), and again when the names holding U+2028, a line
// end the tool refuses, left the roster (the rest compared byte for byte
// with the tool before), and when the csv's density took the readings'
// separator (the C locale's csv back to the old one with 8.9 made "8,9"),
// and when the key's csv gained same_readings (both back to the ones before
// with that last column taken off).
#include "LineEnd.h"
#include "RunProcess.h"
#include "VariedNames.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Every kind of name a roster can hold, one a line.
const std::string& Roster() {
    static const std::string roster = [] {
        std::string lines;
        for (const NameKind kind :
             {NameKind::CyrillicFullNames, NameKind::CyrillicLetters, NameKind::Ascii,
              NameKind::LatinWithAccents, NameKind::CodePageCharacters, NameKind::OtherScripts,
              NameKind::SpacesAndControls, NameKind::LongNames}) {
            for (const QString& name : VariedNames(kind)) {
                // The tool refuses a name of more than one line (U+2028).
                const std::string utf8 = name.toStdString();
                if (FindLineEnd(utf8) == std::string::npos) {
                    lines += utf8;
                    lines += '\n';
                }
            }
        }
        return lines;
    }();
    return roster;
}

struct ReportCase {
    const char* what;
    std::string format;
    std::string language;
    std::uint64_t fingerprint;
};

void PrintTo(const ReportCase& c, std::ostream* os) {
    *os << c.what;
}

class VariedNamesReport : public testing::TestWithParam<ReportCase> {};

TEST_P(VariedNamesReport, IsUnchanged) {
    const ProcessResult result =
        RunProcess(READINGS_TOOL, {"--format=" + GetParam().format, "--key"}, Roster(),
                   {{"LC_ALL", kUnset}, {"LC_NUMERIC", kUnset}, {"LANG", GetParam().language}});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    Fingerprint fingerprint;
    fingerprint.add(result.out);
    EXPECT_EQ(fingerprint.value(), GetParam().fingerprint) << std::hex << fingerprint.value();
}

INSTANTIATE_TEST_SUITE_P(
    ReadingsTool, VariedNamesReport,
    testing::Values(ReportCase{"GridRussian", "grid", "ru_RU.UTF-8", 0xf3d1100805bd86efu},
                    ReportCase{"CsvRussian", "csv", "ru_RU.UTF-8", 0x12b76964d5f5a5bbu},
                    ReportCase{"JsonRussian", "json", "ru_RU.UTF-8", 0xd290adc4de7714d6u},
                    ReportCase{"GridC", "grid", "C", 0xfd1225d0458458cfu},
                    ReportCase{"CsvC", "csv", "C", 0x8f2c4bab5348b75fu},
                    ReportCase{"JsonC", "json", "C", 0x4dd032d34d609f0u}),
    [](const testing::TestParamInfo<ReportCase>& test) { return std::string(test.param.what); });

} // namespace
