#pragma once

#include "ProcessingColumns.h"
#include "ResultCheck.h"
#include "StepJudgement.h"
#include "SubmittedResults.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A check file's columns of the report sheet, judged by the report core as
// a teacher would (StepJudgement.h): each figure against the student's own
// readings under the method, a later one from the student's own earlier
// ones (follow-through), the result line's rounding read, and the slips
// named. The columns are those of --key=full (kProcessingColumns): delta_h,
// delta_d, eps, delta_m and result, and the steps before them.

// The column a check file's title names, by its index in
// kProcessingColumns: its csv name, its workbook title, or the title's
// symbol alone («Δh», «ε», «Δm», «результат»), in any case; none for a
// title of no processing column.
std::optional<std::size_t> FindProcessingColumn(std::string_view title);

// A step's verdict in the check's csv: "right", "right_own" (right from
// the student's own earlier figures), "rounding", "imprecise", "wrong",
// "unreadable".
std::string_view StepVerdictToken(const StepJudgement& judgement);

// The same for the teacher's workbook: «верно», «верно по своим»,
// «округление», «неточно», «неверно», «нет числа».
std::string_view StepVerdictWord(std::string_view token);

// Whether `a` says worse of a record than `b`: right, imprecise, rounding,
// a slip in the name, wrong, unreadable.
bool WorseVerdict(Verdict a, Verdict b);

struct ProcessingGrade {
    std::vector<GradedValue> values; // one per column, with the verdict's token
    Verdict verdict = Verdict::Right;
    std::string note; // the steps' notes, in Russian
};

// The student's figures of `columns` (indices in kProcessingColumns),
// `texts` as written, judged with the means and the mass the student gave
// (`typedKey`: MeanLength, MeanDiameter and Mass as written). `mark` writes
// the expected figures and the notes' numbers.
ProcessingGrade GradeProcessing(const Readings& readings, const std::vector<std::size_t>& columns,
                                const std::vector<std::string>& texts, const TypedSteps& typedKey,
                                const ReportMethod& method, std::string_view mark);

// A check file's record's report sheet columns graded into `grade`, after
// its key's: their values, the worse verdict, their notes. Nothing is
// judged without `readings` (a name with no exact key) or for a record that
// cannot be read. The figures are written with the mark of the key's
// values (`keyMark`), else of the processing's own, else `fileMark`.
void AddProcessingGrade(const SubmittedRecord& record, const Readings* readings,
                        const std::vector<KeyColumn>& columns,
                        const std::vector<std::size_t>& processingColumns,
                        const ReportMethod& method, std::optional<char> keyMark, char fileMark,
                        GradedRecord& grade);
