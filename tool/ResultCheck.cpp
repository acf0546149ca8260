#include "ResultCheck.h"

#include "ClassRoster.h"
#include "CsvField.h"
#include "KeyArithmetic.h"
#include "NameBytes.h"
#include "NameVariants.h"
#include "ProcessingCheck.h"
#include "RosterMatching.h"
#include "SharedReadings.h"
#include "StudentReadings.h"
#include "ToolErrors.h"
#include "ValueJudgement.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

namespace {

void AddNote(std::string& note, std::string_view part) {
    if (!part.empty()) {
        note += note.empty() ? "" : "; ";
        note += part;
    }
}

// A student of the file with the key the row is graded against: that of the
// roster's student it is matched to, else that of the name as written.
struct Student {
    const SubmittedRecord* record = nullptr;
    std::string_view keyName;
    std::optional<StudentReadings> readings;  // none when the name has no exact key
    std::optional<std::size_t> rosterStudent; // when matched to one
    std::string matchNote;
};

// Whether every value is given and right against `key`.
bool AllRight(const SubmittedRecord& record, const std::vector<KeyColumn>& columns,
              const AnswerKey& key) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const SubmittedValue& value = record.values[i];
        if (value.empty() || JudgeValue(columns[i], value, key).verdict != ValueVerdict::Right) {
            return false;
        }
    }
    return true;
}

// The kinds of variant of the name whose readings make every value right,
// with the fewest changes, as a note. The readings cannot tell kinds of the
// same sum apart (one space or one small letter), so all are named.
std::string MatchingVariants(const SubmittedRecord& record, std::string_view name,
                             std::int64_t baseAsWritten, const std::vector<KeyColumn>& columns) {
    // Sums with the same a give the same readings: each a is tried once.
    std::map<std::int64_t, bool> rightForBase = {{baseAsWritten, false}};
    std::vector<std::pair<int, NameVariant>> matches; // changes, kind
    for (const VariantSums& variant : VariantSumsOf(NameToWindows1251(name))) {
        for (const VariantSum& sum : variant.sums) {
            const auto [base, isNew] = rightForBase.try_emplace(BaseReading(sum.sum), false);
            if (isNew) {
                RandomGenerator generator(kProgramSeed);
                try {
                    base->second = AllRight(record, columns,
                                            ComputeAnswerKey(TakeReadings(sum.sum, generator)));
                } catch (const InputError&) {
                    // A key beyond the exact range: no student's readings.
                }
            }
            if (base->second) {
                matches.emplace_back(sum.changes, variant.variant);
                break;
            }
        }
    }
    std::string note;
    for (const auto& [changes, variant] : matches) {
        if (changes == std::min_element(matches.begin(), matches.end())->first) {
            note += note.empty() ? "" : " или ";
            note += VariantNote(variant);
        }
    }
    return note;
}

// The mass is right, though not the key's, when it is the mass of the
// student's own means, and those are right at the decimals written.
bool MassFromOwnMeans(const SubmittedValue& mass, const ValueJudgement& massJudgement,
                      const std::vector<KeyColumn>& columns,
                      const std::vector<SubmittedValue>& values,
                      const std::vector<ValueJudgement>& judgements) {
    std::optional<Decimal> length;
    std::optional<Decimal> diameter;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i] == KeyColumn::Mass) {
            continue;
        }
        if (judgements[i].verdict != ValueVerdict::Right) {
            return false;
        }
        (columns[i] == KeyColumn::MeanLength ? length : diameter) =
            InBaseUnits(values[i], judgements[i].shift);
    }
    if (!length || !diameter || mass.empty() || !mass.readable() || !massJudgement.unitFits) {
        return false;
    }
    if (SignificantFigures(mass.units) < kMassSignificantFigures) {
        return false;
    }
    const std::string own =
        MassUnits(Decimal{kDensity.units, kDensity.decimals + massJudgement.shift}, *diameter,
                  *length, mass.decimals);
    return own == mass.signedUnits();
}

// A name whose key a result may copy.
struct KeyHolder {
    std::string_view name;
    AnswerKey key;
};

// The students of the file, the keys a result may copy (the roster's, or
// else the file's), and who shares whose readings.
struct Class {
    const ClassRoster* roster = nullptr;
    std::vector<Student> students;
    std::map<std::int64_t, std::vector<KeyHolder>> keysOfBase; // by a
    SharedReadings shared;

    void addKey(std::string_view name, const StudentReadings& readings) {
        const std::int64_t base = readings.readings.baseReading;
        keysOfBase[base].push_back({name, *readings.key});
        shared.add(name, base);
    }
};

std::optional<StudentReadings> ReadingsOrNone(std::string_view name) {
    try {
        return ComputeStudentReadings(name, true);
    } catch (const InputError&) {
        // Far too long a name: no exact key.
        return std::nullopt;
    }
}

