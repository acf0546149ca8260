/*
 * Checks the text of the hint, the sum that leads from the scales to the reading. Two tests give
 * the scale values directly to CaliperHintText and MicrometerHintText and vary the decimal
 * separator. A third starts from a reading and an instrument, so ReadingHintText has to split the
 * reading into scales first or return an empty text when no instrument holds it. The expected
 * strings are compared whole, spaces and unit included.
 */
#include "ReadingHint.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The scales are the main-scale mark in millimetres and the vernier line in tenths: {31, 4} is 31
// + 0.4 = 31.4.
struct CaliperHintCase {
    const char* name;
    CaliperScales scales;
    const char* separator;
    std::string hint;
};

// The scales are whole millimetres, whether the half-millimetre line shows, and the thimble's
// division in hundredths: {7, true, 27} is 7 + 0.5 + 0.27 = 7.77.
struct MicrometerHintCase {
    const char* name;
    MicrometerScales scales;
    const char* separator;
    std::string hint;
};

void PrintTo(const CaliperHintCase& c, std::ostream* os) {
    *os << c.name;
}

void PrintTo(const MicrometerHintCase& c, std::ostream* os) {
    *os << c.name;
}

// Serves the three case types, which share nothing but a name member. The names must differ within
// one suite, or GoogleTest refuses to register the tests.
template <typename Case> std::string CaseName(const testing::TestParamInfo<Case>& test) {
    return test.param.name;
}

class CaliperHints : public testing::TestWithParam<CaliperHintCase> {};
class MicrometerHints : public testing::TestWithParam<MicrometerHintCase> {};

} // namespace

TEST_P(CaliperHints, AddTheMainMarkAndTheVernierLine) {
    const CaliperHintCase& c = GetParam();
    EXPECT_EQ(CaliperHintText(c.scales, c.separator), c.hint);
}

// A part that comes to nothing is written 0, not 0,0, and stays in the sum, so the learner still
// sees both terms.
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
    EXPECT_EQ(MicrometerHintText(c.scales, c.separator), c.hint);
}

// Trailing zeros are dropped from each number: division 40 gives 0,4, not 0,40. The half
// millimetre belongs to the first term, so {24, true, 0} starts with 24,5.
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

namespace {

struct ReadingHintCase {
    const char* name;
    Instrument instrument;
    Decimal reading;
    std::string hint; // empty: no instrument holds the reading
};

void PrintTo(const ReadingHintCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadingHints : public testing::TestWithParam<ReadingHintCase> {};

} // namespace

TEST_P(ReadingHints, SumTheReadingOnItsInstrument) {
    const ReadingHintCase& c = GetParam();
    EXPECT_EQ(ReadingHintText(c.instrument, c.reading, ","), c.hint);
}

// The limits are tried on both sides: 10000 at one decimal is 1000.0 mm and gets a sum, while
// 10001 is 1000.1 mm and gets an empty text.
INSTANTIATE_TEST_SUITE_P(
    ReadingHint, ReadingHints,
    testing::Values(
        ReadingHintCase{"Length", Instrument::Caliper, {314, 1}, "L = 31 + 0,4 = 31,4 мм"},
        ReadingHintCase{"LongestLength", Instrument::Caliper, {10000, 1}, "L = 1000 + 0 = 1000 мм"},
        ReadingHintCase{"LengthBeyondTheCalipers", Instrument::Caliper, {10001, 1}, ""},
        ReadingHintCase{"Diameter", Instrument::Micrometer, {777, 2}, "D = 7,5 + 0,27 = 7,77 мм"},
        ReadingHintCase{
            "LargestDiameter", Instrument::Micrometer, {50000, 2}, "D = 500 + 0 = 500 мм"},
        ReadingHintCase{"DiameterBeyondTheMicrometers", Instrument::Micrometer, {50001, 2}, ""}),
    CaseName<ReadingHintCase>);
