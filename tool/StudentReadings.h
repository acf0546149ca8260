#pragma once

#include "Readings.h"
#include "ReportSheet.h"

#include <optional>
#include <string>
#include <string_view>

// The answer an instructor expects from the readings a student copies.
struct AnswerKey {
    Decimal meanLength;   // in mm, exact: five readings of 0.1 mm average to 0.02 mm
    Decimal meanDiameter; // in mm, exact: five readings of 0.01 mm average to 0.002 mm
    Decimal mass;         // in g, rounded to 0.01 g (a half away from zero)

    friend bool operator==(const AnswerKey&, const AnswerKey&) = default;
};

// Mean length, mean diameter, and the mass of a cylinder of that size and
// the density kDensity, each correctly rounded. Throws InputError when the
// key is beyond the exact range (a very long name).
AnswerKey ComputeAnswerKey(const Readings& readings);

// A name of fewer UTF-8 bytes than this always has a key in the exact range,
// so only longer names need a look before anything is written.
extern const std::size_t kNameBytesAlwaysInKeyRange;

struct StudentReadings {
    std::string_view name; // UTF-8, as given
    Readings readings;
    std::optional<AnswerKey> key;
    // With the key, in csv and the workbook: the other students of the
    // roster with the same readings (SharedReadings::OthersOf).
    std::string sameReadings;
    // With --key=full: the report sheet's steps under the chosen method.
    std::optional<ReportSheet> processing;
};

// The readings the lab window shows on the first press of its button for the
// name `utf8`, valid UTF-8: a generator freshly seeded with 1 and the
// windows' own ReadingsOfName. The result refers to `utf8`.
StudentReadings ComputeStudentReadings(std::string_view utf8, bool withKey);
