/*
 * Writes readings with the fixed decimals of their instrument, one for the caliper and two for the
 * micrometer, and builds the letters used in formulas. Numbers pass through FixedText, which works
 * on the digits of an integer, so no floating-point rounding can creep in.
 */
#include "ReadingPrecision.h"

int InstrumentDecimals(Instrument instrument) {
    return instrument == Instrument::Caliper ? 1 : 2;
}

namespace {

std::string FixedText(std::int64_t units, int decimals, std::string_view decimalSeparator) {
    std::string digits = std::to_string(units < 0 ? -units : units);
    const auto fraction = static_cast<std::size_t>(decimals);
    // Pads until one digit stands before the separator: 7 with two decimals becomes 007 and is
    // then cut into 0 and 07. The sign is kept apart, or the zeros would land in front of it.
    if (digits.size() <= fraction)
        digits.insert(0, fraction + 1 - digits.size(), '0');
    std::string text = units < 0 ? std::string(kMinusSign) : std::string();
    text += digits.substr(0, digits.size() - fraction);
    if (fraction > 0) {
        text += decimalSeparator;
        text += digits.substr(digits.size() - fraction);
    }
    return text;
}

} // namespace

std::string InstrumentReadingText(Instrument instrument, Decimal reading,
                                  std::string_view decimalSeparator) {
    const int decimals = InstrumentDecimals(instrument);
    // FixedText only places the separator and does not rescale, so the units must first be taken
    // at the decimals it is given.
    return FixedText(UnitsAt(reading, decimals), decimals, decimalSeparator);
}

std::string InstrumentPrecisionText(Instrument instrument, std::string_view decimalSeparator) {
    const int decimals = InstrumentDecimals(instrument);
    // One unit of the last decimal is the precision: 0,1 мм or 0,01 мм.
    return FixedText(1, decimals, decimalSeparator) + " мм";
}

std::string SymbolText(Instrument instrument, ReadingSymbol symbol) {
    std::string text = instrument == Instrument::Caliper ? "h" : "d";
    if (symbol == ReadingSymbol::AsRead)
        text += "′";
    else if (symbol == ReadingSymbol::Zero)
        text += "₀";
    return text;
}

// The same subtraction as in ExpectedAnswer, in symbols: the reading (′) less the zero (₀).
std::string ZeroCorrectionText(Instrument instrument) {
    return SymbolText(instrument) + " = " + SymbolText(instrument, ReadingSymbol::AsRead) + " " +
           std::string(kMinusSign) + " " + SymbolText(instrument, ReadingSymbol::Zero);
}
