#pragma once

#include "ReportSteps.h"

#include <string>
#include <string_view>

// The report sheet of one student: every step's exact value and the figure
// shown for it, and the result line. The figures follow the course:
// - the means and Σ exactly (five readings average to one decimal more than
//   the readings, and Σ has twice the mean's decimals);
// - Δпр as the method gives it;
// - S to four significant figures, Δсл, Δ, the relative errors and Δm to
//   three, V and m to five: one or two guard digits beyond the result's;
// - the result: Δm to two significant figures when its first digit is 1 or 2
//   (or 1 only), else to one, m to the same decimal place, ε to two; the
//   place is fixed by the exact value's first digit, so 9,7 rounds to 10 and
//   2,96 to 3,0.
// Every figure is rounded once, from the exact value, a half away from zero.

struct ShownValue {
    BigInteger units; // at `decimals`; negative decimals for tens, hundreds
    int decimals = 0;
};

// "0,328" with `decimalSeparator`, "40" at -1 decimals, "−0,06" below zero.
std::string ShownText(const ShownValue& value, std::string_view decimalSeparator);

// The value shown to `figures` significant figures; zero is shown as 0.
ShownValue ToSignificantFigures(const ExactValue& value, int figures);

struct ResultLine {
    ShownValue mass;          // g
    ShownValue massError;     // g, at the mass's decimals
    ShownValue relativeError; // percent
    Decimal confidence;       // P
};

// The result's rounding of an exact mass, its error and relative error.
ResultLine RoundResult(const ExactValue& mass, const ExactValue& massError,
                       const ExactValue& relativeError, const ReportMethod& method);

// «m = (211,7 ± 2,3) г, ε = 1,1 %, P = 0,95»
std::string ResultLineText(const ResultLine& line, std::string_view decimalSeparator);

struct ReportSheet {
    StepValues exact;
    std::array<std::optional<ShownValue>, kReportSteps> shown;
    std::optional<ResultLine> result; // none when a mean is zero
};

ReportSheet ProcessReadings(const Readings& readings, const ReportMethod& method);

// The figure shown for a step's exact value.
ShownValue ShownStepValue(ReportStep step, const ExactValue& value);
