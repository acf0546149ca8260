#pragma once

#include "Readings.h"

#include <string>

// The readings of the last name the page gave, with the separator they are
// written with: the reading window shows these.
struct CurrentReadings {
    Readings readings;
    std::string decimalSeparator = ".";
};

CurrentReadings& Current();
