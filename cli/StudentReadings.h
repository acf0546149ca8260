#pragma once

#include "ReadingsTable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The answer an instructor expects from the readings, computed from the
// texts the student copies.
struct AnswerKey {
    std::int64_t meanLengthHundredths = 0;    // mean h in 0.01 mm, exact
    std::int64_t meanDiameterThousandths = 0; // mean d in 0.001 mm, exact
    std::int64_t massHundredths = 0;          // m in 0.01 g, rounded
};

struct StudentReadings {
    std::string name; // UTF-8, as given
    std::int64_t nameSum = 0;
    std::int64_t baseReading = 0;
    ReadingsTable table;
    std::optional<AnswerKey> key;
};

// The readings the lab window shows on the first press of its button for
// this name: a generator freshly seeded with 1, the same conversion and table
// code as the windows. `name` must be valid UTF-8.
StudentReadings ComputeStudentReadings(std::string_view name, std::string_view decimalSeparator,
                                       bool withKey);

// Mean length, mean diameter and mass (rho = 8.9 g/cm^3) from columns 1 to 5
// of the table, whose readings use `decimalSeparator`.
AnswerKey ComputeAnswerKey(const ReadingsTable& table, std::string_view decimalSeparator);
