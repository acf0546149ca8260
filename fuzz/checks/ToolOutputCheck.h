#pragma once

#include "CommandLine.h"
#include "Problem.h"

#include <string>
#include <string_view>
#include <vector>

// The shape of a successful report for `names`: grid blocks of tab-separated
// rows, one CSV record per name, or a JSON array of one object per name, each
// with the answer key's lines or fields when asked for. The readings'
// values are the name checks' business, not this one's.
Problem CheckReportShape(std::string_view report, const CommandLine& commandLine,
                         const std::vector<std::string>& names);
