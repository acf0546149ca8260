/*
 * Judges typed figures through JudgeStep and whole result lines through JudgeResultLine, and
 * checks the verdict, the named slip and the wording of the note. Two tables hold the cases for
 * the default method, one for single steps and one for the line, each with the student's other
 * figures where they matter. Plain tests then change the method, try figures coarser than the
 * sheet, and run the sheet's own figures back through the judges for forty names. A recurring rule
 * is that a figure is first held against the key, and only a figure that fails there may still be
 * right by the student's own earlier ones. ProcessReadings supplies the key wherever a test needs
 * the true figure.
 */
#include "StepJudgement.h"

#include "NameBytes.h"
#include "ReportSheet.h"
#include "ResultLineJudgement.h"

#include <gtest/gtest.h>
#include <string>

// A student's figures judged for «Петров Николай» under the default method:
// right at the decimals written, the sheet's precision, the rounding,
// follow-through from the student's own figures, and each named slip, found
// from the key's values or from the student's own.

namespace {

Readings Petrov() {
    Readings readings;
    readings.lengths = {{{314, 1}, {311, 1}, {317, 1}, {317, 1}, {314, 1}}};
    readings.diameters = {{{3102, 2}, {3101, 2}, {3100, 2}, {3107, 2}, {3104, 2}}};
    return readings;
}

using S = ReportStep;
using V = StepVerdict;
using P = ProcessingSlip;

// The map typed holds the judged figure together with the student's others, so a case tests
// follow-through just by adding entries. In note, nullptr skips the check, while an empty string
// demands that the note be empty.
struct JudgementCase {
    const char* name;
    ReportStep step;
    TypedSteps typed; // the step's own figure and the student's others
    StepVerdict verdict;
    ProcessingSlip slip = P::None;
    const char* note = nullptr; // checked when given
};

class StepJudgements : public testing::TestWithParam<JudgementCase> {};

TEST_P(StepJudgements, VerdictSlipAndNote) {
    const JudgementCase& c = GetParam();
    const StepJudgement judgement = JudgeStep(c.step, c.typed, Petrov(), ReportMethod{}, ",");
    EXPECT_EQ(judgement.verdict, c.verdict) << judgement.note;
    EXPECT_EQ(judgement.slip, c.slip) << judgement.note;
    // Compared in full and not searched, so a change to the wording of a note has to be made here
    // as well.
    if (c.note) {
        EXPECT_EQ(judgement.note, c.note);
    }
    // The answer is never told: no note holds the step's right figure.
    const ReportSheet sheet = ProcessReadings(Petrov(), ReportMethod{});
    // The key is written as the sheet writes it, with the same decimal comma as the notes; with
    // another separator the search could never find a leak.
    const std::string key = ShownText(*sheet.shown[static_cast<std::size_t>(c.step)], ",");
    EXPECT_EQ(judgement.note.find(key), std::string::npos) << judgement.note;
}

// Most wrong figures are real results of one mistake. Dividing by 4 instead of 20 gives √(0,2520 /
// 4) = 0,2510; leaving out the coefficient gives √(0,1122² + 0,1²) = 0,150; dropping the
// diameter's factor 2 gives √(1,04² + 0,116²) = 1,05. A linear ε is 1,60 when Δh and Δd are summed
// linearly too, but 1,27 from the student's own right errors. Follow-through is traced the same
// way: an own Δh of 0,400 gives 1,27 %, and √(1,27² + 0,231²) = 1,29, which is Right, while 0,400
// itself is Wrong.
const std::vector<JudgementCase> kJudgementCases = {
    // The figure as the sheet shows it, in its unit, in SI, with more decimals.
    {"MeanRight", S::MeanLength, {{S::MeanLength, "31,46"}}, V::Right, P::None, ""},
    {"MeanInMillimetres", S::MeanLength, {{S::MeanLength, "31,46 мм"}}, V::Right},
    {"MeanInMetres", S::MeanLength, {{S::MeanLength, "0,03146 м"}}, V::Right},
    {"MeanWithFullStop", S::MeanDiameter, {{S::MeanDiameter, "31.028"}}, V::Right},
    {"SumOfSquaresExactWithoutTrailingZero",
     S::SumOfSquaresLength,
     {{S::SumOfSquaresLength, "0,252"}},
     V::Right},
    {"SumOfSquaresWithUnit",
     S::SumOfSquaresDiameter,
     {{S::SumOfSquaresDiameter, "0,00308 мм²"}},
     V::Right},
    {"SumOfSquaresWithUnitTypedPlainly",
     S::SumOfSquaresLength,
     {{S::SumOfSquaresLength, "0,2520 мм^2"}},
     V::Right},
    {"DeviationMoreDecimals",
     S::DeviationOfMeanLength,
     {{S::DeviationOfMeanLength, "0,11225"}},
     V::Right},
    {"VolumeWithUnit", S::Volume, {{S::Volume, "23,788 см³"}}, V::Right},
    {"RelativeErrorWithPercent", S::RelativeError, {{S::RelativeError, "1,07 %"}}, V::Right},
    {"MassErrorInKilograms", S::MassError, {{S::MassError, "0,00226 кг"}}, V::Right},
    // Coarser than the sheet: right so far, but not enough.
    {"MeanCoarse",
     S::MeanLength,
     {{S::MeanLength, "31,5"}},
     V::Imprecise,
     P::None,
     "⟨h⟩: запишите с точностью до 0,01 мм"},
    {"DeviationThreeFigures",
     S::DeviationOfMeanLength,
     {{S::DeviationOfMeanLength, "0,112"}},
     V::Imprecise},
    {"TotalErrorTwoFigures", S::TotalErrorLength, {{S::TotalErrorLength, "0,33"}}, V::Imprecise},
    {"VolumeFourFigures", S::Volume, {{S::Volume, "23,79"}}, V::Imprecise},
    // The last digit rounded the wrong way or cut off.
    {"DeviationRoundedUp",
     S::DeviationOfMeanLength,
     {{S::DeviationOfMeanLength, "0,1123"}},
     V::Rounding},
    {"TotalErrorCutOff", S::TotalErrorLength, {{S::TotalErrorLength, "0,327"}}, V::Rounding},
    {"MassCutOff", S::Mass, {{S::Mass, "211,7"}}, V::Imprecise},
    // Wrong, and exact values are never "rounded": one unit off is wrong.
    {"MeanWrong", S::MeanLength, {{S::MeanLength, "31,47"}}, V::Wrong, P::None, "⟨h⟩: неверно"},
    {"SumOfSquaresOneUnitOff",
     S::SumOfSquaresLength,
     {{S::SumOfSquaresLength, "0,2521"}},
     V::Wrong},
    {"NoNumber", S::MeanLength, {{S::MeanLength, "тридцать"}}, V::NotANumber},
    {"Missing", S::MassError, {}, V::NotANumber},
    {"OtherStepsUnit",
     S::TotalErrorLength,
     {{S::TotalErrorLength, "0,328 г"}},
     V::Wrong,
     P::None,
     "Δh: единица «г» не подходит, здесь мм"},
    // The named slips, from the key's values.
    {"StudentCoefficientForgotten",
     S::RandomErrorLength,
     {{S::RandomErrorLength, "0,1122"}},
     V::Wrong,
     P::StudentCoefficientForgotten},
    {"StudentCoefficientForgottenSeenInTotal",
     S::TotalErrorLength,
     {{S::TotalErrorLength, "0,150"}},
     V::Wrong,
     P::StudentCoefficientForgotten},
    {"DividedByCountLessOne",
     S::DeviationOfMeanLength,
     {{S::DeviationOfMeanLength, "0,2510"}},
     V::Wrong,
     P::DividedByCountLessOne},
    {"DividedByCountLessOneSeenInRandom",
     S::RandomErrorDiameter,
     {{S::RandomErrorDiameter, "0,0771"}},
     V::Wrong,
     P::DividedByCountLessOne},
    {"LinearSum",
     S::TotalErrorLength,
     {{S::TotalErrorLength, "0,412"}},
     V::Wrong,
     P::LinearSumForQuadrature},
    {"LinearSumInRelativeError",
     S::RelativeError,
     {{S::RelativeError, "1,60"}},
     V::Wrong,
     P::LinearSumForQuadrature},
    {"InstrumentErrorLeftOut",
     S::TotalErrorDiameter,
     {{S::TotalErrorDiameter, "0,0345"}},
     V::Wrong,
     P::InstrumentErrorLeftOut},
    {"DiameterFactorForgotten",
     S::RelativeError,
     {{S::RelativeError, "1,05"}},
     V::Wrong,
     P::DiameterFactorForgotten},
    {"PercentTakenAsFraction",
     S::MassError,
     {{S::MassError, "226"}},
     V::Wrong,
     P::PercentTakenAsFraction},
    // The same slips from the student's own right figures.
    {"LinearSumFromOwnErrors",
     S::RelativeError,
     {{S::RelativeError, "1,27"},
      {S::TotalErrorLength, "0,328"},
      {S::TotalErrorDiameter, "0,0359"}},
     V::Wrong,
     P::LinearSumForQuadrature},
    {"PercentFromOwnFigures",
     S::MassError,
     {{S::MassError, "226,5"}, {S::RelativeError, "1,07"}, {S::Mass, "211,71"}},
     V::Wrong,
     P::PercentTakenAsFraction},
    {"StudentCoefficientFromOwnDeviation",
     S::RandomErrorLength,
     {{S::RandomErrorLength, "0,1122"}, {S::DeviationOfMeanLength, "0,1122"}},
     V::Wrong,
     P::StudentCoefficientForgotten},
    // Follow-through: a later figure right by the student's own wrong one,
    // which alone is marked.
    {"RelativeErrorByOwnWrongError",
     S::RelativeError,
     {{S::RelativeError, "1,29"},
      {S::TotalErrorLength, "0,400"},
      {S::TotalErrorDiameter, "0,0359"},
      {S::MeanLength, "31,46"},
      {S::MeanDiameter, "31,028"}},
     V::Right,
     P::None,
     "ε: верно по своим Δh и Δd"},
    {"TheWrongErrorIsMarked",
     S::TotalErrorLength,
     {{S::RelativeError, "1,29"},
      {S::TotalErrorLength, "0,400"},
      {S::TotalErrorDiameter, "0,0359"}},
     V::Wrong},
    {"MassErrorByOwnRelativeError",
     S::MassError,
     {{S::MassError, "2,73"}, {S::RelativeError, "1,29"}, {S::Mass, "211,71"}},
     V::Right,
     P::None,
     "Δm: верно по своему ε"},
    {"MassByOwnWrongMean",
     S::Mass,
     {{S::Mass, "212,39"}, {S::MeanLength, "31,56"}},
     V::Right,
     P::None,
     "m: верно по своему ⟨h⟩"},
    {"TotalErrorByOwnSlip",
     S::TotalErrorLength,
     {{S::TotalErrorLength, "0,150"}, {S::RandomErrorLength, "0,1122"}},
     V::Right,
     P::None,
     "Δh: верно по своему Δh сл"},
    // A right figure stays right whatever the student's other figures.
    {"RightDespiteOwnWrongInput",
     S::RelativeError,
     {{S::RelativeError, "1,07"}, {S::TotalErrorLength, "0,400"}},
     V::Right,
     P::None,
     ""},
};

INSTANTIATE_TEST_SUITE_P(Report, StepJudgements, testing::ValuesIn(kJudgementCases),
                         [](const testing::TestParamInfo<JudgementCase>& test) {
                             // Part of the test's name in googletest, so it must be unique in the
                             // table and made of ASCII letters and digits.
                             return std::string(test.param.name);
                         });

// A figure coarser than the sheet is imprecise only while it keeps the
// value's first significant digit: under half the division, the full
// division is the wrong instrument error, not a rounding of the right one.
TEST(StepJudgement, ACoarserFigureKeepsTheFirstSignificantDigit) {
    // Halving the divisions gives 0,05 mm for the caliper and 0,005 mm for the micrometer.
    ReportMethod half;
    half.instrumentError = InstrumentErrorRule::HalfDivision;
    // The method is held by reference. Those written as ReportMethod{} stay alive as long as the
    // array does, because they are bound in its brace initialisation; building the rows through a
    // function or constructor would leave them dangling.
    const struct {
        ReportStep step;
        const char* typed;
        const ReportMethod& method;
        StepVerdict verdict;
    } cases[] = {
        {S::InstrumentErrorLength, "0,05", half, V::Right},
        {S::InstrumentErrorLength, "0,1", half, V::Wrong},
        {S::InstrumentErrorDiameter, "0,005", half, V::Right},
        {S::InstrumentErrorDiameter, "0,01", half, V::Wrong},
        {S::TotalErrorLength, "0,33", ReportMethod{}, V::Imprecise},
        {S::TotalErrorLength, "0,3", ReportMethod{}, V::Imprecise},
        {S::TotalErrorLength, "0", ReportMethod{}, V::Wrong},
    };
    // Δh is 0,3277 unrounded, so 0,33 and 0,3 both keep its leading 3 and are merely coarse, while
    // 0 keeps no digit of it. In the same way 0,05 rounded to tenths is 0,1, which has lost the 5
    // and counts as Wrong.
    for (const auto& c : cases) {
        const StepJudgement judgement =
            JudgeStep(c.step, {{c.step, c.typed}}, Petrov(), c.method, ",");
        EXPECT_EQ(judgement.verdict, c.verdict)
            << StepSymbol(c.step) << " " << c.typed << ": " << judgement.note;
    }
}

// Here typed holds only the student's step figures, since the line is passed apart from them. The
// field byOwnValues is compared in each case, so a row that leaves it out asserts that the line
// was not accepted by follow-through.
struct LineCase {
    const char* name;
    const char* line;
    TypedSteps typed;
    StepVerdict verdict;
    ProcessingSlip slip = P::None;
    bool byOwnValues = false;
};

class ResultLineJudgements : public testing::TestWithParam<LineCase> {};

TEST_P(ResultLineJudgements, ValuesRoundingUnitAndConfidence) {
    const LineCase& c = GetParam();
    const StepJudgement judgement = JudgeResultLine(c.line, c.typed, Petrov(), ReportMethod{}, ",");
    EXPECT_EQ(judgement.verdict, c.verdict) << judgement.note;
    EXPECT_EQ(judgement.slip, c.slip) << judgement.note;
    EXPECT_EQ(judgement.byOwnValues, c.byOwnValues) << judgement.note;
    // The right mass and error are searched for in the form the line gives them, the mass with the
    // space after it and the error with the closing parenthesis.
    EXPECT_EQ(judgement.note.find("211,7 "), std::string::npos) << judgement.note;
    EXPECT_EQ(judgement.note.find("2,3)"), std::string::npos) << judgement.note;
}

// The right line follows from Δm = 2,26: it starts with 2, so it takes two figures, 2,3, and the
// mass goes to tenths, 211,7. Values that are right but cut to other places are Rounding. An error
// of 2,2 with ε = 1,0 comes out both when the diameter's factor is dropped (Δm 2,22) and when the
// instrument errors are left out (2,15), so it is Wrong with no slip named. The same line is Right
// once the student's own Δm is 2,18 and ε is 1,03. A line with no error at all is NotANumber.
const std::vector<LineCase> kLineCases = {
    {"AsTheSheetShowsIt", "m = (211,7 ± 2,3) г, ε = 1,1 %, P = 0,95", {}, V::Right},
    {"WithoutParentheses", "m = 211,7 ± 2,3 г, ε = 1,1 %, P = 0,95", {}, V::Right},
    {"WithoutSpaces", "m=(211,7±2,3)г; ε=1,1%; p=0,95", {}, V::Right},
    {"InKilograms", "m = (0,2117 ± 0,0023) кг, ε = 1,1 %, P = 0,95", {}, V::Right},
    {"CyrillicPAndPlusMinusTyped", "m = (211,7 +- 2,3) г, ε = 1,1 %, Р = 0,95", {}, V::Right},
    {"TooManyFigures", "m = (211,71 ± 2,26) г, ε = 1,07 %, P = 0,95", {}, V::Rounding},
    {"MassToOtherPlace", "m = (212 ± 2,3) г, ε = 1,1 %, P = 0,95", {}, V::Rounding},
    {"ErrorToOneFigure", "m = (212 ± 2) г, ε = 1,1 %, P = 0,95", {}, V::Rounding},
    {"RelativeErrorCutOff", "m = (211,7 ± 2,3) г, ε = 1,0 %, P = 0,95", {}, V::Rounding},
    {"RelativeErrorToThreeFigures", "m = (211,7 ± 2,3) г, ε = 1,07 %, P = 0,95", {}, V::Rounding},
    // ±2,2 is one unit off, but two slips give it: it is no rounding.
    {"ErrorTwoSlipsGive", "m = (211,7 ± 2,2) г, ε = 1,0 %, P = 0,95", {}, V::Wrong},
    {"PercentAsFraction",
     "m = (212 ± 226) г, ε = 1,1 %, P = 0,95",
     {},
     V::Wrong,
     P::PercentTakenAsFraction},
    {"LinearSum", "m = (212 ± 3) г, ε = 1,6 %, P = 0,95", {}, V::Wrong, P::LinearSumForQuadrature},
    {"NoUnit", "m = (211,7 ± 2,3), ε = 1,1 %, P = 0,95", {}, V::Wrong},
    {"OtherUnit", "m = (211,7 ± 2,3) мм, ε = 1,1 %, P = 0,95", {}, V::Wrong},
    {"OtherConfidence", "m = (211,7 ± 2,3) г, ε = 1,1 %, P = 0,9", {}, V::Wrong},
    {"NoConfidence", "m = (211,7 ± 2,3) г, ε = 1,1 %", {}, V::Wrong},
    {"NoRelativeError", "m = (211,7 ± 2,3) г, P = 0,95", {}, V::Wrong},
    {"NoError", "m = 211,7 г", {}, V::NotANumber},
    {"ByOwnWrongFigures",
     "m = (211,7 ± 2,7) г, ε = 1,3 %, P = 0,95",
     {{S::TotalErrorLength, "0,400"}, {S::RelativeError, "1,29"}, {S::MassError, "2,73"}},
     V::Right,
     P::None,
     true},
    {"ByOwnErrorWhenThreeSlipsGiveIt",
     "m = (211,7 ± 2,2) г, ε = 1,0 %, P = 0,95",
     {{S::MassError, "2,18"}, {S::RelativeError, "1,03"}},
     V::Right,
     P::None,
     true},
};

INSTANTIATE_TEST_SUITE_P(Report, ResultLineJudgements, testing::ValuesIn(kLineCases),
                         [](const testing::TestParamInfo<LineCase>& test) {
                             // The same rule on names applies here: no repeats within the table,
                             // ASCII letters and digits only.
                             return std::string(test.param.name);
                         });

// Under another method the same figures judge otherwise: the linear sum is
// then right and quadrature is not, and P is the method's.
TEST(StepJudgements, UnderTheMethodChosen) {
    ReportMethod linear;
    linear.combination = Combination::LinearSum;
    ReportMethod likely;
    likely.confidence = Confidence::P99;
    // The method is a reference to one of the two locals above, which outlive the loop.
    struct Case {
        ReportStep step;
        const char* typed;
        const ReportMethod& method;
        StepVerdict verdict;
        ProcessingSlip slip;
    };
    // Under the linear sum 0,328 is Wrong but carries no slip, whereas 0,312 is recognised as the
    // random error standing alone. Under P = 0,99 the coefficient is 4,60, so 4,60 · 0,1122 =
    // 0,516 is right and 0,312, made with 2,78, is not.
    for (const Case& c : {
             Case{S::TotalErrorLength, "0,412", linear, V::Right, P::None},
             Case{S::RelativeError, "1,60", linear, V::Right, P::None},
             Case{S::TotalErrorLength, "0,328", linear, V::Wrong, P::None},
             Case{S::TotalErrorLength, "0,312", linear, V::Wrong, P::InstrumentErrorLeftOut},
             Case{S::RandomErrorLength, "0,516", likely, V::Right, P::None},
             Case{S::RandomErrorLength, "0,312", likely, V::Wrong, P::None},
         }) {
        const StepJudgement judgement =
            JudgeStep(c.step, {{c.step, c.typed}}, Petrov(), c.method, ",");
        EXPECT_EQ(judgement.verdict, c.verdict) << c.typed << " " << judgement.note;
        EXPECT_EQ(judgement.slip, c.slip) << c.typed << " " << judgement.note;
    }
    // Δm is 3,63 at this confidence and starts with 3, so one figure is kept: 212 ± 4. The two
    // lines differ only in P, which shows that a wrong P alone makes the line Wrong.
    EXPECT_EQ(
        JudgeResultLine("m = (212 ± 4) г, ε = 1,7 %, P = 0,99", {}, Petrov(), likely, ",").verdict,
        V::Right);
    EXPECT_EQ(
        JudgeResultLine("m = (212 ± 4) г, ε = 1,7 %, P = 0,95", {}, Petrov(), likely, ",").verdict,
        V::Wrong);
}

// For many names, the sheet's own figures typed as the sheet shows them
// are right at every step and in the result line, judged from the key and
// not by follow-through; a figure two units off in its last digit is never
// right.
TEST(StepJudgements, TheSheetsOwnFiguresAreRightForManyNames) {
    for (int student = 1; student <= 40; ++student) {
        // A new generator for each name keeps a name's readings independent of how many names came
        // before it, so a failure can be repeated from the name alone.
        RandomGenerator generator(kProgramSeed);
        const std::string name = "Студент " + std::to_string(student * 37);
        const Readings readings = ReadingsOfName(name, generator);
        const ReportSheet sheet = ProcessReadings(readings, ReportMethod{});
        // Stops before the figures are dereferenced; readings that give no relative error would
        // have no result line.
        ASSERT_TRUE(sheet.result) << name;
        TypedSteps typed;
        // The whole sheet is typed before anything is judged, so each step below is judged with
        // all the others present and follow-through has every chance to step in.
        for (const ReportStep step : kAllReportSteps) {
            typed[step] = ShownText(*sheet.shown[static_cast<std::size_t>(step)], ",");
        }
        for (const ReportStep step : kAllReportSteps) {
            const StepJudgement judgement = JudgeStep(step, typed, readings, ReportMethod{}, ",");
            EXPECT_EQ(judgement.verdict, StepVerdict::Right)
                << name << " " << StepSymbol(step) << " " << typed[step] << " " << judgement.note;
            // A figure that matches the key must be accepted on that ground, even though the
            // student's other figures would support it too.
            EXPECT_FALSE(judgement.byOwnValues) << name << " " << StepSymbol(step);

            ShownValue off = *sheet.shown[static_cast<std::size_t>(step)];
            // The units count the last decimal shown, so 0,312 becomes 0,314. One unit would be
            // too little here, because going on from rounded figures can itself shift the last
            // digit: 1,07 % of 211,71 is 2,27 where the sheet shows 2,26.
            off.units = off.units + BigInteger(2);
            // Changed in a copy, so that the next step is again judged among right figures only.
            TypedSteps wrong = typed;
            wrong[step] = ShownText(off, ",");
            EXPECT_NE(JudgeStep(step, wrong, readings, ReportMethod{}, ",").verdict,
                      StepVerdict::Right)
                << name << " " << StepSymbol(step) << " " << wrong[step];
        }
        // The line is written by the same function that the sheet uses, so the judge has to accept
        // each form that function can produce for these names.
        const std::string line = ResultLineText(*sheet.result, ",");
        const StepJudgement judgement = JudgeResultLine(line, typed, readings, ReportMethod{}, ",");
        EXPECT_EQ(judgement.verdict, StepVerdict::Right) << name << " " << line << judgement.note;
    }
}

} // namespace
