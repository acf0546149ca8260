/*
 * Checks the worked explanations that ReadingHintText and ZeroReadingHintText write for a caliper
 * or micrometer reading. A parameterised suite compares only the closing sum, so its table can
 * cover many values without repeating the prose. Plain tests then compare whole texts: the wording
 * scale by scale, the closed instrument's zero reading, and the empty string for readings out of
 * range. The expected strings are spelt out in full, so a change of wording has to be made here
 * too.
 */
#include "ReadingHint.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// A task lists the instrument, the reading as units and decimals, and an optional zero reading:
// {314, 1} is 31.4, and empty braces at the end mean no zero error.
struct SumCase {
    const char* name;
    ReadingTask task;
    const char* separator;
    std::string sum; // the hint's last line
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SumCase; without it a failure would print the parameter as raw bytes.
void PrintTo(const SumCase& c, std::ostream* os) {
    *os << c.name;
}

class HintSums : public testing::TestWithParam<SumCase> {};

std::string LastLine(const std::string& text) {
    // With no line break rfind gives npos, and npos + 1 wraps to 0, so a one-line or empty text
    // comes back whole.
    return text.substr(text.rfind('\n') + 1);
}

constexpr Instrument kCaliper = Instrument::Caliper;
constexpr Instrument kMicrometer = Instrument::Micrometer;

} // namespace

TEST_P(HintSums, AddTheScalesWithTheGridsSymbolsAtTheInstrumentsPrecision) {
    const SumCase& c = GetParam();
    EXPECT_EQ(LastLine(ReadingHintText(c.task, c.separator)), c.sum);
}

// A caliper sum splits at the whole millimetre, a micrometer sum at the last half millimetre: 777
// hundredths give 7,5 + 0,27, while 1240 leave 40, below 50, and give 12 + 0,40. A zero reading is
// subtracted: 777 − (−2) = 779, so 7,79. The lambda turns case names into test names, so they must
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    ReadingHint, HintSums,
    testing::Values(
        SumCase{"Length", {kCaliper, {314, 1}, {}}, ",", "h = 31 + 0,4 = 31,4 мм"},
        SumCase{"FullStop", {kCaliper, {314, 1}, {}}, ".", "h = 31 + 0.4 = 31.4 мм"},
        SumCase{"VernierZero", {kCaliper, {310, 1}, {}}, ",", "h = 31 + 0,0 = 31,0 мм"},
        SumCase{"LengthWithoutDecimals", {kCaliper, {31, 0}, {}}, ",", "h = 31 + 0,0 = 31,0 мм"},
        SumCase{"BelowOneMillimetre", {kCaliper, {7, 1}, {}}, ",", "h = 0 + 0,7 = 0,7 мм"},
        SumCase{"LongestLength", {kCaliper, {10000, 1}, {}}, ",", "h = 1000 + 0,0 = 1000,0 мм"},
        SumCase{"DiameterWithHalf", {kMicrometer, {777, 2}, {}}, ",", "d = 7,5 + 0,27 = 7,77 мм"},
        SumCase{"WholeDiameter", {kMicrometer, {3100, 2}, {}}, ",", "d = 31 + 0,00 = 31,00 мм"},
        SumCase{"TensOfHundredths", {kMicrometer, {1240, 2}, {}}, ",", "d = 12 + 0,40 = 12,40 мм"},
        SumCase{
            "LargestDiameter", {kMicrometer, {50000, 2}, {}}, ".", "d = 500 + 0.00 = 500.00 мм"},
        SumCase{"LastDivision", {kMicrometer, {49999, 2}, {}}, ",", "d = 499,5 + 0,49 = 499,99 мм"},
        // Corrected for the closed instrument's reading, either side of zero.
        SumCase{"ZeroErrorBelow",
                {kMicrometer, {777, 2}, Decimal{-2, 2}},
                ",",
                "d = d′ − d₀ = 7,77 − (−0,02) = 7,79 мм"},
        SumCase{"ZeroErrorAbove",
                {kCaliper, {123, 1}, Decimal{3, 1}},
                ",",
                "h = h′ − h₀ = 12,3 − 0,3 = 12,0 мм"}),
    [](const testing::TestParamInfo<SumCase>& test) { return std::string(test.param.name); });

