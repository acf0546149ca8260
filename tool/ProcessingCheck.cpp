/*
 * Judges the report sheet's figures a student wrote and merges the outcome into the grade of the
 * student's record. AddProcessingGrade gathers the key's values and picks a decimal mark, and
 * GradeProcessing collects the figures into one set of typed steps before judging each column
 * against it. Each judgement becomes a record verdict, a note and a token, and the worst verdict
 * by WorseVerdict's ranking stands for the record. The key must be graded into the record first,
 * since the merge reads its verdict and appends to its values and note.
 */
#include "ProcessingCheck.h"

#include "ResultLineJudgement.h"

#include <QString>

namespace {

// Compared as QString, since the titles hold Cyrillic and Greek letters, whose case a bytewise
// comparison of UTF-8 would not fold.
bool SameTitle(std::string_view a, std::string_view b) {
    return QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()))
               .compare(QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())),
                        Qt::CaseInsensitive) == 0;
}

// The workbook's title without its unit: «Δh» of «Δh, мм».
std::string_view Symbol(std::string_view title) {
    // Without a ", " find gives npos and substr keeps the whole title, so «Результат» is its own
    // symbol.
    return title.substr(0, title.find(", "));
}

Verdict RecordVerdict(const StepJudgement& judgement, bool written) {
    switch (judgement.verdict) {
    case StepVerdict::Right:
        return Verdict::Right;
    case StepVerdict::Rounding:
        return Verdict::Rounding;
    case StepVerdict::Imprecise:
        return Verdict::Imprecise;
    case StepVerdict::Wrong:
        return Verdict::Wrong;
    case StepVerdict::NotANumber:
        break;
    }
    // Nothing written is a step left out; a text that is no number cannot
    // be read.
    return written ? Verdict::Unreadable : Verdict::Wrong;
}

// Joins with "; " only between two notes: "a" and "b" make "a; b", and an empty part leaves no
// stray separator.
void AddNote(std::string& note, std::string_view part) {
    if (!part.empty()) {
        note += note.empty() ? "" : "; ";
        note += part;
    }
}

// The report sheet's step of a key column.
ReportStep KeyColumnStep(KeyColumn column) {
    switch (column) {
    case KeyColumn::MeanLength:
        return ReportStep::MeanLength;
    case KeyColumn::MeanDiameter:
        return ReportStep::MeanDiameter;
    case KeyColumn::Mass:
        break;
    }
    return ReportStep::Mass;
}

// The decimal mark between two digits in the first of the report sheet's
// figures written with one.
std::optional<char> ProcessingMark(const SubmittedRecord& record) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (const std::string& text : record.processing) {
        // Starting at 1 and stopping before the last character keeps both neighbours in range,
        // also for empty texts. "12,5" gives ','; "5." gives nothing and the search goes on.
        for (std::size_t i = 1; i + 1 < text.size(); ++i) {
            if ((text[i] == ',' || text[i] == '.') && digit(text[i - 1]) && digit(text[i + 1])) {
                return text[i];
            }
        }
    }
    return std::nullopt;
}

} // namespace

bool WorseVerdict(Verdict a, Verdict b) {
    // The ranking is spelled out here, so it does not depend on the order of the enum. Unreadable
    // and Absent share rank 5, so neither is worse than the other.
    const auto badness = [](Verdict verdict) {
        switch (verdict) {
        case Verdict::Right:
            return 0;
        case Verdict::Imprecise:
            return 1;
        case Verdict::Rounding:
            return 2;
        case Verdict::Variant:
            return 3;
        case Verdict::Wrong:
            return 4;
        case Verdict::Unreadable:
        case Verdict::Absent:
            break;
        }
        return 5;
    };
    return badness(a) > badness(b);
}

std::optional<std::size_t> FindProcessingColumn(std::string_view title) {
    for (std::size_t i = 0; i < kProcessingColumns.size(); ++i) {
        const ProcessingColumn& column = kProcessingColumns[i];
        if (SameTitle(title, column.name) || SameTitle(title, column.title) ||
            SameTitle(title, Symbol(column.title))) {
            return i;
        }
    }
    return std::nullopt;
}

