/*
 * Checks the figures that ProcessReadings derives from ten readings, and the result line made from
 * them, against values written out as the sheet shows them. One table keeps the readings fixed and
 * changes one option of the method at a time; a second keeps the default method and changes the
 * readings to steer the first digits of the mass's error. Small builders above the tables supply
 * both kinds of input. Two plain tests tie the fixed readings to the name they come from and cover
 * readings of zero, where some steps have no value at all.
 */
#include "ReportSheet.h"

#include "NameBytes.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

// The worked cases, checked by hand (and against a 60-digit decimal
// computation): «Петров Николай» under the default method and under each
// option, then readings chosen so that the mass's error starts with each
// digit the rounding rule treats differently.

namespace {

// «Петров Николай»: the readings the lab window shows for the name.
Readings Petrov() {
    Readings readings;
    readings.lengths = {{{314, 1}, {311, 1}, {317, 1}, {317, 1}, {314, 1}}};
    readings.diameters = {{{3102, 2}, {3101, 2}, {3100, 2}, {3107, 2}, {3104, 2}}};
    return readings;
}

// Readings as the lab draws them: a plus one digit in the last place.
Readings DrawnReadings(std::int64_t a, std::initializer_list<int> lengthDigits,
                       std::initializer_list<int> diameterDigits) {
    // With a = 8, the length digit 6 gives 86 at one decimal, 8,6 mm, and the diameter digit 3
    // gives 803 at two decimals, 8,03 mm. Lengths therefore spread over tenths and diameters over
    // hundredths. The lists are indexed without a check on their size, so callers pass five digits
    // in each.
    Readings readings;
    readings.baseReading = a;
    std::size_t i = 0;
    for (const int digit : lengthDigits) {
        readings.lengths[i++] = {a * 10 + digit, kLengthDecimals};
    }
    // The index starts again for the second array; carried over from the lengths, it would run
    // past the end of the diameters.
    i = 0;
    for (const int digit : diameterDigits) {
        readings.diameters[i++] = {a * 100 + digit, kDiameterDecimals};
    }
    return readings;
}

ReportMethod Method(Confidence confidence = Confidence::P95) {
    ReportMethod method;
    method.confidence = confidence;
    return method;
}

ReportMethod HalfDivision() {
    ReportMethod method;
    method.instrumentError = InstrumentErrorRule::HalfDivision;
    return method;
}

// The caliper's half division and the micrometer's permitted 0,004 mm.
ReportMethod GivenErrors() {
    ReportMethod method;
    method.instrumentError = InstrumentErrorRule::Given;
    // Units and decimals as in a reading: {5, 2} is 0,05 mm and {4, 3} is 0,004 mm.
    method.givenCaliperError = {5, 2};
    method.givenMicrometerError = {4, 3};
    return method;
}

ReportMethod LinearSum() {
    ReportMethod method;
    method.combination = Combination::LinearSum;
    return method;
}

ReportMethod DensityError() {
    ReportMethod method;
    // An error of 0,05 on a density of 8,9 is 0,56 %, which joins the other two terms under the
    // root and takes ε from 1,07 to 1,21 %.
    method.densityError = {5, 2};
    return method;
}

ReportMethod OneOnly() {
    ReportMethod method;
    method.rounding = RoundingRule::OneOnly;
    return method;
}

// The parameterized cases run under the prefixed name Report/WorkedCases, so these plain tests can
// use the same suite name without a clash.
TEST(WorkedCases, PetrovReadingsAreTheNamesOwn) {
    // The draws depend on the generator's state, so a fresh one with the program's seed is needed
    // to get the same readings on each run.
    RandomGenerator generator(kProgramSeed);
    const Readings readings = ReadingsOfName("Петров Николай", generator);
    // The arrays are compared one by one and not the whole struct, because Petrov() leaves
    // baseReading unset.
    EXPECT_EQ(readings.lengths, Petrov().lengths);
    EXPECT_EQ(readings.diameters, Petrov().diameters);
}

// A name whose byte sum is below 10 and whose draws are all 0 reads 0,0 mm
// five times: no relative error, so no result line, and no failure.
TEST(WorkedCases, ZeroReadingsHaveNoRelativeError) {
    const ReportSheet sheet =
        ProcessReadings(DrawnReadings(0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}), ReportMethod{});
    // A step without a value reads as "none", so that a missing figure and a shown 0 cannot be
    // mistaken for each other.
    const auto shown = [&](ReportStep step) {
        const auto& value = sheet.shown[static_cast<std::size_t>(step)];
        return value ? ShownText(*value, ",") : std::string("none");
    };
    // Equal readings have no scatter, so Δh is the instrument error alone: √(0² + 0,1²) = 0,100.
    // Dividing it by a mean of 0 is impossible, so the relative error is absent, and with it Δm
    // and the result line.
    EXPECT_EQ(shown(ReportStep::DeviationOfMeanLength), "0");
    EXPECT_EQ(shown(ReportStep::TotalErrorLength), "0,100");
    EXPECT_EQ(shown(ReportStep::Volume), "0");
    EXPECT_EQ(shown(ReportStep::RelativeErrorLength), "none");
    EXPECT_EQ(shown(ReportStep::MassError), "none");
    EXPECT_FALSE(sheet.result);
}

