#include "Readings.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

// "Петров Николай" in Windows-1251.
constexpr std::string_view kExampleName = "\xcf\xe5\xf2\xf0\xee\xe2 \xcd\xe8\xea\xee\xeb\xe0\xe9";

// The text as the original program made it: the drawn digit times the double
// nearest 0.1 or 0.01, plus a, rounded to 15 significant digits, trailing
// zeros dropped (printf's %.15g, in fixed notation below 10^15).
std::string HeldText(std::int64_t a, int digit, int decimals, std::string_view separator) {
    const double step = decimals == 1 ? 0.1 : 0.01;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", digit * step + static_cast<double>(a));
    std::string text = buffer;
    if (const auto point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, separator);
    }
    return text;
}

} // namespace

TEST(Readings, ExampleNameAsNumbers) {
    RandomGenerator generator(1);
    const Readings readings = TakeReadings(kExampleName, generator);
    EXPECT_EQ(readings.nameSum, -313);
    EXPECT_EQ(readings.baseReading, 31);
    // The first ten draws modulo 9 are 4 2 1 1 7 0 7 7 4 4, length first.
    EXPECT_EQ(readings.lengths, (std::array<Decimal, kMeasurements>{
                                    {{314, 1}, {311, 1}, {317, 1}, {317, 1}, {314, 1}}}));
    EXPECT_EQ(readings.diameters, (std::array<Decimal, kMeasurements>{
                                      {{3102, 2}, {3101, 2}, {3100, 2}, {3107, 2}, {3104, 2}}}));
}

TEST(Readings, DensityIsEightPointNine) {
    EXPECT_EQ(ReadingText(kDensity, ","), "8,9");
}

struct TextCase {
    Decimal reading;
    const char* separator;
    const char* text;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.reading.units << "e-" << c.reading.decimals << " as \"" << c.text << "\"";
}

class ReadingTextCases : public testing::TestWithParam<TextCase> {};

TEST_P(ReadingTextCases, DigitsWithoutTrailingZeros) {
    const TextCase& c = GetParam();
    EXPECT_EQ(ReadingText(c.reading, c.separator), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Readings, ReadingTextCases,
    testing::Values(
        // A draw of 0 gives the bare integer.
        TextCase{{0, 1}, ",", "0"}, TextCase{{0, 2}, ",", "0"}, TextCase{{310, 1}, ",", "31"},
        TextCase{{3100, 2}, ",", "31"}, TextCase{{4, 1}, ",", "0,4"}, TextCase{{1, 2}, ",", "0,01"},
        TextCase{{3107, 2}, ".", "31.07"}, TextCase{{3170, 2}, ",", "31,7"},
        TextCase{{89, 1}, ",", "8,9"}, TextCase{{7, 0}, ",", "7"},
        TextCase{{2560000004, 1}, ",", "256000000,4"},
        // Separators of two to four bytes, and one longer than a character.
        TextCase{{5, 1}, "\u066b", "0\u066b5"},
        TextCase{{3104, 2},
                 "\U00010101",
                 "31\U00010101"
                 "04"},
        TextCase{{3104, 2}, "<-separator-of-twenty->", "31<-separator-of-twenty->04"}));

// Readings have at most 15 significant digits while a is below 10^13, which
// no name reaches: their exact text is the 15-digit text of the double the
// original program held.
TEST(Readings, ExactTextIsTheOriginalsBelowTenToTheThirteenth) {
    const std::int64_t boundary = 10'000'000'000'000;
    for (const std::int64_t a :
         {std::int64_t{0}, std::int64_t{31}, std::int64_t{2'440'000}, std::int64_t{140'000'000'000},
          boundary / 10 - 1, boundary / 10, boundary - 1}) {
        for (int digit = 0; digit <= 8; ++digit) {
            for (const char* separator : {",", "\u066b"}) {
                const Decimal length{a * 10 + digit, 1};
                const Decimal diameter{a * 100 + digit, 2};
                EXPECT_EQ(ReadingText(length, separator), HeldText(a, digit, 1, separator))
                    << "a = " << a << ", tenths " << digit;
                EXPECT_EQ(ReadingText(diameter, separator), HeldText(a, digit, 2, separator))
                    << "a = " << a << ", hundredths " << digit;
            }
        }
    }
    EXPECT_EQ(ReadingText({(boundary - 1) * 100 + 5, 2}, ","), "9999999999999,05");
}