TEST(ReadingHint, NamesEachScaleInWords) {
    EXPECT_EQ(ReadingHintText({kCaliper, {314, 1}, {}}, ","),
              "Основная шкала: последний штрих перед нулём нониуса или против него — 31 мм.\n"
              "Нониус: со штрихом основной шкалы совпадает его штрих 4 — это 0,4 мм.\n"
              "h = 31 + 0,4 = 31,4 мм");
    // 77 hundredths pass the half-millimetre line, so the sleeve gives 7 + 0,5 and the thimble 77
    // − 50 = 27 divisions.
    EXPECT_EQ(ReadingHintText({kMicrometer, {777, 2}, {}}, ","),
              "Стебель: последний открытый миллиметровый штрих — 7 мм; полумиллиметровый штрих "
              "после него открыт — ещё 0,5 мм.\n"
              "Барабан: на продольной линии стебля деление 27 — это 0,27 мм.\n"
              "d = 7,5 + 0,27 = 7,77 мм");
    // Here 2 hundredths stay below 50, so the half line is covered. The zero error adds two lines,
    // and the first sum carries a prime because it is not yet corrected: 702 − (−2) = 704.
    EXPECT_EQ(ReadingHintText({kMicrometer, {702, 2}, Decimal{-2, 2}}, ","),
              "Стебель: последний открытый миллиметровый штрих — 7 мм; полумиллиметровый штрих "
              "после него закрыт барабаном.\n"
              "Барабан: на продольной линии стебля деление 2 — это 0,02 мм.\n"
              "d′ = 7 + 0,02 = 7,02 мм\n"
              "Нулевой отсчёт: d₀ = −0,02 мм.\n"
              "d = d′ − d₀ = 7,02 − (−0,02) = 7,04 мм");
}

// The closed instrument read in words: where the zero stands against the
// main scale or the datum line, and what that gives, either side of zero.
TEST(ReadingHint, ReadsTheClosedInstrumentInWords) {
    const struct {
        ReadingTask task;
        const char* separator;
        std::string hint;
    } cases[] = {
        {{kCaliper, {314, 1}, Decimal{-2, 1}},
         ",",
         "Губки сомкнуты: нуль нониуса левее нуля основной шкалы; с ней совпал 8-й штрих "
         "нониуса → −(10 − 8) · 0,1 = −0,2 мм.\nh₀ = −0,2 мм"},
        {{kCaliper, {314, 1}, Decimal{-1, 1}},
         ".",
         "Губки сомкнуты: нуль нониуса левее нуля основной шкалы; с ней совпал 9-й штрих "
         "нониуса → −(10 − 9) · 0.1 = −0.1 мм.\nh₀ = −0.1 мм"},
        {{kCaliper, {314, 1}, Decimal{3, 1}},
         ",",
         "Губки сомкнуты: нуль нониуса правее нуля основной шкалы; с ней совпал 3-й штрих "
         "нониуса → 3 · 0,1 = 0,3 мм.\nh₀ = 0,3 мм"},
        {{kMicrometer, {777, 2}, Decimal{-2, 2}},
         ",",
         "Винт доведён до упора: нуль барабана выше продольной линии на 2 деления → −0,02 "
         "мм.\nd₀ = −0,02 мм"},
        {{kMicrometer, {777, 2}, Decimal{1, 2}},
         ",",
         "Винт доведён до упора: нуль барабана ниже продольной линии на 1 деление → +0,01 "
         "мм.\nd₀ = 0,01 мм"},
        {{kMicrometer, {777, 2}, Decimal{-4, 2}},
         ".",
         "Винт доведён до упора: нуль барабана выше продольной линии на 4 деления → −0.04 "
         "мм.\nd₀ = −0.04 мм"},
        {{kCaliper, {314, 1}, {}}, ",", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZeroReadingHintText(c.task, c.separator), c.hint);
    }
}

TEST(ReadingHint, IsEmptyWhereNoInstrumentHoldsTheReading) {
    // One unit past the largest values in the sum table, where 10000 tenths and 50000 hundredths
    // still get a hint.
    EXPECT_EQ(ReadingHintText({kCaliper, {10001, 1}, {}}, ","), "");
    EXPECT_EQ(ReadingHintText({kMicrometer, {50001, 2}, {}}, ","), "");
    // Negative measurements, here −1,0 mm and −0,51 mm, get no hint either, although a zero
    // reading may be negative.
    EXPECT_EQ(ReadingHintText({kCaliper, {-10, 1}, {}}, ","), "");
    EXPECT_EQ(ReadingHintText({kMicrometer, {-51, 2}, {}}, ","), "");
}
