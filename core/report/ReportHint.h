#pragma once

#include "ReportMethod.h"
#include "ReportSteps.h"
#include "TypedFigure.h"

#include <string>
#include <string_view>

// A step's formula in words and symbols, with the student's own numbers put
// in where they have them: «S⟨h⟩ = √(Σ(Δh)² / (n(n − 1))) = √(0,252 / 20)».
// A figure the student has not typed stays a symbol, and the step's own
// value is never in it.
std::string StepHint(ReportStep step, const Readings& readings, const ReportMethod& method,
                     const TypedSteps& typed, std::string_view decimalSeparator);

// How the result line is written and rounded under the method.
std::string ResultLineHint(const ReportMethod& method, std::string_view decimalSeparator);
