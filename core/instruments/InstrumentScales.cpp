#include "InstrumentScales.h"

#include <limits>

int InstrumentDecimals(Instrument instrument) {
    return instrument == Instrument::Caliper ? kLengthDecimals : kDiameterDecimals;
}

std::optional<Instrument> InstrumentOfGridRow(int row) {
    if (row == 1) {
        return Instrument::Caliper;
    }
    if (row == 2) {
        return Instrument::Micrometer;
    }
    return std::nullopt;
}

std::int64_t UnitsAt(Decimal value, int decimals) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    std::int64_t units = value.units;
    for (int d = value.decimals; d < decimals; ++d) {
        if (units > kMax / 10) {
            return kMax;
        }
        if (units < kMin / 10) {
            return kMin;
        }
        units *= 10;
    }
    for (int d = decimals; d < value.decimals; ++d) {
        units /= 10;
    }
    return units;
}

namespace {

// Below zero, a mark of the main scale or of the sleeve before the reading,
// and the lines after it, as a closed instrument with a zero error shows.
std::int64_t FloorMod(std::int64_t units, std::int64_t of) {
    const std::int64_t mod = units % of;
    return mod < 0 ? mod + of : mod;
}

// A closed instrument may read a little below zero: its zero error, less
// than a millimetre on the caliper, whose main scale has no mark before 0 for
// the vernier's zero to stand past, and half a millimetre on the micrometer.
constexpr std::int64_t kZeroErrorTenths = 9;
constexpr std::int64_t kZeroErrorHundredths = 50;

} // namespace

CaliperScales CaliperScalesOf(Decimal length) {
    const std::int64_t tenths = UnitsAt(length, 1);
    const std::int64_t line = FloorMod(tenths, 10);
    return {(tenths - line) / 10, static_cast<int>(line)};
}

MicrometerScales MicrometerScalesOf(Decimal diameter) {
    const std::int64_t hundredths = UnitsAt(diameter, 2);
    const auto fraction = static_cast<int>(FloorMod(hundredths, 100));
    return {(hundredths - fraction) / 100, fraction >= 50, fraction % 50};
}

std::optional<InstrumentRange> CaliperRangeFor(Decimal length) {
    const std::int64_t tenths = UnitsAt(length, 1);
    if (tenths < -kZeroErrorTenths) {
        return std::nullopt;
    }
    for (const std::int64_t to : kCaliperRangeEnds) {
        if (tenths <= to * 10) {
            return InstrumentRange{0, to};
        }
    }
    return std::nullopt;
}

std::optional<InstrumentRange> MicrometerRangeFor(Decimal diameter) {
    const std::int64_t hundredths = UnitsAt(diameter, 2);
    if (hundredths < -kZeroErrorHundredths || hundredths > kLargestMicrometer * 100) {
        return std::nullopt;
    }
    // Each range holds its upper end: 25.00 is read on the 0-25 micrometer.
    const std::int64_t index = hundredths <= 0 ? 0 : (hundredths - 1) / (kMicrometerSpan * 100);
    return InstrumentRange{index * kMicrometerSpan, (index + 1) * kMicrometerSpan};
}
