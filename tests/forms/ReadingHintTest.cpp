/*
 * Checks the worked sums shown as hints for the caliper and the micrometer. Each case gives scale
 * positions and a decimal separator, and the whole line of text must match, so no window is
 * needed.
 */
#include "ReadingHint.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

struct CaliperHintCase {
    const char* name;
    CaliperScales scales;
    const char* separator;
    QString hint;
};

struct MicrometerHintCase {
    const char* name;
    MicrometerScales scales;
    const char* separator;
    QString hint;
};

void PrintTo(const CaliperHintCase& c, std::ostream* os) {
    *os << c.name;
}

void PrintTo(const MicrometerHintCase& c, std::ostream* os) {
    *os << c.name;
}

// GoogleTest accepts only letters, digits and underscores here, and the names must differ within a
// suite.
template <typename Case> std::string CaseName(const testing::TestParamInfo<Case>& test) {
    return test.param.name;
}

class CaliperHints : public testing::TestWithParam<CaliperHintCase> {};
class MicrometerHints : public testing::TestWithParam<MicrometerHintCase> {};

} // namespace

TEST_P(CaliperHints, AddTheMainMarkAndTheVernierLine) {
    const CaliperHintCase& c = GetParam();
    // Compared as std::string so that a failure prints readable text.
    EXPECT_EQ(CaliperHintText(c.scales, c.separator).toStdString(), c.hint.toStdString());
}

// The second number counts tenths: {31, 4} gives 31 + 0,4 = 31,4. A zero adds a plain 0 and leaves
// the sum without decimals.
INSTANTIATE_TEST_SUITE_P(
    ReadingHint, CaliperHints,
    testing::Values(CaliperHintCase{"Comma", {31, 4}, ",", "L = 31 + 0,4 = 31,4 мм"},
                    CaliperHintCase{"FullStop", {31, 4}, ".", "L = 31 + 0.4 = 31.4 мм"},
                    CaliperHintCase{"VernierZero", {31, 0}, ",", "L = 31 + 0 = 31 мм"},
                    CaliperHintCase{"LastVernierLine", {149, 9}, ",", "L = 149 + 0,9 = 149,9 мм"},
                    CaliperHintCase{"BelowOneMillimetre", {0, 7}, ",", "L = 0 + 0,7 = 0,7 мм"}),
    CaseName<CaliperHintCase>);

TEST_P(MicrometerHints, AddTheSleeveAndTheThimble) {
    const MicrometerHintCase& c = GetParam();
    EXPECT_EQ(MicrometerHintText(c.scales, c.separator).toStdString(), c.hint.toStdString());
}

// In {7, true, 27} the flag adds half a millimetre, 7 + 0,5 = 7,5, and the 27 hundredths bring it
// to 7,77. Trailing zeros are dropped, so 40 hundredths read 0,4, while 2 keep their place as
// 0,02.
INSTANTIATE_TEST_SUITE_P(
    ReadingHint, MicrometerHints,
    testing::Values(
        MicrometerHintCase{"HalfShown", {7, true, 27}, ",", "D = 7,5 + 0,27 = 7,77 мм"},
        MicrometerHintCase{"FullStop", {7, true, 27}, ".", "D = 7.5 + 0.27 = 7.77 мм"},
        MicrometerHintCase{"WholeMillimetres", {31, false, 2}, ",", "D = 31 + 0,02 = 31,02 мм"},
        MicrometerHintCase{"ThimbleZero", {31, false, 0}, ",", "D = 31 + 0 = 31 мм"},
        MicrometerHintCase{"HalfAndThimbleZero", {24, true, 0}, ",", "D = 24,5 + 0 = 24,5 мм"},
        MicrometerHintCase{"TensOfHundredths", {12, false, 40}, ",", "D = 12 + 0,4 = 12,4 мм"},
        MicrometerHintCase{"LastDivision", {499, true, 49}, ",", "D = 499,5 + 0,49 = 499,99 мм"}),
    CaseName<MicrometerHintCase>);
