#pragma once

#include "ExactNumber.h"
#include "ReportMethod.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The steps of the report sheet, in its order: for the length h and then
// for the diameter d the mean, the sum of the squared deviations Σ, the
// standard deviation of the mean S, the random error Δсл = t·S, the
// instrument error Δпр, the total error Δ and the relative error ε; then
// the volume V, the mass m, the mass's relative error ε and its error Δm.

enum class ReportStep {
    MeanLength,
    SumOfSquaresLength,
    DeviationOfMeanLength,
    RandomErrorLength,
    InstrumentErrorLength,
    TotalErrorLength,
    RelativeErrorLength,
    MeanDiameter,
    SumOfSquaresDiameter,
    DeviationOfMeanDiameter,
    RandomErrorDiameter,
    InstrumentErrorDiameter,
    TotalErrorDiameter,
    RelativeErrorDiameter,
    Volume,
    Mass,
    RelativeError,
    MassError,
};

inline constexpr int kReportSteps = static_cast<int>(ReportStep::MassError) + 1;
inline constexpr std::array<ReportStep, kReportSteps> kAllReportSteps = {
    ReportStep::MeanLength,
    ReportStep::SumOfSquaresLength,
    ReportStep::DeviationOfMeanLength,
    ReportStep::RandomErrorLength,
    ReportStep::InstrumentErrorLength,
    ReportStep::TotalErrorLength,
    ReportStep::RelativeErrorLength,
    ReportStep::MeanDiameter,
    ReportStep::SumOfSquaresDiameter,
    ReportStep::DeviationOfMeanDiameter,
    ReportStep::RandomErrorDiameter,
    ReportStep::InstrumentErrorDiameter,
    ReportStep::TotalErrorDiameter,
    ReportStep::RelativeErrorDiameter,
    ReportStep::Volume,
    ReportStep::Mass,
    ReportStep::RelativeError,
    ReportStep::MassError};

// The slips a student makes in the processing, each as the step it changes
// computes with it.
enum class ProcessingSlip {
    None,
    StudentCoefficientForgotten, // Δсл = S
    DividedByCountLessOne,       // S = √(Σ / (n − 1)), not √(Σ / (n(n − 1)))
    LinearSumForQuadrature,      // Δ = Δсл + Δпр and ε = 2Δd/d + Δh/h where quadrature was asked
    DiameterFactorForgotten,     // ε with Δd/d, not 2Δd/d
    InstrumentErrorLeftOut,      // Δ = Δсл
    PercentTakenAsFraction,      // Δm = ε · m with ε in percent
};

inline constexpr std::array<ProcessingSlip, 6> kProcessingSlips = {
    ProcessingSlip::StudentCoefficientForgotten, ProcessingSlip::DividedByCountLessOne,
    ProcessingSlip::LinearSumForQuadrature,      ProcessingSlip::DiameterFactorForgotten,
    ProcessingSlip::InstrumentErrorLeftOut,      ProcessingSlip::PercentTakenAsFraction};

// Values given for some steps in place of their computed ones: a student's
// own, so that a later step is computed from them.
using GivenValues = std::map<ReportStep, Fraction>;

// Every step's exact value in its unit: mm, mm² for Σ, cm³, g, and percent
// for the relative errors. Each step is computed from the given values of
// the steps it uses, where given, else from their computed ones; a given
// value never replaces the step's own. The relative errors and what follows
// them are none when a mean is zero. `slip` computes as the student who
// makes it.
using StepValues = std::array<std::optional<ExactValue>, kReportSteps>;
StepValues ComputeSteps(const Readings& readings, const ReportMethod& method,
                        const GivenValues& given = {}, ProcessingSlip slip = ProcessingSlip::None);

// The steps a step is computed from directly.
std::vector<ReportStep> StepInputs(ReportStep step);

// The step as the sheet and the notes name it: «⟨h⟩», «Σ(Δh)²», «S⟨h⟩»,
// «Δh сл», «Δh пр», «Δh», «εh», ..., «V», «m», «ε», «Δm».
std::string StepSymbol(ReportStep step);

// The step's unit: «мм», «мм²», «%», «см³», «г».
std::string_view StepUnit(ReportStep step);
