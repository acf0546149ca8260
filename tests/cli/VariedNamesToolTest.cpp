// The tool's report for thousands of varied names, in every format and in
// the Russian and the C locale, against fingerprints: the csv's taken when
// the readings were still computed as texts, the grid's and json's when the
// grid got its name lines and json its numbers (checked then to hold the
// same readings as before).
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
                lines += name.toStdString();
                lines += '\n';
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
    fingerprint.Add(result.out);
    EXPECT_EQ(fingerprint.Value(), GetParam().fingerprint) << std::hex << fingerprint.Value();
}

INSTANTIATE_TEST_SUITE_P(
    ReadingsTool, VariedNamesReport,
    testing::Values(ReportCase{"GridRussian", "grid", "ru_RU.UTF-8", 0xd5bf8969d712755cu},
                    ReportCase{"CsvRussian", "csv", "ru_RU.UTF-8", 0x3ca2e9d0f6fa7e8fu},
                    ReportCase{"JsonRussian", "json", "ru_RU.UTF-8", 0x3eaa2ce75bec1587u},
                    ReportCase{"GridC", "grid", "C", 0xaa562457b1dfd678u},
                    ReportCase{"CsvC", "csv", "C", 0x68357623ab464079u},
                    ReportCase{"JsonC", "json", "C", 0x7109382abfdd17a5u}),
    [](const testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.what); });

} // namespace