struct WorkedCase {
    const char* label;
    Readings readings;
    ReportMethod method;
    std::vector<std::string> figures; // every step in the sheet's order
    std::string result;
};

class WorkedCases : public testing::TestWithParam<WorkedCase> {};

TEST_P(WorkedCases, EveryStepAndTheResult) {
    const WorkedCase& c = GetParam();
    const ReportSheet sheet = ProcessReadings(c.readings, c.method);
    // The list is indexed by step below, so a row with too few or too many figures has to stop the
    // test here.
    ASSERT_EQ(c.figures.size(), kAllReportSteps.size());
    for (const ReportStep step : kAllReportSteps) {
        const auto& shown = sheet.shown[static_cast<std::size_t>(step)];
        // Must come before the dereference; the assertion ends the case when a step has no value.
        ASSERT_TRUE(shown) << StepSymbol(step);
        EXPECT_EQ(ShownText(*shown, ","), c.figures[static_cast<std::size_t>(step)])
            << StepSymbol(step);
    }
    ASSERT_TRUE(sheet.result);
    EXPECT_EQ(ResultLineText(*sheet.result, ","), c.result);
}

// Means, sums of squares, deviations, volume and mass are the same in each row, since no option
// touches them; a change there points at the readings or the basic formulas. Later steps go on
// from unrounded values: 1,07 % of 211,71 would be 2,27, yet the sheet shows 2,26. The linear sum
// applies twice, in Δh = 0,312 + 0,1 = 0,412 and again in ε = 1,31 + 2 · 0,143 = 1,60. At P = 0,99
// Δm is 3,63, which starts with 3, so it becomes 4 and the mass goes to whole grams, 212.
const std::vector<WorkedCase> kWorkedCases = {
    {"Default",
     Petrov(),
     Method(),
     {"31,46", "0,2520", "0,1122", "0,312", "0,1", "0,328", "1,04", "31,028", "0,003080", "0,01241",
      "0,0345", "0,01", "0,0359", "0,116", "23,788", "211,71", "1,07", "2,26"},
     "m = (211,7 ± 2,3) г, ε = 1,1 %, P = 0,95"},
    {"P90",
     Petrov(),
     Method(Confidence::P90),
     {"31,46", "0,2520", "0,1122", "0,239", "0,1", "0,259", "0,824", "31,028", "0,003080",
      "0,01241", "0,0264", "0,01", "0,0283", "0,0911", "23,788", "211,71", "0,844", "1,79"},
     "m = (211,7 ± 1,8) г, ε = 0,84 %, P = 0,9"},
    {"P99",
     Petrov(),
     Method(Confidence::P99),
     {"31,46", "0,2520", "0,1122", "0,516", "0,1", "0,526", "1,67", "31,028", "0,003080", "0,01241",
      "0,0571", "0,01", "0,0580", "0,187", "23,788", "211,71", "1,71", "3,63"},
     "m = (212 ± 4) г, ε = 1,7 %, P = 0,99"},
    {"HalfDivision",
     Petrov(),
     HalfDivision(),
     {"31,46", "0,2520", "0,1122", "0,312", "0,05", "0,316", "1,00", "31,028", "0,003080",
      "0,01241", "0,0345", "0,005", "0,0349", "0,112", "23,788", "211,71", "1,03", "2,18"},
     "m = (211,7 ± 2,2) г, ε = 1,0 %, P = 0,95"},
    {"GivenErrors",
     Petrov(),
     GivenErrors(),
     {"31,46", "0,2520", "0,1122", "0,312", "0,05", "0,316", "1,00", "31,028", "0,003080",
      "0,01241", "0,0345", "0,004", "0,0347", "0,112", "23,788", "211,71", "1,03", "2,18"},
     "m = (211,7 ± 2,2) г, ε = 1,0 %, P = 0,95"},
    {"LinearSum",
     Petrov(),
     LinearSum(),
     {"31,46", "0,2520", "0,1122", "0,312", "0,1", "0,412", "1,31", "31,028", "0,003080", "0,01241",
      "0,0345", "0,01", "0,0445", "0,143", "23,788", "211,71", "1,60", "3,38"},
     "m = (212 ± 3) г, ε = 1,6 %, P = 0,95"},
    {"DensityError",
     Petrov(),
     DensityError(),
     {"31,46", "0,2520", "0,1122", "0,312", "0,1", "0,328", "1,04", "31,028", "0,003080", "0,01241",
      "0,0345", "0,01", "0,0359", "0,116", "23,788", "211,71", "1,21", "2,55"},
     "m = (211,7 ± 2,6) г, ε = 1,2 %, P = 0,95"},
    {"RoundingOneOnly",
     Petrov(),
     OneOnly(),
     {"31,46", "0,2520", "0,1122", "0,312", "0,1", "0,328", "1,04", "31,028", "0,003080", "0,01241",
      "0,0345", "0,01", "0,0359", "0,116", "23,788", "211,71", "1,07", "2,26"},
     "m = (212 ± 2) г, ε = 1,1 %, P = 0,95"}};

