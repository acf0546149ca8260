#pragma once

#include "InstrumentScales.h"
#include "Readings.h"

#include <string>
#include <string_view>

// The worked sum of a reading, as the lab picture writes it, each number as
// the grid writes its readings (ReadingText with the grid's decimal
// separator), in UTF-8:
//   caliper:    "L = 31 + 0,4 = 31,4 мм"   main-scale mark + vernier line
//   micrometer: "D = 7,5 + 0,27 = 7,77 мм" sleeve + thimble division
std::string CaliperHintText(const CaliperScales& scales, std::string_view decimalSeparator);
std::string MicrometerHintText(const MicrometerScales& scales, std::string_view decimalSeparator);

// The sum for a reading on its instrument; empty when no instrument holds
// the reading, which leaves nothing to hint at.
std::string ReadingHintText(Instrument instrument, Decimal reading,
                            std::string_view decimalSeparator);
