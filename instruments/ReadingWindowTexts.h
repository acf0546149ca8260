#pragma once

#include "InstrumentScales.h"
#include "Readings.h"

#include <string>
#include <string_view>

// The reading window's own words, in UTF-8, the same in the desktop window
// and on the web page. Readings are written as the grid writes them.

// "Штангенциркуль — длина, измерение 1", "Микрометр — диаметр, измерение 5"
std::string ReadingWindowTitle(Instrument instrument, int measurement);

// "Отсчёт: 31,4 мм"
std::string ReadingValueText(Decimal reading, std::string_view decimalSeparator);

// The drawing's accessible name: "Штангенциркуль: 31,4 мм", or while the
// student reads it for the check, "Штангенциркуль: отсчёт скрыт".
std::string ReadingDrawingName(Instrument instrument, Decimal reading,
                               std::string_view decimalSeparator, bool readingHidden);

// What a reading cell of the lab window's grid says, as its tooltip and its
// accessible description: how to open it on its instrument.
inline constexpr std::string_view kReadingCellHelpText =
    "Двойной щелчок или Enter — показать на приборе";

// The check's verdicts.
inline constexpr std::string_view kRightAnswerText = "Верно";
inline constexpr std::string_view kWrongAnswerText = "Неверно";