Class ClassOf(const SubmittedResults& results, const ClassRoster* roster) {
    Class students;
    students.roster = roster;
    std::optional<RosterMatcher> matcher;
    if (roster) {
        matcher.emplace(*roster);
        for (const RosterStudent& rosterStudent : roster->students) {
            if (const auto readings = ReadingsOrNone(rosterStudent.name)) {
                students.addKey(rosterStudent.name, *readings);
            }
        }
    }
    for (const SubmittedRecord& record : results.records) {
        Student student{&record, record.name, std::nullopt, std::nullopt, {}};
        if (matcher) {
            const RosterMatch match = matcher->match(record.name);
            student.matchNote = MatchNote(match, *roster);
            if (match.kind == RosterMatch::Kind::Exact ||
                match.kind == RosterMatch::Kind::Slipped) {
                student.rosterStudent = match.students.front();
                student.keyName = roster->students[match.students.front()].name;
            }
        }
        student.readings = ReadingsOrNone(student.keyName);
        if (!roster && student.readings) {
            students.addKey(record.name, *student.readings);
        }
        students.students.push_back(std::move(student));
    }
    return students;
}

// The names of `keys`, each once.
std::vector<std::string_view> NamesOf(const std::vector<const KeyHolder*>& keys) {
    std::vector<std::string_view> names;
    std::set<std::string_view> seen;
    for (const KeyHolder* key : keys) {
        if (seen.insert(key->name).second) {
            names.push_back(key->name);
        }
    }
    return names;
}

// The decimal mark of the first value written with decimals.
std::optional<char> WrittenMark(const std::vector<SubmittedValue>& values) {
    for (const SubmittedValue& value : values) {
        if (value.readable() && value.decimals > 0) {
            return value.mark;
        }
    }
    return std::nullopt;
}

// A value left empty is expected with the decimal mark the student used
// elsewhere in the record, or else in the file.
char FileMark(const std::vector<SubmittedRecord>& records) {
    for (const SubmittedRecord& record : records) {
        if (const std::optional<char> mark = WrittenMark(record.values)) {
            return *mark;
        }
    }
    return '.';
}

// Each value judged against the student's key, and what was expected as it
// should have been written; `unreadable` gathers what could not be read.
std::vector<ValueJudgement> JudgeValues(const Student& student,
                                        const std::vector<KeyColumn>& columns, char fileMark,
                                        GradedRecord& grade, std::string& unreadable) {
    const SubmittedRecord& record = *student.record;
    const char recordMark = WrittenMark(record.values).value_or(fileMark);
    std::vector<ValueJudgement> judgements;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const SubmittedValue& value = record.values[i];
        if (!value.readable()) {
            AddNote(unreadable, std::string(ColumnLabel(columns[i])) + " " + value.unreadable);
        }
        ValueJudgement judgement;
        if (student.readings) {
            judgement = JudgeValue(columns[i], value, *student.readings->key);
        }
        const char mark = value.readable() && value.decimals > 0 ? value.mark : recordMark;
        grade.values.push_back({value.text, student.readings ? UnitsText(judgement.expectedUnits,
                                                                         judgement.expectedDecimals,
                                                                         std::string_view(&mark, 1))
                                                             : std::string()});
        judgements.push_back(std::move(judgement));
    }
    return judgements;
}

// The record's verdict from its values', a mass right by the student's own
// means counted right; the values' notes go to `valueNotes`.
Verdict VerdictOfValues(const SubmittedRecord& record, const std::vector<KeyColumn>& columns,
                        std::vector<ValueJudgement>& judgements, std::string& valueNotes) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i] == KeyColumn::Mass && judgements[i].verdict == ValueVerdict::Wrong &&
            MassFromOwnMeans(record.values[i], judgements[i], columns, record.values, judgements)) {
            judgements[i].verdict = ValueVerdict::Right;
            AddNote(judgements[i].note, "масса: верна по своим средним h и d");
        }
        AddNote(valueNotes, judgements[i].note);
    }
    const auto verdictIs = [&](ValueVerdict verdict) {
        return [verdict](const ValueJudgement& j) { return j.verdict == verdict; };
    };
    if (std::any_of(judgements.begin(), judgements.end(), verdictIs(ValueVerdict::Wrong))) {
        return Verdict::Wrong;
    }
    if (std::any_of(judgements.begin(), judgements.end(), verdictIs(ValueVerdict::Imprecise))) {
        return Verdict::Imprecise;
    }
    return Verdict::Right;
}

