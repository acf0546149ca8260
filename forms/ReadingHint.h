#pragma once

#include "InstrumentScales.h"

#include <QString>
#include <string_view>

// The worked sum of a reading, as the lab picture writes it, each number as
// the grid writes its readings (ReadingText with the grid's decimal
// separator):
//   caliper:    "L = 31 + 0,4 = 31,4 мм"   main-scale mark + vernier line
//   micrometer: "D = 7,5 + 0,27 = 7,77 мм" sleeve + thimble division
QString CaliperHintText(const CaliperScales& scales, std::string_view decimalSeparator);
QString MicrometerHintText(const MicrometerScales& scales, std::string_view decimalSeparator);
