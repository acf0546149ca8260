/*
 * Tests how typed readings of a caliper and a micrometer are judged: right, not a number, wrong
 * precision, or wrong with the slip that explains it. Tables of cases feed two parameterised
 * tests, one passing the answer to JudgeAnswer and the other the closed instrument's reading to
 * JudgeZeroReading, and both compare verdict and slip. Plain tests then check the value
 * ExpectedAnswer works out and the Russian wording that JudgementText and SlipName give a
 * judgement. The tasks and judgements are constants shared between the tables, so changing one
 * task's digits can turn a case's typed text into a different slip.
 */
#include "AnswerJudgement.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace {

// The last digit 4 keeps the vernier slips apart: its neighbours give 31,3 and 31,5, and counting
// from the far end gives 10 − 4 = 6, so 31,6. With a 5 the far-end count would give the right
// answer again.
constexpr ReadingTask kLength{Instrument::Caliper, {314, 1}, std::nullopt};          // 31,4
// A reading exactly on a millimetre: the precision cases need its two zeros written out, and one
// division less carries over into the millimetre before, 30,99.
constexpr ReadingTask kDiameter{Instrument::Micrometer, {3100, 2}, std::nullopt};    // 31,00
// Past the half-millimetre line and between numbered thimble lines, so that each slip gives its
// own number: 7,27 without the half, 7,73 as 25 − 2, 7,83 as 30 + 3.
constexpr ReadingTask kHalfDiameter{Instrument::Micrometer, {777, 2}, std::nullopt}; // 7,5 + 0,27
// Below one millimetre, for the zero before the decimal mark: "0,07" is right, while ",07" is not
// taken as a number.
constexpr ReadingTask kSmallDiameter{Instrument::Micrometer, {7, 2}, std::nullopt};  // 0,07

// Only the verdict is given here and in the next three, so the slip keeps its default. The tests
// compare the slip as well, so these cases also fail if a judgement that isn't Wrong names some
// other slip.
constexpr AnswerJudgement kRight{AnswerVerdict::Right};
// For text that doesn't read as one plain number with an optional unit. A negative or enormous
// number still reads as one, and is expected to be Wrong instead.
constexpr AnswerJudgement kNotANumber{AnswerVerdict::NotANumber};
// Precision is judged ahead of the value: "7,8" for 7,77 gets this verdict and not Wrong, though
// the number differs too.
constexpr AnswerJudgement kTooFew{AnswerVerdict::TooFewDecimals};
// Counts the decimals as typed, not the value: "31,40" equals 31,4 and still gets this verdict, as
// does "3,14", whose value is far off.
constexpr AnswerJudgement kTooMany{AnswerVerdict::TooManyDecimals};

// Without an argument it stands for a number of the right precision that matches no known slip,
// such as 31,8 typed for 31,4.
constexpr AnswerJudgement Wrong(ReadingSlip slip = ReadingSlip::None) {
    return {AnswerVerdict::Wrong, slip};
}

// One row of a table for JudgeAnswer: what was typed, for which task, and the whole judgement
// expected.
struct AnswerCase {
    // Becomes the last part of the test's name, so GoogleTest needs it to be letters, digits or
    // underscores, and different from the others in the same INSTANTIATE_TEST_SUITE_P.
    const char* name;
    // Views a string literal, which lives as long as the program; a view of a temporary string
    // would dangle by the time the test runs.
    std::string_view typed; // UTF-8
    ReadingTask task;
    AnswerJudgement judgement;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AnswerCase. Without it a failing case would be printed as the struct's raw bytes.
void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << c.name;
}

// Holds nothing of its own and only hands out the AnswerCase. The Writing, Precision, Slips and
// ZeroError tables for answers all run through it, so a change to its test touches each of them.
class Answers : public testing::TestWithParam<AnswerCase> {};

} // namespace

