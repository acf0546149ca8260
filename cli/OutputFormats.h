#pragma once

#include "CommandLine.h"
#include "StudentReadings.h"

#include <string>
#include <string_view>
#include <vector>

// Appends the readings of every student to `out` in the chosen format.
// `withKey` adds the answer key's columns; `decimalSeparator` writes its numbers.
void WriteReadings(std::string& out, const std::vector<StudentReadings>& students,
                   OutputFormat format, bool withKey, std::string_view decimalSeparator);
