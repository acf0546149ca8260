/*
 * Writes a reading as the sum of its two scale parts. The terms are integers with a count of
 * decimals, so the sum is exact.
 */
#include "ReadingHint.h"

#include "Readings.h"

namespace {

QString Text(Decimal value, std::string_view decimalSeparator) {
    return QString::fromStdString(ReadingText(value, decimalSeparator));
}

QString Sum(QChar letter, Decimal first, Decimal second, Decimal total,
            std::string_view decimalSeparator) {
    // One arg call fills the four places together, so substituted text is not searched for further
    // markers.
    return QStringLiteral("%1 = %2 + %3 = %4 мм")
        .arg(letter, Text(first, decimalSeparator), Text(second, decimalSeparator),
             Text(total, decimalSeparator));
}

} // namespace

QString CaliperHintText(const CaliperScales& scales, std::string_view decimalSeparator) {
    const Decimal main{scales.mainMark, 0};
    const Decimal vernier{scales.vernierLine, 1};
    const Decimal length{scales.mainMark * 10 + scales.vernierLine, 1};
    return Sum(u'L', main, vernier, length, decimalSeparator);
}

QString MicrometerHintText(const MicrometerScales& scales, std::string_view decimalSeparator) {
    // 7 mm with the half line shown is 15 halves: 75 tenths on the sleeve, and with division 27,
    // 750 + 27 = 777 hundredths.
    const std::int64_t halves = scales.wholeMillimetres * 2 + (scales.halfShown ? 1 : 0);
    const Decimal sleeve{halves * 5, 1};
    const Decimal thimble{scales.thimbleDivision, 2};
    const Decimal diameter{halves * 50 + scales.thimbleDivision, 2};
    return Sum(u'D', sleeve, thimble, diameter, decimalSeparator);
}