TEST_P(Answers, AreJudgedWithTheirLikelySlip) {
    const AnswerCase& c = GetParam();
    const AnswerJudgement judged = JudgeAnswer(c.typed, c.task);
    // EXPECT rather than ASSERT, so a case wrong in both verdict and slip reports both; the typed
    // text is added because the name alone doesn't show it.
    EXPECT_EQ(judged.verdict, c.judgement.verdict) << c.typed;
    EXPECT_EQ(judged.slip, c.judgement.slip) << c.typed;
}

// How an answer may be written.
INSTANTIATE_TEST_SUITE_P(
    Writing, Answers,
    testing::Values(AnswerCase{"Comma", "31,4", kLength, kRight},
                    AnswerCase{"FullStop", "31.4", kLength, kRight},
                    AnswerCase{"SpacesAround", "  31,4 ", kLength, kRight},
                    AnswerCase{"WithTheUnit", "31,4 мм", kLength, kRight},
                    AnswerCase{"WithTheUnitClose", "31.4мм", kLength, kRight},
                    AnswerCase{"UnitInCapitals", "31,4 ММ", kLength, kRight},
                    AnswerCase{"UnitCapitalFirst", " 31,4 Мм", kLength, kRight},
                    AnswerCase{"LatinUnit", "31,4 mm", kLength, kRight},
                    AnswerCase{"LatinUnitInCapitals", "31.4MM", kLength, kRight},
                    AnswerCase{"UnitOfTwoScripts", "31,4 мm", kLength, kNotANumber},
                    AnswerCase{"SpaceAfterTheUnit", "31,4 мм ", kLength, kRight},
                    // A text box's trimming takes every Unicode space and line end.
                    AnswerCase{"NoBreakSpaces", "\u00a031,4\u00a0", kLength, kRight},
                    AnswerCase{"IdeographicSpace", "\u300031,4", kLength, kRight},
                    AnswerCase{"TabAndLineFeed", "\t31.4\n", kLength, kRight},
                    AnswerCase{"LineSeparator", "31,4\u2028", kLength, kRight},
                    // Invisible, but not spaces.
                    AnswerCase{"ZeroWidthSpace", "31,4\u200b", kLength, kNotANumber},
                    AnswerCase{"ByteOrderMark", "31,4\ufeff", kLength, kNotANumber},
                    AnswerCase{"LeadingZero", "031,4", kLength, kRight},
                    AnswerCase{"Empty", "", kLength, kNotANumber},
                    AnswerCase{"OnlySpaces", "   ", kLength, kNotANumber},
                    AnswerCase{"TwoMarks", "31,4,0", kLength, kNotANumber},
                    AnswerCase{"CommaAndFullStop", "31,4.0", kLength, kNotANumber},
                    AnswerCase{"NothingAfterTheMark", "31,", kLength, kNotANumber},
                    AnswerCase{"NothingBeforeTheMark", ",07", kSmallDiameter, kNotANumber},
                    AnswerCase{"SpaceInside", "31 ,4", kLength, kNotANumber},
                    AnswerCase{"OtherUnit", "31,4 см", kLength, kNotANumber},
                    AnswerCase{"Letters", "тридцать один", kLength, kNotANumber},
                    AnswerCase{"Negative", "-31,4", kLength, Wrong()},
                    AnswerCase{"MoreDigitsThanAnyReading", "100000000000000000000000031,4", kLength,
                               Wrong()},
                    AnswerCase{"Hundredths", "0,07", kSmallDiameter, kRight}),
    [](const testing::TestParamInfo<AnswerCase>& test) { return std::string(test.param.name); });

// The instrument's precision: a caliper gives tenths, a micrometer
// hundredths, and a reading is written with exactly those.
INSTANTIATE_TEST_SUITE_P(
    Precision, Answers,
    testing::Values(AnswerCase{"MicrometerWhole", "31", kDiameter, kTooFew},
                    AnswerCase{"MicrometerTenths", "31,0", kDiameter, kTooFew},
                    AnswerCase{"MicrometerHundredths", "31,00", kDiameter, kRight},
                    AnswerCase{"MicrometerThousandths", "31,000", kDiameter, kTooMany},
                    AnswerCase{"MicrometerTenthsOfAnotherValue", "7,8", kHalfDiameter, kTooFew},
                    AnswerCase{"CaliperWhole", "31", kLength, kTooFew},
                    AnswerCase{"CaliperTrailingZero", "31,40", kLength, kTooMany},
                    AnswerCase{"CaliperExtraDigit", "31,43", kLength, kTooMany}),
    [](const testing::TestParamInfo<AnswerCase>& test) { return std::string(test.param.name); });

