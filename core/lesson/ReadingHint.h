#pragma once

#include "InstrumentScales.h"
#include "ReadingTask.h"

#include <string>
#include <string_view>

// How a reading is read: a line for each scale, naming it, then the sum
// with the grid's symbols and the instrument's decimals (UTF-8):
//   Основная шкала: последний штрих перед нулём нониуса или против него — 31 мм.
//   Нониус: со штрихом основной шкалы совпадает его штрих 4 — это 0,4 мм.
//   h = 31 + 0,4 = 31,4 мм
// On the micrometer, the sleeve (стебель) with its half-millimetre lines,
// then the thimble (барабан):
//   d = 31,5 + 0,27 = 31,77 мм
// In a zero-error task the measurement as read is d′ (h′), the closed
// instrument's reading d₀ (h₀), and the answer d = d′ − d₀:
//   d′ = 31,5 + 0,27 = 31,77 мм
//   Нулевой отсчёт: d₀ = −0,02 мм.
//   d = d′ − d₀ = 31,77 − (−0,02) = 31,79 мм
// Empty when no instrument holds the reading, which leaves nothing to hint at.
std::string ReadingHintText(const ReadingTask& task, std::string_view decimalSeparator);

// How the closed instrument of a zero-error task is read, in words, then its
// reading (a zero error of less than half a millimetre):
//   Губки сомкнуты: нуль нониуса левее нуля основной шкалы; с ней совпал
//   8-й штрих нониуса → −(10 − 8) · 0,1 = −0,2 мм.
//   h₀ = −0,2 мм
//   Винт доведён до упора: нуль барабана выше продольной линии на 2 деления
//   → −0,02 мм.
//   d₀ = −0,02 мм
// Empty for a task without a zero error.
std::string ZeroReadingHintText(const ReadingTask& task, std::string_view decimalSeparator);

// The sums alone: "h = 31 + 0,4 = 31,4 мм", "d = 7,5 + 0,27 = 7,77 мм".
std::string CaliperHintSum(const CaliperScales& scales, std::string_view decimalSeparator);
std::string MicrometerHintSum(const MicrometerScales& scales, std::string_view decimalSeparator);
