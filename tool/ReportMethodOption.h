#pragma once

#include "ReportMethod.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The processing's method as --method writes it: settings joined by ',',
// each optional, the course's where left out:
//   P=0.9|0.95|0.99
//   instrument=division|half|H/D   (H and D the caliper's and the
//                                   micrometer's error in mm)
//   combine=quadrature|linear
//   drho=R                         (Δρ in g/cm³, 0 for ρ exact)
//   rounding=1or2|1
// Numbers take a decimal point.

// Throws UsageError, naming the part that is wrong.
ReportMethod ParseMethodOption(std::string_view text);

// Every setting written out, so that --method reads it back to the same
// method: "P=0.95,instrument=division,combine=quadrature,drho=0,rounding=1or2".
std::string MethodOptionText(const ReportMethod& method);

// The instrument's setting alone: "division", "half", "0.1/0.004".
std::string InstrumentOptionText(const ReportMethod& method);

// The method for people, in Russian, a setting to a line: its name and
// what it is, numbers with `decimalSeparator`.
std::vector<std::pair<std::string, std::string>>
MethodDescription(const ReportMethod& method, std::string_view decimalSeparator);
