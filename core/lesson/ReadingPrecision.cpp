/*
 * Prints readings with a fixed number of decimals and builds the symbols used beside them. Values
 * are rescaled to whole units of the instrument's division before they become text, so no floating
 * point is involved.
 */
#include "ReadingPrecision.h"

#include "FixedPointText.h"

namespace {

// The sign is split off so that FixedPointText receives bare digits: −2 at two decimals is passed
// as "2", with U+2212 put in front.
std::string FixedText(std::int64_t units, int decimals, std::string_view decimalSeparator) {
    const std::string sign = units < 0 ? std::string(kMinusSign) : std::string();
    return sign +
           FixedPointText(std::to_string(units < 0 ? -units : units), decimals, decimalSeparator);
}

} // namespace

std::string InstrumentReadingText(Instrument instrument, Decimal reading,
                                  std::string_view decimalSeparator) {
    const int decimals = InstrumentDecimals(instrument);
    // On the micrometer 31 mm becomes 3100 hundredths, which keeps the trailing zeros.
    return FixedText(UnitsAt(reading, decimals), decimals, decimalSeparator);
}

std::string InstrumentPrecisionText(Instrument instrument, std::string_view decimalSeparator) {
    const int decimals = InstrumentDecimals(instrument);
    return FixedText(1, decimals, decimalSeparator) + " мм";
}

std::string SymbolText(Instrument instrument, ReadingSymbol symbol) {
    std::string text = instrument == Instrument::Caliper ? "h" : "d";
    if (symbol == ReadingSymbol::AsRead) {
        text += "′";
    } else if (symbol == ReadingSymbol::Zero) {
        text += "₀";
    }
    return text;
}

std::string ZeroCorrectionText(Instrument instrument) {
    return SymbolText(instrument) + " = " + SymbolText(instrument, ReadingSymbol::AsRead) + " " +
           std::string(kMinusSign) + " " + SymbolText(instrument, ReadingSymbol::Zero);
}
