// The name field of a csv record: quoted exactly when it holds the delimiter
// in use, a quote, a CR or an LF, wherever the byte is in the name.
#include "OutputFormats.h"
#include "StudentReadings.h"

#include <gtest/gtest.h>
#include <string>

namespace {

std::string CsvRecord(const std::string& name, char delimiter) {
    ReportFormatter formatter(OutputFormat::Csv, false, ".", delimiter);
    std::string report;
    formatter.add(report, ComputeStudentReadings(name, false));
    return report;
}

struct QuotedByteCase {
    const char* what;
    char byte;
    char delimiter;
};

void PrintTo(const QuotedByteCase& c, std::ostream* os) {
    *os << c.what;
}

class CsvQuotedName : public testing::TestWithParam<QuotedByteCase> {};

TEST_P(CsvQuotedName, WhereverTheByteIs) {
    const auto [what, byte, delimiter] = GetParam();
    for (std::size_t size = 1; size <= 40; ++size) {
        for (std::size_t place = 0; place < size; ++place) {
            std::string name(size, 'a');
            name[place] = byte;
            std::string field = "\"" + name + "\"";
            if (byte == '"') {
                field.insert(place + 1, 1, '"');
            }
            if (byte == '\r' && place == 0) {
                field.insert(1, 1, '\''); // not a formula either
            }
            ASSERT_EQ(CsvRecord(name, delimiter).substr(0, field.size() + 1), field + delimiter)
                << "size " << size << ", place " << place;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ReadingsTool, CsvQuotedName,
                         testing::Values(QuotedByteCase{"Comma", ',', ','},
                                         QuotedByteCase{"Quote", '"', ','},
                                         QuotedByteCase{"CarriageReturn", '\r', ','},
                                         QuotedByteCase{"LineFeed", '\n', ','},
                                         QuotedByteCase{"SemicolonBetweenSemicolons", ';', ';'},
                                         QuotedByteCase{"QuoteBetweenSemicolons", '"', ';'},
                                         QuotedByteCase{"LineFeedBetweenSemicolons", '\n', ';'}),
                         [](const testing::TestParamInfo<QuotedByteCase>& test) {
                             return std::string(test.param.what);
                         });

TEST(CsvName, UnquotedWithoutSuchAByte) {
    // The bytes next to those that need quotes, a NUL, the other delimiter
    // and Cyrillic letters (those a formula begins with, after the first).
    for (const char delimiter : {',', ';'}) {
        const std::string letters = std::string("!+#-\x0c\x0e\t\0\x0b", 9) +
                                    (delimiter == ',' ? ";" : ",") + "Петров Николай";
        for (std::size_t size = 0; size <= letters.size(); ++size) {
            if (size < letters.size() && (letters[size] & 0xc0) == 0x80) {
                continue; // it would cut a letter in two
            }
            const std::string name = letters.substr(0, size);
            ASSERT_EQ(CsvRecord(name, delimiter).substr(0, size + 1), name + delimiter)
                << "delimiter " << delimiter << ", size " << size;
        }
    }
}

} // namespace
