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
// A zero-error task adds the closed instrument's reading and the correction:
//   Нуль прибора: −0,02 мм.
//   d = 31,77 − (−0,02) = 31,79 мм
// Empty when no instrument holds the reading, which leaves nothing to hint at.
std::string ReadingHintText(const ReadingTask& task, std::string_view decimalSeparator);

// The sums alone: "h = 31 + 0,4 = 31,4 мм", "d = 7,5 + 0,27 = 7,77 мм".
std::string CaliperHintSum(const CaliperScales& scales, std::string_view decimalSeparator);
std::string MicrometerHintSum(const MicrometerScales& scales, std::string_view decimalSeparator);