std::string_view StepVerdictToken(const StepJudgement& judgement) {
    switch (judgement.verdict) {
    case StepVerdict::Right:
        return judgement.byOwnValues ? "right_own" : "right";
    case StepVerdict::Rounding:
        return "rounding";
    case StepVerdict::Imprecise:
        return "imprecise";
    case StepVerdict::Wrong:
        return "wrong";
    case StepVerdict::NotANumber:
        break;
    }
    return "unreadable";
}

std::string_view StepVerdictWord(std::string_view token) {
    if (token == "right") {
        return "верно";
    }
    if (token == "right_own") {
        return "верно по своим";
    }
    if (token == "rounding") {
        return "округление";
    }
    if (token == "imprecise") {
        return "неточно";
    }
    if (token == "wrong") {
        return "неверно";
    }
    // Any token not matched above ends here, an empty one included.
    return "нет числа";
}

ProcessingGrade GradeProcessing(const Readings& readings, const std::vector<std::size_t>& columns,
                                const std::vector<std::string>& texts, const TypedSteps& typedKey,
                                const ReportMethod& method, std::string_view mark) {
    // All the student's figures, for each step to follow from the others.
    TypedSteps typed = typedKey;
    // A first pass fills in all the steps, because a figure may be judged from one in a later
    // column. The result line has no step and is handed over as text below. `texts` must run
    // parallel to `columns`.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const ProcessingColumn& column = kProcessingColumns[columns[i]];
        if (column.step) {
            typed[*column.step] = texts[i];
        }
    }
    const ReportSheet sheet = ProcessReadings(readings, method);
    ProcessingGrade grade;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const ProcessingColumn& column = kProcessingColumns[columns[i]];
        const StepJudgement judgement =
            column.step ? JudgeStep(*column.step, typed, readings, method, mark)
                        : JudgeResultLine(texts[i], typed, readings, method, mark);
        // An empty text judged NotANumber counts as Wrong, while "abc" judged so counts as
        // Unreadable.
        const Verdict verdict = RecordVerdict(judgement, !texts[i].empty());
        if (WorseVerdict(verdict, grade.verdict)) {
            grade.verdict = verdict;
        }
        AddNote(grade.note, judgement.note);
        // A figure left out is a wrong one, as a key column's is.
        const std::string_view token =
            texts[i].empty() ? std::string_view("wrong") : StepVerdictToken(judgement);
        // The expected text comes from the sheet computed from the readings, so it can differ from
        // a figure that is right by the student's own values.
        grade.values.push_back({texts[i], ProcessingText(sheet, column, mark), std::string(token)});
    }
    return grade;
}

void AddProcessingGrade(const SubmittedRecord& record, const Readings* readings,
                        const std::vector<KeyColumn>& columns,
                        const std::vector<std::size_t>& processingColumns,
                        const ReportMethod& method, std::optional<char> keyMark, char fileMark,
                        GradedRecord& grade) {
    // The texts are still added, with no expected figure or token, so that the record keeps its
    // processing values; verdict and note stay as they were.
    if (readings == nullptr || !record.unreadable.empty()) {
        for (const std::string& text : record.processing) {
            grade.values.push_back({text, {}, {}});
        }
        return;
    }
    TypedSteps typedKey;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        typedKey[KeyColumnStep(columns[i])] = record.values[i].text;
    }
    const char mark = keyMark.value_or(ProcessingMark(record).value_or(fileMark));
    ProcessingGrade processing = GradeProcessing(*readings, processingColumns, record.processing,
                                                 typedKey, method, std::string_view(&mark, 1));
    // Added before the early return below, so that a record with an unreadable key still shows its
    // judged figures.
    grade.values.insert(grade.values.end(), processing.values.begin(), processing.values.end());
    // A key's value that cannot be read says so first.
    if (grade.verdict == Verdict::Unreadable) {
        return;
    }
    // Only a strictly worse verdict replaces the key's: Wrong stays over Rounding, though the note
    // is added either way.
    if (WorseVerdict(processing.verdict, grade.verdict)) {
        grade.verdict = processing.verdict;
    }
    AddNote(grade.note, processing.note);
    // As for a key's value: the line first.
    if (processing.verdict == Verdict::Unreadable) {
        grade.note = "строка " + std::to_string(record.line) + ": " + grade.note;
    }
}
