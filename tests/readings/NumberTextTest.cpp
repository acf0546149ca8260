#include "NumberText.h"

#include <gtest/gtest.h>
#include <limits>

struct NumberCase {
    double value;
    const char* text; // with '.' as separator
};

class NumberTextCases : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberTextCases, FifteenDigitsFixedNotation) {
    EXPECT_EQ(NumberText(GetParam().value, "."), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    NumberText, NumberTextCases,
    testing::Values(
        // Every shape a reading takes.
        NumberCase{0.0, "0"}, NumberCase{-0.0, "0"}, NumberCase{31.0, "31"},
        NumberCase{4 * 0.1 + 31, "31.4"}, NumberCase{8 * 0.1 + 0, "0.8"},
        NumberCase{7 * 0.01 + 31, "31.07"}, NumberCase{1 * 0.01 + 0, "0.01"},
        NumberCase{3 * 0.1 + 0, "0.3"}, // 0.30000000000000004 before rounding
        // Fifteen significant digits, trailing zeros dropped.
        NumberCase{0.1 + 0.2, "0.3"}, NumberCase{1.0 / 3.0, "0.333333333333333"},
        NumberCase{2.0 / 3.0, "0.666666666666667"}, NumberCase{-2.0 / 3.0, "-0.666666666666667"},
        NumberCase{123456789012345678.0, "123456789012346000"},
        NumberCase{1e20, "100000000000000000000"}, NumberCase{0.00001, "0.00001"},
        NumberCase{-12.5, "-12.5"}, NumberCase{999999999999999.4, "999999999999999"},
        NumberCase{999999999999999.6, "1000000000000000"}, NumberCase{0.99999999999999994, "1"},
        // Exact ties at the sixteenth digit go away from zero, where
        // round-half-to-even would go down.
        NumberCase{100000000000000.5, "100000000000001"},
        NumberCase{100000000000002.5, "100000000000003"},
        NumberCase{-100000000000000.5, "-100000000000001"},
        NumberCase{100000000000001.5, "100000000000002"},
        NumberCase{1000000000000005.0, "1000000000000010"}, NumberCase{0.5, "0.5"},
        // Just below a tie rounds down.
        NumberCase{100000000000000.375, "100000000000000"}));

TEST(NumberText, UsesTheGivenSeparator) {
    EXPECT_EQ(NumberText(31.07, ","), "31,07");
    EXPECT_EQ(NumberText(0.05, ","), "0,05");
    EXPECT_EQ(NumberText(0.5, "\u066b"), "0\u066b5"); // a separator of two UTF-8 bytes
}

TEST(IntegerText, PlainDecimal) {
    EXPECT_EQ(IntegerText(0), "0");
    EXPECT_EQ(IntegerText(5), "5");
    EXPECT_EQ(IntegerText(-313), "-313");
    EXPECT_EQ(IntegerText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}
