#pragma once

#include "CommandLine.h"
#include "Problem.h"

#include <string>
#include <string_view>
#include <vector>

// The shape of a successful report for `names`: grid blocks of a name and
// tab-separated rows, one CSV record per name, a JSON array of one object
// per name with numbers and the table's cells, each with the answer key's
// lines or fields when asked for, or a zip archive for xlsx. The readings'
// values are the name checks' business, not this one's.
Problem CheckReportShape(std::string_view report, const CommandLine& commandLine,
                         const std::vector<std::string>& names);