// The slips a student makes reading each scale, named instead of the answer.
INSTANTIATE_TEST_SUITE_P(
    Slips, Answers,
    testing::Values(
        AnswerCase{"CaliperMillimetres", "30,4", kLength, Wrong(ReadingSlip::WholeMillimetres)},
        AnswerCase{"CaliperMillimetresFar", "41,4", kLength, Wrong(ReadingSlip::WholeMillimetres)},
        AnswerCase{"VernierLineAbove", "31,5", kLength,
                   Wrong(ReadingSlip::NeighbouringVernierLine)},
        AnswerCase{"VernierLineBelow", "31,3", kLength,
                   Wrong(ReadingSlip::NeighbouringVernierLine)},
        AnswerCase{"VernierLineAcrossAMillimetre", "32,0",
                   ReadingTask{Instrument::Caliper, {319, 1}, std::nullopt},
                   Wrong(ReadingSlip::NeighbouringVernierLine)},
        AnswerCase{"VernierFromItsFarEnd", "31,6", kLength, Wrong(ReadingSlip::VernierFromFarEnd)},
        AnswerCase{"VernierUnrelated", "31,8", kLength, Wrong()},
        AnswerCase{"DecimalMarkMisplaced", "3,14", kLength, kTooMany},
        AnswerCase{"HalfMissed", "7,27", kHalfDiameter, Wrong(ReadingSlip::HalfMillimetreMissed)},
        AnswerCase{"HalfAdded", "31,50", kDiameter, Wrong(ReadingSlip::HalfMillimetreAdded)},
        // 31,5 + 0,27 with the half-millimetre line taken for the 32nd millimetre.
        AnswerCase{"HalfTakenForMillimetre", "32,27",
                   ReadingTask{Instrument::Micrometer, {3177, 2}, std::nullopt},
                   Wrong(ReadingSlip::HalfTakenForMillimetre)},
        AnswerCase{"ThimbleDivisionAbove", "7,78", kHalfDiameter,
                   Wrong(ReadingSlip::NeighbouringThimbleDivision)},
        AnswerCase{"ThimbleDivisionBelow", "30,99", kDiameter,
                   Wrong(ReadingSlip::NeighbouringThimbleDivision)},
        // 27 counted the wrong way from 25 or from 30.
        AnswerCase{"ThimbleBackwardsFromBelow", "7,73", kHalfDiameter,
                   Wrong(ReadingSlip::ThimbleCountedBackwards)},
        AnswerCase{"ThimbleBackwardsFromAbove", "7,83", kHalfDiameter,
                   Wrong(ReadingSlip::ThimbleCountedBackwards)},
        AnswerCase{"MicrometerMillimetres", "8,77", kHalfDiameter,
                   Wrong(ReadingSlip::WholeMillimetres)},
        AnswerCase{"MicrometerUnrelated", "7,90", kHalfDiameter, Wrong()}),
    [](const testing::TestParamInfo<AnswerCase>& test) { return std::string(test.param.name); });

namespace {

// A caliper showing 12,3 after its closed jaws showed -0,2, so the length is
// 12,5; a micrometer showing 7,77 after its closed anvils showed +0,03: 7,74.
constexpr ReadingTask kCaliperBelowZero{Instrument::Caliper, {123, 1}, Decimal{-2, 1}};
// 777 − 3 = 774. Adding the zero reading instead gives 7,80, named ZeroErrorAddedInstead because
// this zero reading is positive. The same arithmetic with a negative one, 12,3 + (−0,2) = 12,1, is
// named ZeroReadingSign: there the minus was lost.
constexpr ReadingTask kMicrometerAboveZero{Instrument::Micrometer, {777, 2}, Decimal{3, 2}};

} // namespace

