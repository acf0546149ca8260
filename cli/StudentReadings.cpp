#include "StudentReadings.h"

#include "NameBytes.h"

#include <QString>
#include <cmath>
#include <numbers>

namespace {

// A reading's text (after its leading spaces) as an integer count of
// 10^-scale millimetres: "31,07" with scale 3 gives 31070.
std::int64_t ScaledReading(std::string_view text, std::string_view separator, int scale) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    std::int64_t value = 0;
    const auto point = text.find(separator);
    for (char c : text.substr(0, point)) {
        value = value * 10 + (c - '0');
    }
    std::string_view fraction;
    if (point != std::string_view::npos) {
        fraction = text.substr(point + separator.size());
    }
    for (int i = 0; i < scale; ++i) {
        const int digit = i < static_cast<int>(fraction.size()) ? fraction[i] - '0' : 0;
        value = value * 10 + digit;
    }
    return value;
}

} // namespace

AnswerKey ComputeAnswerKey(const ReadingsTable& table, std::string_view decimalSeparator) {
    std::int64_t lengthSum = 0;   // in 0.01 mm
    std::int64_t diameterSum = 0; // in 0.001 mm
    for (int column = 1; column < kReadingsColumns; ++column) {
        lengthSum += ScaledReading(table[column][1], decimalSeparator, 2);
        diameterSum += ScaledReading(table[column][2], decimalSeparator, 3);
    }
    // Five readings of 0.1 mm average to whole 0.02 mm, of 0.01 mm to 0.002 mm:
    // these divisions are exact.
    AnswerKey key;
    key.meanLengthHundredths = lengthSum / 5;
    key.meanDiameterThousandths = diameterSum / 5;

    constexpr double density = 8.9; // g/cm^3
    const double lengthCm = static_cast<double>(key.meanLengthHundredths) / 1000.0;
    const double diameterCm = static_cast<double>(key.meanDiameterThousandths) / 10000.0;
    const double mass = density * std::numbers::pi * diameterCm * diameterCm * lengthCm / 4.0;
    key.massHundredths = static_cast<std::int64_t>(std::round(mass * 100.0));
    return key;
}

StudentReadings ComputeStudentReadings(std::string_view name, std::string_view decimalSeparator,
                                       bool withKey) {
    StudentReadings result;
    result.name = name;
    const std::string bytes =
        NameToWindows1251(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    result.nameSum = NameSum(bytes);
    result.baseReading = BaseReading(result.nameSum);

    RandomGenerator generator(1);
    WriteHeaderColumn(result.table);
    BuildReadings(bytes, generator, result.table, decimalSeparator);
    if (withKey) {
        result.key = ComputeAnswerKey(result.table, decimalSeparator);
    }
    return result;
}
