#pragma once

#include "ReportSheet.h"
#include "TypedFigure.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

// A student's figures for the report judged as a teacher would, against the
// exact value at the precision the student wrote, but never coarser than the
// sheet shows. Follow-through: a step is also right when it follows from the
// student's own earlier figures, so that only the wrong one is marked (a
// right ε from a wrong Δh is «ε: верно по своим Δh и Δd»). A wrong figure
// that a known slip gives is named by the slip, and the answer is never told.

enum class StepVerdict {
    Right,
    Rounding,   // the value right but for its last digit's rounding or its figures
    Imprecise,  // right, but coarser than the sheet asks
    Wrong,      // `slip` says how, when it is known
    NotANumber, // nothing, or not a number
};

struct StepJudgement {
    StepVerdict verdict = StepVerdict::NotANumber;
    ProcessingSlip slip = ProcessingSlip::None; // for Wrong only
    bool byOwnValues = false;                   // right from the student's own earlier figures
    bool unitFits = true;                       // false for a unit that is not the step's
    std::string note;                           // in Russian, naming the step; empty when right
};

// One step judged; the other typed steps are the student's own figures that
// it may follow from. `decimalSeparator` writes the numbers in the notes.
StepJudgement JudgeStep(ReportStep step, const TypedSteps& typed, const Readings& readings,
                        const ReportMethod& method, std::string_view decimalSeparator);

// The steps' figures that the slips give, each slip once: exactly at the
// figure's decimals, or also a unit of its last digit off.
std::vector<ProcessingSlip> SlipsGiving(ReportStep step, const TypedFigure& figure,
                                        const Readings& readings, const ReportMethod& method,
                                        const GivenValues& own, bool exactly);

// What the student reads for a slip, with the formula: «похоже, забыт
// коэффициент Стьюдента: Δсл = t · S, t = 2,78 при P = 0,95»; for several
// slips that give one figure, their names.
std::string ProcessingSlipAdvice(ProcessingSlip slip, ReportStep step, const ReportMethod& method,
                                 std::string_view decimalSeparator);
std::string SlipsAdvice(const std::vector<ProcessingSlip>& slips, ReportStep step,
                        const ReportMethod& method, std::string_view decimalSeparator);

// «верно по своему Δh», «верно по своим Δh и Δd»: the student's own figures
// a right value was computed from.
std::string OwnValuesText(const std::vector<ReportStep>& steps);

// A few words for a summary of slips: «забыт коэффициент Стьюдента».
std::string_view ProcessingSlipName(ProcessingSlip slip);