// A slip in the name that explains a result wrong for its key: the name as
// the sheet writes it, typed into the program, or a variant of either
// name. Sets `writtenBase` to the written name's a.
std::string SlipThatExplains(const Student& student, const std::vector<KeyColumn>& columns,
                             std::optional<std::int64_t>& writtenBase) {
    const SubmittedRecord& record = *student.record;
    const std::int64_t base = student.readings->readings.baseReading;
    if (student.keyName == record.name) {
        writtenBase = base;
        return MatchingVariants(record, record.name, base, columns);
    }
    const std::optional<StudentReadings> written = ReadingsOrNone(record.name);
    if (written) {
        writtenBase = written->readings.baseReading;
        if (AllRight(record, columns, *written->key)) {
            return "верно для имени, как оно написано";
        }
    }
    std::string variant = MatchingVariants(record, student.keyName, base, columns);
    if (variant.empty() && written) {
        variant = MatchingVariants(record, record.name, *writtenBase, columns);
    }
    return variant;
}

// For a wrong result: first a slip in the name that explains it, then the
// key of another's readings that it equals. Only a row matched to a roster's
// student is said to copy it; without a roster it is a remark beside why the
// result is wrong for its own name, and a row the roster does not know gets
// neither.
void ExplainWrong(const Student& student, const Class& students,
                  const std::vector<KeyColumn>& columns, GradedRecord& grade,
                  std::string& valueNotes) {
    std::optional<std::int64_t> writtenBase;
    if (std::string variant = SlipThatExplains(student, columns, writtenBase); !variant.empty()) {
        grade.verdict = Verdict::Variant;
        valueNotes = std::move(variant);
        return;
    }
    const bool onRoster = student.rosterStudent.has_value();
    if (students.roster && !onRoster) {
        return;
    }
    const std::int64_t base = student.readings->readings.baseReading;
    std::vector<const KeyHolder*> copied;
    for (const auto& [otherBase, others] : students.keysOfBase) {
        if (otherBase != base && otherBase != writtenBase &&
            AllRight(*student.record, columns, others.front().key)) {
            for (const KeyHolder& other : others) {
                copied.push_back(&other);
            }
        }
    }
    if (copied.empty()) {
        return;
    }
    const std::string copiedNote = "совпадает с ключом: " + NameList(NamesOf(copied));
    if (onRoster) {
        valueNotes = copiedNote;
    } else {
        AddNote(valueNotes, copiedNote);
    }
}

GradedRecord GradeKey(const Student& student, const Class& students,
                      const std::vector<KeyColumn>& columns, char fileMark) {
    const SubmittedRecord& record = *student.record;
    GradedRecord grade{record.line, record.name, Verdict::Right, {}, {}};
    std::string unreadable = record.unreadable;
    const auto withMatch = [&](std::string note) {
        std::string both = student.matchNote;
        AddNote(both, note);
        return both;
    };
    if (!student.readings) {
        AddNote(unreadable, "имя слишком длинное для точного ключа");
    }
    std::vector<ValueJudgement> judgements =
        JudgeValues(student, columns, fileMark, grade, unreadable);
    if (!unreadable.empty()) {
        grade.verdict = Verdict::Unreadable;
        grade.note = withMatch("строка " + std::to_string(record.line) + ": " + unreadable);
        return grade;
    }
    std::string valueNotes;
    grade.verdict = VerdictOfValues(record, columns, judgements, valueNotes);
    if (grade.verdict == Verdict::Wrong) {
        ExplainWrong(student, students, columns, grade, valueNotes);
    }
    grade.note = withMatch(std::move(valueNotes));
    return grade;
}

// The key's columns, then the report sheet's, then who shares the readings.
GradedRecord Grade(const Student& student, const Class& students,
                   const std::vector<KeyColumn>& columns, char fileMark,
                   const SubmittedResults& results, const ReportMethod& method) {
    GradedRecord grade = GradeKey(student, students, columns, fileMark);
    const bool readable = grade.verdict != Verdict::Unreadable;
    const SubmittedRecord& record = *student.record;
    if (!results.processingColumns.empty()) {
        AddProcessingGrade(record, student.readings ? &student.readings->readings : nullptr,
                           columns, results.processingColumns, method, WrittenMark(record.values),
                           fileMark, grade);
    }
    if (readable) {
        const std::int64_t base = student.readings->readings.baseReading;
        if (const std::string others = students.shared.othersOf(student.keyName, base);
            !others.empty()) {
            AddNote(grade.note, "одинаковые показания: " + others);
        }
    }
    return grade;
}