// The answer corrects the reading for the closed instrument's zero error.
INSTANTIATE_TEST_SUITE_P(
    ZeroError, Answers,
    testing::Values(AnswerCase{"CaliperCorrected", "12,5", kCaliperBelowZero, kRight},
                    AnswerCase{"CaliperUncorrected", "12,3", kCaliperBelowZero,
                               Wrong(ReadingSlip::ZeroErrorIgnored)},
                    // 12,3 − 0,2: subtracted, but the zero reading's minus lost.
                    AnswerCase{"CaliperZeroSignLost", "12,1", kCaliperBelowZero,
                               Wrong(ReadingSlip::ZeroReadingSign)},
                    // Corrected, but with the neighbouring vernier line read.
                    AnswerCase{"CaliperCorrectedMisread", "12,6", kCaliperBelowZero,
                               Wrong(ReadingSlip::NeighbouringVernierLine)},
                    AnswerCase{"MicrometerCorrected", "7,74", kMicrometerAboveZero, kRight},
                    AnswerCase{"MicrometerUncorrected", "7,77", kMicrometerAboveZero,
                               Wrong(ReadingSlip::ZeroErrorIgnored)},
                    AnswerCase{"MicrometerWrongSign", "7,80", kMicrometerAboveZero,
                               Wrong(ReadingSlip::ZeroErrorAddedInstead)},
                    AnswerCase{"MicrometerCorrectedHalfMissed", "7,24", kMicrometerAboveZero,
                               Wrong(ReadingSlip::HalfMillimetreMissed)},
                    AnswerCase{"MicrometerZeroSignLost", "7,75",
                               ReadingTask{Instrument::Micrometer, {777, 2}, Decimal{-2, 2}},
                               Wrong(ReadingSlip::ZeroReadingSign)}),
    [](const testing::TestParamInfo<AnswerCase>& test) { return std::string(test.param.name); });

namespace {

// Has the fields of AnswerCase but is a type of its own, so its rows can't be put by mistake into
// a table that is judged by JudgeAnswer.
struct ZeroCase {
    const char* name;
    // The zero reading as typed, not the length. Its minus may be a hyphen or the true minus sign
    // U+2212, and the cases use both.
    std::string_view typed;
    ReadingTask task;
    AnswerJudgement judgement;
};

void PrintTo(const ZeroCase& c, std::ostream* os) {
    *os << c.name;
}

// A fixture is tied to one parameter type, so zero readings need their own beside Answers.
class ZeroReadings : public testing::TestWithParam<ZeroCase> {};

// Takes the zero reading in tenths, with its sign: −2 is −0,2 mm. Its complement on the
// ten-division vernier is 10 − 2 = 8, so 0,8 and −0,8 are both expected to be named as that slip;
// for +3 it is −0,7.
constexpr ReadingTask CaliperZeroTask(std::int64_t tenths) {
    // The instrument's own reading stays 31,4 throughout, so only the zero reading varies from
    // case to case.
    return {Instrument::Caliper, {314, 1}, Decimal{tenths, 1}};
}
// In hundredths, again signed. The complement is taken to half a millimetre, not to a whole one:
// −0,02 read from the wrong side gives 0,50 − 0,02 = 0,48.
constexpr ReadingTask MicrometerZeroTask(std::int64_t hundredths) {
    return {Instrument::Micrometer, {777, 2}, Decimal{hundredths, 2}};
}

} // namespace

// The expected slip depends on the task as much as on the text: "-0,3" is a neighbouring vernier
// line when the zero reading is −0,2, but a wrong sign when it is +0,3.
TEST_P(ZeroReadings, AreJudgedAsAStepOfTheirOwn) {
    const ZeroCase& c = GetParam();
    const AnswerJudgement judged = JudgeZeroReading(c.typed, c.task);
    EXPECT_EQ(judged.verdict, c.judgement.verdict) << c.typed;
    EXPECT_EQ(judged.slip, c.judgement.slip) << c.typed;
}

