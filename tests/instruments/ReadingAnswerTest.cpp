/*
 * Checks which typed texts count as the right answer to a reading held as whole units and a number
 * of decimals. A table of named cases drives one parameterised test, which hands text and reading
 * to AnswerMatchesReading and compares the verdict with the table's. The match is by value: extra
 * zeros at either end of the number change nothing, while a misplaced decimal mark makes the
 * answer wrong. Spaces around the number and the unit мм in either case are accepted, but other
 * stray characters and incomplete numbers are refused.
 */
#include "ReadingAnswer.h"

#include <gtest/gtest.h>
#include <string_view>

namespace {

// The name ends up in the test's full name, so it must be unique in the table and hold only
// letters, digits and underscores, as GoogleTest demands. The typed text is a view of a string
// literal, which lives as long as the program.
struct AnswerCase {
    const char* name;
    std::string_view typed; // UTF-8
    Decimal reading;
    bool right;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AnswerCase.
void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << c.name;
}

class Answers : public testing::TestWithParam<AnswerCase> {};

} // namespace

TEST_P(Answers, AreRightWhenTheyAreTheReading) {
    const AnswerCase& c = GetParam();
    EXPECT_EQ(AnswerMatchesReading(c.typed, c.reading), c.right) << c.typed;
}

constexpr Decimal kLength{314, 1};         // 31.4
// The units end in zeros the answer need not repeat: 3100 at two decimals equals 31, 31.0 and
// 31,00. The same zeros count before the mark, so 310 is wrong.
constexpr Decimal kWholeDiameter{3100, 2}; // 31.00, which the grid writes 31
constexpr Decimal kSmallDiameter{7, 2};    // 0.07

// The two ManyDigits answers differ in the last digit alone, 8 against 9 tenths, and would become
// the same double. They fail any comparison that goes through floating point.
INSTANTIATE_TEST_SUITE_P(
    ReadingAnswer, Answers,
    testing::Values(
        AnswerCase{"Comma", "31,4", kLength, true}, AnswerCase{"FullStop", "31.4", kLength, true},
        AnswerCase{"TrailingZero", "31,40", kLength, true},
        AnswerCase{"TrailingZerosAfterAFullStop", "31.400", kLength, true},
        AnswerCase{"SpacesAround", "  31,4 ", kLength, true},
        AnswerCase{"WithTheUnit", "31,4 мм", kLength, true},
        AnswerCase{"WithTheUnitClose", "31.4мм", kLength, true},
        AnswerCase{"UnitInCapitals", "31,4 ММ", kLength, true},
        AnswerCase{"UnitCapitalFirst", " 31,4 Мм", kLength, true},
        AnswerCase{"SpaceAfterTheUnit", "31,4 мм ", kLength, true},
        // A text box's trimming takes every Unicode space and line end.
        AnswerCase{"NoBreakSpaces", "\u00a031,4\u00a0", kLength, true},
        AnswerCase{"IdeographicSpace", "\u300031,4", kLength, true},
        AnswerCase{"TabAndLineFeed", "\t31.4\n", kLength, true},
        AnswerCase{"LineSeparator", "31,4\u2028", kLength, true},
        AnswerCase{"NextLineControl", "31,4 \u0085", kLength, true},
        // Invisible, but not spaces.
        AnswerCase{"ZeroWidthSpace", "31,4\u200b", kLength, false},
        AnswerCase{"ByteOrderMark", "31,4\ufeff", kLength, false},
        AnswerCase{"LatinUnit", "31,4 mm", kLength, false},
        AnswerCase{"LeadingZero", "031,4", kLength, true},
        AnswerCase{"NextVernierLine", "31,5", kLength, false},
        AnswerCase{"MainScaleOnly", "31", kLength, false},
        AnswerCase{"MarkMisplaced", "3,14", kLength, false},
        AnswerCase{"MarkLeftOut", "314", kLength, false}, AnswerCase{"Empty", "", kLength, false},
        AnswerCase{"OnlySpaces", "   ", kLength, false},
        AnswerCase{"TwoMarks", "31,4,0", kLength, false},
        AnswerCase{"CommaAndFullStop", "31,4.0", kLength, false},
        AnswerCase{"NothingAfterTheMark", "31,", kLength, false},
        AnswerCase{"Negative", "-31,4", kLength, false},
        AnswerCase{"SpaceInside", "31 ,4", kLength, false},
        AnswerCase{"OtherUnit", "31,4 см", kLength, false},
        AnswerCase{"Letters", "тридцать один", kLength, false},
        AnswerCase{"WholeForWhole", "31", kWholeDiameter, true},
        AnswerCase{"WholeWithZeros", "31,00", kWholeDiameter, true},
        AnswerCase{"WholeWithOneZero", "31.0", kWholeDiameter, true},
        AnswerCase{"WholeOneHundredthOff", "31,01", kWholeDiameter, false},
        AnswerCase{"WholeTenTimes", "310", kWholeDiameter, false},
        AnswerCase{"WholeWithABareMark", "31,", kWholeDiameter, false},
        AnswerCase{"Hundredths", "0,07", kSmallDiameter, true},
        AnswerCase{"HundredthsWithAZero", "0.070", kSmallDiameter, true},
        AnswerCase{"NoZeroBeforeTheMark", ",07", kSmallDiameter, false},
        AnswerCase{"TenthsForHundredths", "0,7", kSmallDiameter, false},
        AnswerCase{"Zero", "0", Decimal{0, 1}, true},
        AnswerCase{"EmptyForZero", "", Decimal{0, 1}, false},
        AnswerCase{"ZeroWithZeros", "00,00", Decimal{0, 1}, true},
        // Longer than any integer holds: compared digit by digit.
        AnswerCase{"ManyDigits", "123456789012345678,9", Decimal{1234567890123456789, 1}, true},
        AnswerCase{"ManyDigitsOneOff", "123456789012345678,8", Decimal{1234567890123456789, 1},
                   false},
        AnswerCase{"MoreDigitsThanAnyReading", "100000000000000000000000031,4", kLength, false}),
    [](const testing::TestParamInfo<AnswerCase>& test) { return std::string(test.param.name); });
