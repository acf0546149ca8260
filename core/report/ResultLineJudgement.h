#pragma once

#include "StepJudgement.h"

#include <string_view>

// The result line, «m = (211,7 ± 2,3) г, ε = 1,1 %, P = 0,95», judged: the
// mass, its error and ε at the method's rounding, rounded from the exact
// values or from the student's own Δm, m and ε; the unit (г, or кг) and P
// read. A line right in value but not rounded as the method asks,
// «m = (211,71 ± 2,26) г», is Rounding; an error that a slip gives is
// named by it.
StepJudgement JudgeResultLine(std::string_view line, const TypedSteps& typed,
                              const Readings& readings, const ReportMethod& method,
                              std::string_view decimalSeparator);
