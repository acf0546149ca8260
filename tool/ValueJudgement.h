#pragma once

#include "StudentReadings.h"
#include "SubmittedResults.h"

#include <string>

// One submitted value judged against one student's answer key, as a teacher
// would: in the unit it was written in (metres and kilograms are recognised
// by their magnitude when no unit is written), at the decimals the student
// wrote, and no coarser than the instruments allow.

enum class ValueVerdict { Right, Imprecise, Wrong };

// The instruments' precision: the caliper's 0.1 mm and the micrometer's
// 0.01 mm for the means, three significant figures for the mass.
inline constexpr int kMeanLengthPrecision = kLengthDecimals;
inline constexpr int kMeanDiameterPrecision = kDiameterDecimals;
inline constexpr int kMassSignificantFigures = 3;

struct ValueJudgement {
    ValueVerdict verdict = ValueVerdict::Wrong;
    // The key as the student should have written it: in the unit judged in,
    // at their decimals, or at the instrument's precision when they wrote
    // fewer; in units at `expectedDecimals` decimals, '-' first if negative.
    std::string expectedUnits;
    int expectedDecimals = 0;
    int shift = 0;        // 3 when judged in metres or kilograms, 0 in mm or g
    bool unitFits = true; // false for a unit of the other column, or a size that fits none
    std::string note;     // in Russian, naming the column; empty when nothing to say
};

ValueJudgement JudgeValue(KeyColumn column, const SubmittedValue& value, const AnswerKey& key);

// The column as the notes name it: «среднее h», «среднее d», «масса».
std::string_view ColumnLabel(KeyColumn column);

// The value in mm or g as an exact decimal, given the shift it was judged
// with; none when it does not fit 64-bit units with at most 18 decimals.
std::optional<Decimal> InBaseUnits(const SubmittedValue& value, int shift);