// Two rows for one roster student are both graded, each naming the lines.
void FlagRowsOfOneStudent(const Class& students, GradedClass& graded) {
    std::map<std::size_t, std::vector<std::size_t>> rowsOf; // by roster student
    for (std::size_t row = 0; row < students.students.size(); ++row) {
        if (const auto rosterStudent = students.students[row].rosterStudent) {
            rowsOf[*rosterStudent].push_back(row);
        }
    }
    for (const auto& [rosterStudent, rows] : rowsOf) {
        if (rows.size() < 2) {
            continue;
        }
        std::string lines;
        for (const std::size_t row : rows) {
            lines += lines.empty() ? "" : ", ";
            lines += std::to_string(graded.records[row].line);
        }
        for (const std::size_t row : rows) {
            AddNote(graded.records[row].note, "несколько строк одного студента: строки " + lines);
        }
    }
}

// The roster's students no row is matched to, with their keys.
void AddAbsentStudents(const ClassRoster& roster, const Class& students,
                       const std::vector<KeyColumn>& columns, std::size_t processingColumns,
                       char fileMark, GradedClass& graded) {
    std::set<std::size_t> handedIn;
    for (const Student& student : students.students) {
        if (student.rosterStudent) {
            handedIn.insert(*student.rosterStudent);
        }
    }
    for (std::size_t i = 0; i < roster.students.size(); ++i) {
        if (handedIn.contains(i)) {
            continue;
        }
        const RosterStudent& rosterStudent = roster.students[i];
        const SubmittedRecord nothing{
            0, rosterStudent.name, std::vector<SubmittedValue>(columns.size()), {}, {}};
        const Student absent{
            &nothing, rosterStudent.name, ReadingsOrNone(rosterStudent.name), i, {}};
        GradedRecord grade{0, rosterStudent.name, Verdict::Absent, {}, "не сдал"};
        std::string unreadable;
        JudgeValues(absent, columns, fileMark, grade, unreadable);
        // The report sheet's columns, empty as the key's submitted values.
        grade.values.resize(grade.values.size() + processingColumns);
        graded.records.push_back(std::move(grade));
    }
}

} // namespace

std::string_view VerdictToken(Verdict verdict) {
    switch (verdict) {
    case Verdict::Right:
        return "right";
    case Verdict::Variant:
        return "variant";
    case Verdict::Imprecise:
        return "imprecise";
    case Verdict::Wrong:
        return "wrong";
    case Verdict::Unreadable:
        return "unreadable";
    case Verdict::Rounding:
        return "rounding";
    case Verdict::Absent:
        return "absent";
    }
    return {};
}

std::string_view VerdictWord(Verdict verdict) {
    switch (verdict) {
    case Verdict::Right:
        return "верно";
    case Verdict::Variant:
        return "вариант имени";
    case Verdict::Imprecise:
        return "неточно";
    case Verdict::Wrong:
        return "неверно";
    case Verdict::Unreadable:
        return "не прочитано";
    case Verdict::Rounding:
        return "округление";
    case Verdict::Absent:
        return "не сдал";
    }
    return {};
}

GradedClass GradeSubmittedResults(std::string_view csvText, const ClassRoster* roster,
                                  const ReportMethod& method) {
    const SubmittedResults results = ReadSubmittedResults(csvText);
    const Class students = ClassOf(results, roster);
    const char fileMark = FileMark(results.records);
    GradedClass graded{results.columns, results.processingColumns, {}};
    if (!results.processingColumns.empty()) {
        graded.method = method;
    }
    for (const Student& student : students.students) {
        graded.records.push_back(
            Grade(student, students, results.columns, fileMark, results, method));
    }
    if (roster) {
        FlagRowsOfOneStudent(students, graded);
        AddAbsentStudents(*roster, students, results.columns, results.processingColumns.size(),
                          fileMark, graded);
    }
    return graded;
}

std::string GradesCsv(const GradedClass& graded, char delimiter) {
    std::string csv;
    // A field after the first of its record.
    const auto next = [&](std::string_view field) {
        csv += delimiter;
        AppendCsvField(csv, field, delimiter);
    };
    csv += "name";
    next("verdict");
    for (const KeyColumn column : graded.columns) {
        next(std::string(KeyColumnName(column)) + "_submitted");
        next(std::string(KeyColumnName(column)) + "_expected");
    }
    for (const std::size_t column : graded.processingColumns) {
        const std::string name(kProcessingColumns[column].name);
        next(name + "_submitted");
        next(name + "_expected");
        next(name + "_verdict");
    }
    next("note");
    csv += "\r\n";
    for (const GradedRecord& record : graded.records) {
        AppendCsvField(csv, record.name, delimiter);
        next(VerdictToken(record.verdict));
        for (const GradedValue& value : record.values) {
            next(value.submitted);
            next(value.expected);
            if (&value - record.values.data() >=
                static_cast<std::ptrdiff_t>(graded.columns.size())) {
                next(value.verdict);
            }
        }
        next(record.note);
        csv += "\r\n";
    }
    return csv;
}