// The closed instrument's reading: its sign, the complement a line read
// from the scale's zero gives, and the scales' own slips.
INSTANTIATE_TEST_SUITE_P(
    ZeroError, ZeroReadings,
    testing::Values(ZeroCase{"CaliperBelow", "−0,2", CaliperZeroTask(-2), kRight},
                    ZeroCase{"CaliperBelowHyphen", "-0.2 мм", CaliperZeroTask(-2), kRight},
                    ZeroCase{"CaliperAbove", "0,3", CaliperZeroTask(3), kRight},
                    ZeroCase{"CaliperComplement", "0,8", CaliperZeroTask(-2),
                             Wrong(ReadingSlip::ZeroReadAsComplement)},
                    ZeroCase{"CaliperComplementBelowZero", "−0,8", CaliperZeroTask(-2),
                             Wrong(ReadingSlip::ZeroReadAsComplement)},
                    ZeroCase{"CaliperComplementAbove", "-0,7", CaliperZeroTask(3),
                             Wrong(ReadingSlip::ZeroReadAsComplement)},
                    ZeroCase{"CaliperSign", "0,2", CaliperZeroTask(-2),
                             Wrong(ReadingSlip::ZeroReadingSign)},
                    ZeroCase{"CaliperSignAbove", "-0,3", CaliperZeroTask(3),
                             Wrong(ReadingSlip::ZeroReadingSign)},
                    ZeroCase{"CaliperNeighbour", "-0,3", CaliperZeroTask(-2),
                             Wrong(ReadingSlip::NeighbouringVernierLine)},
                    ZeroCase{"CaliperPrecision", "-0,20", CaliperZeroTask(-2), kTooMany},
                    ZeroCase{"MicrometerBelow", "−0,02", MicrometerZeroTask(-2), kRight},
                    ZeroCase{"MicrometerComplement", "0,48", MicrometerZeroTask(-2),
                             Wrong(ReadingSlip::ZeroReadAsComplement)},
                    ZeroCase{"MicrometerComplementBelowZero", "-0,48", MicrometerZeroTask(-2),
                             Wrong(ReadingSlip::ZeroReadAsComplement)},
                    ZeroCase{"MicrometerSign", "0,02", MicrometerZeroTask(-2),
                             Wrong(ReadingSlip::ZeroReadingSign)},
                    ZeroCase{"MicrometerNeighbour", "0,04", MicrometerZeroTask(3),
                             Wrong(ReadingSlip::NeighbouringThimbleDivision)},
                    ZeroCase{"MicrometerPrecision", "-0,2", MicrometerZeroTask(-2), kTooFew},
                    ZeroCase{"Nothing", "", MicrometerZeroTask(-2), kNotANumber}),
    [](const testing::TestParamInfo<ZeroCase>& test) { return std::string(test.param.name); });

// The zero reading is subtracted with its sign, so a negative one makes the answer larger. When
// the two have different decimals the result takes the finer: 31 − (−0,01) is 3100 + 1 = 3101
// hundredths.
TEST(ZeroError, IsTakenAwayFromTheReading) {
    // 123 − (−2) = 125 tenths. The parentheses round the Decimal are needed, since the
    // preprocessor would take the comma inside its braces as one between macro arguments.
    EXPECT_EQ(ExpectedAnswer(kCaliperBelowZero), (Decimal{125, 1}));
    EXPECT_EQ(ExpectedAnswer(kMicrometerAboveZero), (Decimal{774, 2}));
    // A task with no zero reading expects the instrument's reading unchanged.
    EXPECT_EQ(ExpectedAnswer(kLength), (Decimal{314, 1}));
    // The grid's diameters may come with fewer decimals than the micrometer's.
    EXPECT_EQ(ExpectedAnswer({Instrument::Micrometer, {31, 0}, Decimal{-1, 2}}),
              (Decimal{3101, 2}));
}

