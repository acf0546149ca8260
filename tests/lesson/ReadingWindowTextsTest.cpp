/*
 * Compares the window's titles, readings, answers and drawing names with their exact Russian
 * wording, including the padding to the instrument's decimals and the separator passed in.
 */
#include "ReadingWindowTexts.h"

#include "ReadingPrecision.h"

#include <gtest/gtest.h>
#include <string>

// The number of decimals follows the instrument, not the value given: {3100, 2} and {31, 0} both
// become 31,00 on a micrometer.
TEST(ReadingWindowTexts, WriteReadingsToTheInstrumentsPrecision) {
    const struct {
        Instrument instrument;
        Decimal reading;
        const char* separator;
        std::string text;
    } cases[] = {
        {Instrument::Micrometer, {3100, 2}, ",", "Отсчёт: 31,00 мм"},
        {Instrument::Micrometer, {31, 0}, ",", "Отсчёт: 31,00 мм"},
        {Instrument::Micrometer, {7, 2}, ".", "Отсчёт: 0.07 мм"},
        {Instrument::Caliper, {314, 1}, ",", "Отсчёт: 31,4 мм"},
        {Instrument::Caliper, {310, 1}, ",", "Отсчёт: 31,0 мм"},
        {Instrument::Caliper, {0, 1}, ",", "Отсчёт: 0,0 мм"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadingValueText(c.instrument, c.reading, c.separator), c.text);
}

TEST(ReadingWindowTexts, WriteZeroErrorsWithAMinusSign) {
    // The expected sign is the typographic minus, not the keyboard hyphen, and a value of 2
    // hundredths is padded to 0,02.
    EXPECT_EQ(InstrumentReadingText(Instrument::Micrometer, {-2, 2}, ","), "−0,02");
    EXPECT_EQ(InstrumentReadingText(Instrument::Caliper, {-12, 1}, "."), "−1.2");
    EXPECT_EQ(AnswerText(Instrument::Micrometer, {779, 2}, ","), "Ответ: 7,79 мм");
}

TEST(ReadingWindowTexts, NameTheInstrumentAndTheTask) {
    EXPECT_EQ(ReadingWindowTitle(Instrument::Caliper, 1), "Штангенциркуль — длина, измерение 1");
    EXPECT_EQ(PracticeWindowTitle(Instrument::Micrometer, 3), "Тренировка — микрометр, задание 3");
    EXPECT_EQ(ReadingDrawingName(Instrument::Micrometer, {3100, 2}, ",", false),
              "Микрометр: 31,00 мм");
    // With the last argument true, the name must say the reading is hidden and leave out the 31,4
    // passed in.
    EXPECT_EQ(ReadingDrawingName(Instrument::Caliper, {314, 1}, ",", true),
              "Штангенциркуль: отсчёт скрыт");
    EXPECT_EQ(InstrumentPrecisionText(Instrument::Micrometer, ","), "0,01 мм");
}
