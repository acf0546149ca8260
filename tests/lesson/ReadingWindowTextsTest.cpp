/*
 * Fixes the wording of the reading window: values, titles, the drawing's name, practice prompts
 * and the explanation of each instrument's scales. The functions are called directly with an
 * instrument, a value and a separator, without a session. Short texts are compared whole, while
 * the long explanations are searched for the sentences that matter.
 */
#include "ReadingWindowTexts.h"

#include "ReadingPrecision.h"

#include <gtest/gtest.h>
#include <string>

TEST(ReadingWindowTexts, WriteReadingsToTheInstrumentsPrecision) {
    const struct {
        // The instrument sets the number of decimals, not the value passed in: {31, 0} on a
        // micrometer is written 31,00, and {7, 2} gets its leading zeros as 0.07.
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
    for (const auto& c : cases) {
        EXPECT_EQ(ReadingValueText(c.instrument, c.reading, c.separator), c.text);
    }
}

TEST(ReadingWindowTexts, WriteZeroErrorsWithAMinusSign) {
    // The sign expected is the true minus, U+2212, and not the keyboard's hyphen, so the two must
    // not be swapped when editing.
    EXPECT_EQ(InstrumentReadingText(Instrument::Micrometer, {-2, 2}, ","), "−0,02");
    EXPECT_EQ(InstrumentReadingText(Instrument::Caliper, {-12, 1}, "."), "−1.2");
    EXPECT_EQ(AnswerText(Instrument::Micrometer, {779, 2}, ","), "Ответ: 7,79 мм");
}

TEST(ReadingWindowTexts, NameTheInstrumentAndTheTask) {
    EXPECT_EQ(ReadingWindowTitle(Instrument::Caliper, 1), "Штангенциркуль — длина, измерение 1");
    EXPECT_EQ(PracticeWindowTitle(Instrument::Micrometer, 3), "Тренировка — микрометр, задание 3");
    // The last argument hides the reading: false names the value, true puts words in its place so
    // that the name does not give the answer away.
    EXPECT_EQ(ReadingDrawingName(Instrument::Micrometer, {3100, 2}, ",", false),
              "Микрометр: 31,00 мм");
    EXPECT_EQ(ReadingDrawingName(Instrument::Caliper, {314, 1}, ",", true),
              "Штангенциркуль: отсчёт скрыт");
    EXPECT_EQ(InstrumentPrecisionText(Instrument::Micrometer, ","), "0,01 мм");
}

TEST(ReadingWindowTexts, AskForEachStepInTheCoursesTerms) {
    // The prompt depends on whether the task has a zero error, on the step, and on whether the
    // closed instrument is in view. The last row is the measurement step with the zero shown
    // again, where the text tells how to get back.
    const struct {
        Instrument instrument;
        bool zeroError;
        PracticeStep step;
        bool zeroShown;
        std::string prompt;
    } cases[] = {
        {Instrument::Caliper, false, PracticeStep::Measurement, false,
         "Прочитайте отсчёт и запишите его с точностью до цены деления."},
        {Instrument::Caliper, true, PracticeStep::ZeroReading, true,
         "Губки сомкнуты. Запишите нулевой отсчёт h₀ с его знаком; затем будет измерение."},
        {Instrument::Micrometer, true, PracticeStep::ZeroReading, true,
         "Винт доведён до упора. Запишите нулевой отсчёт d₀ с его знаком; затем будет "
         "измерение."},
        {Instrument::Micrometer, true, PracticeStep::Measurement, false,
         "Запишите диаметр с поправкой на нулевой отсчёт: d = d′ − d₀ («Нулевой отсчёт» покажет "
         "его снова)."},
        {Instrument::Caliper, true, PracticeStep::Measurement, true,
         "Губки сомкнуты: это нулевой отсчёт. Отожмите «Нулевой отсчёт», чтобы вернуться к "
         "измерению."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PracticePrompt(c.instrument, c.zeroError, c.step, c.zeroShown), c.prompt);
    }
}

TEST(ReadingWindowTexts, ExplainWhereEachDivisionValueComesFrom) {
    const std::string caliper = InstrumentExplanationText(Instrument::Caliper, ",");
    // Searching for one sentence leaves the rest of the explanation free to change. The arithmetic
    // is part of the text: 19 : 10 = 1,9, and 2 − 1,9 = 0,1.
    EXPECT_NE(caliper.find("На нониусе 10 делений на 19 мм, каждое по 1,9 мм: цена деления "
                           "нониуса 2 − 1,9 = 0,1 мм."),
              std::string::npos)
        << caliper;
    EXPECT_NE(caliper.find("губки сомкнуты"), std::string::npos);
    // The full stop shows that the separator reaches the numbers inside the prose, as in 0.5 : 50
    // = 0.01.
    const std::string micrometer = InstrumentExplanationText(Instrument::Micrometer, ".");
    EXPECT_NE(micrometer.find("Шаг винта 0.5 мм"), std::string::npos) << micrometer;
    EXPECT_NE(micrometer.find("На барабане 50 делений: цена деления 0.5 : 50 = 0.01 мм."),
              std::string::npos)
        << micrometer;
    EXPECT_NE(micrometer.find("винт доведён до упора"), std::string::npos);
}
