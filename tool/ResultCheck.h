#pragma once

#include "ReportMethod.h"
#include "SubmittedResults.h"

struct ClassRoster;

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Grades a class's submitted results against their answer keys, as a
// teacher would: at the precision of the instruments, in the units written,
// naming the slips in a student's name that the results fit, the classmate
// whose key a result copies, and the students whose readings are the same.

enum class Verdict { Right, Variant, Imprecise, Wrong, Unreadable, Rounding, Absent };

// The csv's machine token: "right", "variant", "imprecise", "wrong",
// "unreadable", "rounding" (a figure of the report sheet right but for its
// rounding), and "absent" for a roster's student with no row.
std::string_view VerdictToken(Verdict verdict);

// The word a teacher reads in the check's workbook: «верно», «вариант
// имени», «неточно», «неверно», «не прочитано», «округление», «не сдал».
std::string_view VerdictWord(Verdict verdict);

struct GradedValue {
    std::string submitted; // as written
    std::string expected;  // the key as it should have been written, or empty when unknown
    std::string verdict{}; // a report sheet's column's own (StepVerdictToken); empty for the key's
};

struct GradedRecord {
    std::size_t line = 0;
    std::string name;
    Verdict verdict = Verdict::Wrong;
    std::vector<GradedValue> values; // one per submitted column, the report sheet's last
    std::string note;                // in Russian
};

struct GradedClass {
    std::vector<KeyColumn> columns;
    std::vector<std::size_t> processingColumns; // the report sheet's, in kProcessingColumns
    std::vector<GradedRecord> records;          // in the file's order
    std::optional<ReportMethod> method{};       // what the report sheet's were judged by
};

// `csvText` is the submitted file in UTF-8, as ReadSubmittedResults reads it.
// Throws InputError, with the line number, for a file that cannot be read as
// a whole; a record that cannot be read is graded `unreadable`. The report
// sheet's columns are judged under `method` (ProcessingCheck.h), and the
// record's verdict is the worst of all its values'.
//
// With a `roster`, each row is graded against the key of the roster's
// student it names (RosterMatcher), the match named in the note; the
// roster's students with no row follow, `absent`. Only a row matched to a
// student is said to copy another's key, and only a key of other readings
// that no slip in the name explains. Without one, a row wrong for its own
// name is only remarked to equal a classmate's key.
GradedClass GradeSubmittedResults(std::string_view csvText, const ClassRoster* roster = nullptr,
                                  const ReportMethod& method = {});

// The grades as RFC 4180 csv (CRLF line ends) with `delimiter`, ',' or ';',
// between the fields: `name`, `verdict`, then `<column>_submitted` and
// `<column>_expected` for each submitted column in the order of the file's
// header, then for each of the report sheet's `<column>_submitted`,
// `<column>_expected` and `<column>_verdict`, then `note`.
std::string GradesCsv(const GradedClass& graded, char delimiter = ',');
