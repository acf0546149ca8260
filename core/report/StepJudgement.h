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

// A few words for a summary of slips: «забыт коэффициент Стьюдента».
std::string_view ProcessingSlipName(ProcessingSlip slip);