INSTANTIATE_TEST_SUITE_P(Report, WorkedCases, testing::ValuesIn(kWorkedCases),
                         [](const testing::TestParamInfo<WorkedCase>& test) {
                             // googletest takes the label into the test's name: ASCII letters and
                             // digits only, and no label twice.
                             return std::string(test.param.label);
                         });

struct RoundingCase {
    const char* label;
    Readings readings;
    // Kept beside the result to show which digit the rounding rule starts from.
    std::string massError; // to three figures, as the sheet shows it
    std::string result;
};

class ResultRounding : public testing::TestWithParam<RoundingCase> {};

TEST_P(ResultRounding, ErrorFiguresFromItsFirstDigit) {
    const RoundingCase& c = GetParam();
    const ReportSheet sheet = ProcessReadings(c.readings, ReportMethod{});
    // Guards both dereferences below, since the sheet has no result when the relative error is
    // undefined.
    ASSERT_TRUE(sheet.result);
    EXPECT_EQ(ShownText(*sheet.shown[static_cast<std::size_t>(ReportStep::MassError)], ","),
              c.massError);
    EXPECT_EQ(ResultLineText(*sheet.result, ","), c.result);
}

// The result is rounded from the unrounded Δm, never from the three figures shown: 0,16464 gives
// 0,16, while 0,165 would give 0,17. The first digit is taken before rounding, so 1,96516 keeps
// two figures and becomes 2,0, and 2,97206 becomes 3,0. An error of 9,67821 keeps one figure and
// carries to 10, with the mass still to whole grams. At 60,4572 the one figure is in the tens, so
// the mass ends in the tens too. The huge readings fit 64 bits, but their mass has 34 digits and
// does not.
const std::vector<RoundingCase> kRoundingCases = {
    {"FirstDigit1", DrawnReadings(8, {6, 6, 0, 7, 4}, {3, 1, 5, 0, 0}), "0,165",
     "m = (3,80 ± 0,16) г, ε = 4,3 %, P = 0,95"}, // Δm 0,16464…
    {"FirstDigit1CarriesTo2", DrawnReadings(40, {3, 5, 5, 4, 5}, {8, 0, 1, 0, 5}), "1,97",
     "m = (452,9 ± 2,0) г, ε = 0,43 %, P = 0,95"}, // Δm 1,96516…
    {"FirstDigit2CarriesTo3", DrawnReadings(38, {4, 1, 3, 4, 7}, {7, 3, 1, 2, 4}), "2,97",
     "m = (388,1 ± 3,0) г, ε = 0,77 %, P = 0,95"}, // Δm 2,97206…
    {"FirstDigit3", DrawnReadings(35, {1, 4, 1, 7, 7}, {7, 6, 3, 1, 7}), "3,37",
     "m = (304 ± 3) г, ε = 1,1 %, P = 0,95"}, // Δm 3,37017…
    {"FirstDigit9", DrawnReadings(77, {2, 3, 0, 4, 1}, {1, 4, 4, 2, 6}), "9,40",
     "m = (3202 ± 9) г, ε = 0,29 %, P = 0,95"}, // Δm 9,40459…
    {"FirstDigit9CarriesTo10", DrawnReadings(67, {5, 3, 0, 5, 1}, {6, 0, 1, 4, 5}), "9,68",
     "m = (2113 ± 10) г, ε = 0,46 %, P = 0,95"}, // Δm 9,67821…
    {"TensTwoFigures", DrawnReadings(85, {5, 2, 2, 8, 8}, {5, 8, 8, 2, 7}), "19,8",
     "m = (4324 ± 20) г, ε = 0,46 %, P = 0,95"}, // Δm 19,8194…
    {"TensOneFigure", DrawnReadings(203, {6, 8, 5, 8, 7}, {8, 4, 0, 0, 5}), "60,5",
     "m = (58690 ± 60) г, ε = 0,10 %, P = 0,95"}, // Δm 60,4572…
    // The readings of a name near the longest the tool reads: a of 10^12.
    {"HugeReadings", DrawnReadings(999999999999, {4, 2, 1, 1, 7}, {0, 7, 7, 4, 4}),
     "2380000000000000000000",
     "m = (6990043654219000000000000000000000 ± 2400000000000000000000) г, ε = "
     "0,000000000034 %, P = 0,95"},
};

INSTANTIATE_TEST_SUITE_P(Report, ResultRounding, testing::ValuesIn(kRoundingCases),
                         [](const testing::TestParamInfo<RoundingCase>& test) {
                             return std::string(test.param.label);
                         });

} // namespace
