/*
 * Takes a name's readings with a random generator of its own and, if asked, derives the answer key
 * from them: the means in whole decimal units, the mass through floating point.
 */
#include "StudentReadings.h"

#include "NameBytes.h"

#include <cmath>
#include <numbers>

namespace {

// The sum of the readings in units of 10^-decimals mm.
std::int64_t SumAt(const std::array<Decimal, kMeasurements>& readings, int decimals) {
    std::int64_t sum = 0;
    for (const Decimal& reading : readings) {
        std::int64_t units = reading.units;
        // Only scales up, so `decimals` must not be below a reading's own: 12.3 mm, held as 123
        // with one decimal, counts as 1230 at two.
        for (int i = reading.decimals; i < decimals; ++i) {
            units *= 10;
        }
        sum += units;
    }
    return sum;
}

} // namespace

AnswerKey ComputeAnswerKey(const Readings& readings) {
    // Five readings of 0.1 mm average to whole 0.02 mm, of 0.01 mm to 0.002 mm:
    // these divisions are exact.
    AnswerKey key;
    key.meanLength = {SumAt(readings.lengths, 2) / kMeasurements, 2};
    key.meanDiameter = {SumAt(readings.diameters, 3) / kMeasurements, 3};

    double density = static_cast<double>(kDensity.units); // g/cm^3
    for (int i = 0; i < kDensity.decimals; ++i) {
        density /= 10.0;
    }
    // A mean length of 5000 units is 5 cm and a mean diameter of 20000 is 2 cm; at 8.9 g/cm^3 that
    // gives 139.80 g, stored as 13980.
    const double lengthCm = static_cast<double>(key.meanLength.units) / 1000.0;
    const double diameterCm = static_cast<double>(key.meanDiameter.units) / 10000.0;
    const double mass = density * std::numbers::pi * diameterCm * diameterCm * lengthCm / 4.0;
    key.mass = {static_cast<std::int64_t>(std::round(mass * 100.0)), 2};
    return key;
}

StudentReadings ComputeStudentReadings(std::string_view utf8, QStringView text, bool withKey) {
    // A generator shared between names would make a student's readings depend on the names before.
    RandomGenerator generator(1);
    StudentReadings result{utf8, ReadingsOfName(text, generator), {}};
    if (withKey) {
        result.key = ComputeAnswerKey(result.readings);
    }
    return result;
}
