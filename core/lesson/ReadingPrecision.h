#pragma once

#include "InstrumentScales.h"
#include "Readings.h"

#include <string>
#include <string_view>

// Readings as the instrument gives them: the caliper's vernier to a tenth of
// a millimetre, the micrometer's thimble to a hundredth, trailing zeros
// included, since they tell how closely the reading was taken (31,00 mm on a
// micrometer is not 31 mm). The grid keeps the lab's own texts (ReadingText).

// `reading` with exactly the instrument's decimals: "31,4", "31,00", and a
// minus sign (U+2212) below zero: "−0,02".
std::string InstrumentReadingText(Instrument instrument, Decimal reading,
                                  std::string_view decimalSeparator);

// The instrument's division: "0,1 мм", "0,01 мм".
std::string InstrumentPrecisionText(Instrument instrument, std::string_view decimalSeparator);

inline constexpr std::string_view kMinusSign = "−";

// The grid's symbol for what the instrument measures, the length h or the
// diameter d, and in a zero-error task the reading as taken on the cylinder
// (h′) and the closed instrument's zero reading (h₀): h = h′ − h₀.
enum class ReadingSymbol { Measured, AsRead, Zero };
std::string SymbolText(Instrument instrument, ReadingSymbol symbol = ReadingSymbol::Measured);

// "h = h′ − h₀", "d = d′ − d₀"
std::string ZeroCorrectionText(Instrument instrument);
