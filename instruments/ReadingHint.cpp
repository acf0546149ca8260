/*
 * Writes a reading as the sum of its coarse and fine parts, working in whole units of the last
 * decimal so that no floating-point rounding reaches the text. ReadingHintText looks up the range
 * first and splits the reading into scales only when one holds it.
 */
#include "ReadingHint.h"

namespace {

std::string Sum(char letter, Decimal first, Decimal second, Decimal total,
                std::string_view decimalSeparator) {
    return std::string(1, letter) + " = " + ReadingText(first, decimalSeparator) + " + " +
           ReadingText(second, decimalSeparator) + " = " + ReadingText(total, decimalSeparator) +
           " мм";
}

} // namespace

std::string CaliperHintText(const CaliperScales& scales, std::string_view decimalSeparator) {
    const Decimal main{scales.mainMark, 0};
    const Decimal vernier{scales.vernierLine, 1};
    const Decimal length{scales.mainMark * 10 + scales.vernierLine, 1};
    return Sum('L', main, vernier, length, decimalSeparator);
}

std::string MicrometerHintText(const MicrometerScales& scales, std::string_view decimalSeparator) {
    // Counted in half millimetres: 7 whole with the half showing is 15, so the sleeve is 75 tenths
    // (7,5) and, with division 27, the diameter is 15 * 50 + 27 = 777 hundredths (7,77).
    const std::int64_t halves = scales.wholeMillimetres * 2 + (scales.halfShown ? 1 : 0);
    const Decimal sleeve{halves * 5, 1};
    const Decimal thimble{scales.thimbleDivision, 2};
    const Decimal diameter{halves * 50 + scales.thimbleDivision, 2};
    return Sum('D', sleeve, thimble, diameter, decimalSeparator);
}

std::string ReadingHintText(Instrument instrument, Decimal reading,
                            std::string_view decimalSeparator) {
    if (instrument == Instrument::Caliper)
        return CaliperRangeFor(reading)
                   ? CaliperHintText(CaliperScalesOf(reading), decimalSeparator)
                   : std::string();
    return MicrometerRangeFor(reading)
               ? MicrometerHintText(MicrometerScalesOf(reading), decimalSeparator)
               : std::string();
}
