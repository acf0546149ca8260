/*
 * Checks how SvgNumber turns a double into text: rounded to the given number of decimals, without
 * trailing zeros, and with a full stop whatever the C locale says. A table covers the values; a
 * separate test builds a comma locale, switches the process to it and restores everything before
 * judging the result.
 */
#include "SvgNumber.h"

#include "RunProcess.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <unistd.h>

namespace {

struct NumberCase {
    double value;
    int decimals;
    std::string text;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.text;
}

class SvgNumbers : public testing::TestWithParam<NumberCase> {};

} // namespace

TEST_P(SvgNumbers, AreRoundedAndWrittenPlainly) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(SvgNumber(c.value, c.decimals), c.text);
}

// Trailing zeros go, along with a bare decimal point. Values beyond a thousand million either way,
// infinity included, are held at that limit, and NaN becomes 0, so the text is always a plain
// number.
INSTANTIATE_TEST_SUITE_P(
    SvgNumber, SvgNumbers,
    testing::Values(NumberCase{0.0, 2, "0"}, NumberCase{100.0, 2, "100"},
                    NumberCase{3.14159, 2, "3.14"}, NumberCase{12.5, 2, "12.5"},
                    NumberCase{-7.25, 2, "-7.25"}, NumberCase{0.999, 2, "1"},
                    NumberCase{-0.006, 2, "-0.01"},
                    // Rounds to nothing: no "-0".
                    NumberCase{-0.004, 2, "0"}, NumberCase{22.0 / 255.0, 3, "0.086"},
                    NumberCase{1.0 / 3.0, 0, "0"}, NumberCase{759.995, 2, "760"},
                    NumberCase{1e12, 2, "1000000000"}, NumberCase{-1e12, 2, "-1000000000"},
                    NumberCase{std::numeric_limits<double>::infinity(), 2, "1000000000"},
                    NumberCase{std::nan(""), 2, "0"}));

// The program runs in the student's locale, where printf writes a decimal
// comma; the SVG's numbers must not follow it. Built on the spot, since a
// machine need not have the locale generated.
TEST(SvgNumberLocale, FullStopUnderACommaLocale) {
    // The process id keeps test programs running at the same time out of each other's directory.
    const std::filesystem::path locales =
        std::filesystem::temp_directory_path() / ("svg-number-locale-" + std::to_string(getpid()));
    std::filesystem::create_directories(locales);
    const std::string localedef = LOCALEDEF;
    const ProcessResult made = localedef.empty()
                                   ? ProcessResult{}
                                   : RunProcess(localedef, {"-i", "ru_RU", "-f", "UTF-8",
                                                            (locales / "ru_RU.UTF-8").string()});
    if (made.exitCode != 0) {
        // Has to come before the skip, which leaves the function at once.
        std::filesystem::remove_all(locales);
        GTEST_SKIP() << "no locale sources to build ru_RU.UTF-8 from: " << made.err;
    }
    // glibc looks for locales in LOCPATH, so it must be set before setlocale is called.
    setenv("LOCPATH", locales.c_str(), 1);
    ASSERT_NE(std::setlocale(LC_ALL, "ru_RU.UTF-8"), nullptr);
    char printed[16];
    // The control: printf under the same locale. Without its comma, a full stop from SvgNumber
    // would prove nothing.
    std::snprintf(printed, sizeof printed, "%.2f", 3.25);
    const std::string number = SvgNumber(3.25);
    // Locale, environment and directory are restored before the checks, because a failing ASSERT
    // returns early and would leave later tests in the comma locale.
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
    std::filesystem::remove_all(locales);

    ASSERT_EQ(std::string(printed), "3,25") << "the locale is not in effect";
    EXPECT_EQ(number, "3.25");
}