// JudgementText receives the judgement, the instrument and the separator but not the task, so it
// has no means of giving the answer away. The texts are compared whole, so any rewording has to be
// made here too.
TEST(JudgementTexts, NameTheSlipNotTheAnswer) {
    const struct {
        AnswerJudgement judgement;
        // Selects the wording as well as the scale division: ZeroReadAsComplement speaks of the
        // vernier for a caliper and of the thimble for a micrometer, and the precision texts quote
        // 0,1 or 0,01 mm.
        Instrument instrument;
        // The decimal mark for numbers inside the text, whatever mark the student typed: the half
        // millimetre is written "0.5" with a full stop here and "0,5" with a comma.
        const char* separator;
        std::string text;
    } cases[] = {
        {kRight, Instrument::Caliper, ",", "✓ Верно"},
        {kTooFew, Instrument::Micrometer, ",", "✗ Запишите с точностью до цены деления: 0,01 мм"},
        {kTooMany, Instrument::Caliper, ".",
         "✗ Лишняя значащая цифра: цена деления прибора 0.1 мм"},
        {kNotANumber, Instrument::Micrometer, ",",
         "✗ Введите отсчёт числом в миллиметрах, например 7,77"},
        {Wrong(ReadingSlip::WholeMillimetres), Instrument::Caliper, ",",
         "✗ Неверно: целые миллиметры — по последнему штриху основной шкалы перед нулём "
         "нониуса"},
        {Wrong(ReadingSlip::HalfMillimetreMissed), Instrument::Micrometer, ".",
         "✗ Неверно: после последнего миллиметра открыт полумиллиметровый штрих: прибавьте "
         "0.5 мм"},
        {Wrong(ReadingSlip::HalfTakenForMillimetre), Instrument::Micrometer, ",",
         "✗ Неверно: последний открытый штрих стебля — полумиллиметровый, а не миллиметровый: "
         "вышло на 0,5 мм больше"},
        {Wrong(ReadingSlip::ZeroErrorIgnored), Instrument::Caliper, ",",
         "✗ Неверно: учтите нулевой отсчёт: h = h′ − h₀"},
        {Wrong(ReadingSlip::ZeroReadAsComplement), Instrument::Caliper, ".",
         "✗ Неверно: нуль нониуса левее нуля шкалы: h₀ = −(10 − n) · 0.1 мм, правее: h₀ = n · 0.1 "
         "мм (n — совпавший штрих)"},
        {Wrong(ReadingSlip::ZeroReadAsComplement), Instrument::Micrometer, ",",
         "✗ Неверно: нулевой отсчёт — деления от нуля барабана до продольной линии: выше линии — "
         "минус, ниже — плюс"},
        {Wrong(ReadingSlip::ZeroReadingSign), Instrument::Micrometer, ",",
         "✗ Неверно: знак нулевого отсчёта: нуль барабана выше продольной линии — отсчёт "
         "отрицательный; d = d′ − d₀"},
        {Wrong(ReadingSlip::ZeroReadingSign), Instrument::Caliper, ",",
         "✗ Неверно: знак нулевого отсчёта: нуль нониуса левее нуля шкалы — отсчёт отрицательный; "
         "h = h′ − h₀"},
    };
    // The rows have no names; a failure is told apart by the two texts EXPECT_EQ prints, and the
    // remaining rows still run.
    for (const auto& c : cases) {
        EXPECT_EQ(JudgementText(c.judgement, c.instrument, c.separator), c.text);
    }
}

// These are short labels rather than advice. SlipName takes no instrument, so one label has to
// suit both caliper and micrometer, unlike the longer texts above.
TEST(SlipNames, NameTheZeroReadingInTheCoursesTerms) {
    EXPECT_EQ(SlipName(ReadingSlip::ZeroErrorIgnored), "нулевой отсчёт не учтён");
    EXPECT_EQ(SlipName(ReadingSlip::ZeroReadingSign), "знак нулевого отсчёта");
    EXPECT_EQ(SlipName(ReadingSlip::ZeroReadAsComplement), "нулевой отсчёт как дополнение");
    EXPECT_EQ(SlipName(ReadingSlip::HalfTakenForMillimetre),
              "полумиллиметровый штрих за миллиметровый");
    // None still has a label, "other", for a wrong answer that fits no known slip.
    EXPECT_EQ(SlipName(ReadingSlip::None), "другое");
}
