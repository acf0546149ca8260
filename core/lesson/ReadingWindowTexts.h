#pragma once

#include "InstrumentScales.h"
#include "ReadingTask.h"
#include "Readings.h"

#include <string>
#include <string_view>

// The reading window's own words, in UTF-8, the same in the desktop window
// and on the web page. Readings are written to the instrument's precision.

// "Штангенциркуль — длина, измерение 1", "Микрометр — диаметр, измерение 5"
std::string ReadingWindowTitle(Instrument instrument, int measurement);

// "Тренировка — микрометр, задание 3"
std::string PracticeWindowTitle(Instrument instrument, int taskNumber);

// "Отсчёт: 31,4 мм", "Отсчёт: 31,00 мм"
std::string ReadingValueText(Instrument instrument, Decimal reading,
                             std::string_view decimalSeparator);

// The drawing's accessible name: "Штангенциркуль: 31,4 мм", or while the
// student reads it for the check, "Штангенциркуль: отсчёт скрыт".
std::string ReadingDrawingName(Instrument instrument, Decimal reading,
                               std::string_view decimalSeparator, bool readingHidden);

// What a practice task asks at its step, while the closed instrument or the
// measurement is shown.
std::string PracticePrompt(Instrument instrument, bool zeroError, PracticeStep step,
                           bool zeroShown);

// How the instrument is read and where its division value comes from, a few
// sentences for «Цена деления».
std::string InstrumentExplanationText(Instrument instrument, std::string_view decimalSeparator);

// The practice's option to deal every measuring range, not the course's
// instruments alone.
inline constexpr std::string_view kAllRangesText = "Все пределы измерений";

// The answer, when the student asks for it: "Ответ: 31,79 мм".
std::string AnswerText(Instrument instrument, Decimal answer, std::string_view decimalSeparator);
// A zero-error task's zero reading, when asked for: "Нулевой отсчёт: h₀ = −0,2 мм".
std::string ZeroAnswerText(Instrument instrument, Decimal zero, std::string_view decimalSeparator);

// What a reading cell of the lab window's grid says, as its tooltip and its
// accessible description: how to open it on its instrument.
inline constexpr std::string_view kReadingCellHelpText =
    "Двойной щелчок или Enter — показать на приборе";
