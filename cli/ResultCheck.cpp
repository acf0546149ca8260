#include "ResultCheck.h"

#include "CommandLine.h"
#include "CsvField.h"
#include "KeyArithmetic.h"
#include "NameBytes.h"
#include "NameVariants.h"
#include "StudentReadings.h"
#include "SubmittedResults.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The key's value of `column` to `decimals` decimals, in units, from the
// exact means.
std::string KeyUnits(Decimal meanLength, Decimal meanDiameter, KeyColumn column, int decimals) {
    switch (column) {
    case KeyColumn::MeanLength:
        return RoundedUnits(meanLength, decimals);
    case KeyColumn::MeanDiameter:
        return RoundedUnits(meanDiameter, decimals);
    case KeyColumn::Mass:
        return MassUnits(kDensity, meanDiameter, meanLength, decimals);
    }
    throw std::logic_error("unknown key column");
}

int KeyDecimals(KeyColumn column) {
    switch (column) {
    case KeyColumn::MeanLength:
        return kMeanLengthDecimals;
    case KeyColumn::MeanDiameter:
        return kMeanDiameterDecimals;
    case KeyColumn::Mass:
        return kMassDecimals;
    }
    throw std::logic_error("unknown key column");
}

std::string SubmittedUnits(const SubmittedValue& value) {
    return value.negative ? "-" + value.units : value.units;
}

// The decimals a value is checked and written at: the student's, or the
// key's own for a value left empty.
int ExpectedDecimals(KeyColumn column, const SubmittedValue& value) {
    return value.Empty() ? KeyDecimals(column) : value.decimals;
}

// The value of each submitted column of `key`, in units, at its expected
// decimals. The key's mass serves at its own decimals only: rounded again,
// it could be off by one.
std::vector<std::string> ExpectedUnits(const AnswerKey& key, const std::vector<KeyColumn>& columns,
                                       const std::vector<SubmittedValue>& values) {
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const int decimals = ExpectedDecimals(columns[i], values[i]);
        expected.push_back(columns[i] == KeyColumn::Mass && decimals == key.mass.decimals
                               ? std::to_string(key.mass.units)
                               : KeyUnits(key.meanLength, key.meanDiameter, columns[i], decimals));
    }
    return expected;
}

bool IsRight(const SubmittedValue& value, const std::string& expectedUnits) {
    return !value.Empty() && SubmittedUnits(value) == expectedUnits;
}

// Whether every value is given and is its expected one.
bool AllRight(const std::vector<SubmittedValue>& values, const std::vector<std::string>& expected) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!IsRight(values[i], expected[i])) {
            return false;
        }
    }
    return true;
}

// The same for the key of other means, each of its values worked out only
// while all before it were right: most variants are wrong at the first.
bool AllRight(const std::vector<SubmittedValue>& values, Decimal meanLength, Decimal meanDiameter,
              const std::vector<KeyColumn>& columns) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!IsRight(values[i],
                     KeyUnits(meanLength, meanDiameter, columns[i], values[i].decimals))) {
            return false;
        }
    }
    return true;
}

// The kinds of variant of the name whose readings make every value right,
// with the fewest changes, as a note. The readings cannot tell kinds of the
// same sum apart (one space or one small letter), so all are named.
std::string MatchingVariants(std::string_view utf8Name, std::int64_t baseAsWritten,
                             const std::vector<KeyColumn>& columns,
                             const std::vector<SubmittedValue>& values) {
    // Sums with the same a give the same readings: each a is tried once.
    std::map<std::int64_t, bool> rightForBase = {{baseAsWritten, false}};
    std::vector<std::pair<int, NameVariant>> matches; // changes, kind
    for (const VariantSums& variant : VariantSumsOf(NameToWindows1251(utf8Name))) {
        for (const VariantSum& sum : variant.sums) {
            const auto [base, isNew] = rightForBase.try_emplace(BaseReading(sum.sum), false);
            if (isNew) {
                RandomGenerator generator(kProgramSeed);
                try {
                    const Readings readings = TakeReadings(sum.sum, generator);
                    base->second =
                        AllRight(values, MeanOf(readings.lengths, kMeanLengthDecimals),
                                 MeanOf(readings.diameters, kMeanDiameterDecimals), columns);
                } catch (const std::overflow_error&) {
                    // A mean beyond 64 bits: no student's readings.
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

} // namespace

std::string CheckSubmittedResults(std::string_view csvText) {
    const SubmittedResults results = ReadSubmittedResults(csvText);

    std::string report = "name,verdict";
    for (const KeyColumn column : results.columns) {
        report += ',';
        report += KeyColumnName(column);
        report += "_submitted,";
        report += KeyColumnName(column);
        report += "_expected";
    }
    report += ",note\r\n";

    // The key of a value left empty is written with the decimal mark the
    // student used elsewhere in the record, or else in the file.
    const auto writtenMark = [](const std::vector<SubmittedValue>& values) -> std::optional<char> {
        for (const SubmittedValue& value : values) {
            if (value.decimals > 0) {
                return value.mark;
            }
        }
        return std::nullopt;
    };
    char fileMark = '.';
    for (const SubmittedRecord& record : results.records) {
        if (const std::optional<char> mark = writtenMark(record.values)) {
            fileMark = *mark;
            break;
        }
    }

    for (const SubmittedRecord& record : results.records) {
        const char recordMark = writtenMark(record.values).value_or(fileMark);
        StudentReadings student;
        try {
            student = ComputeStudentReadings(record.name, true);
        } catch (const UsageError& error) {
            throw UsageError("line " + std::to_string(record.line) +
                             " of the check file: " + error.what());
        }

        const std::vector<std::string> expected =
            ExpectedUnits(*student.key, results.columns, record.values);

        std::string verdict = "right";
        std::string note;
        if (!AllRight(record.values, expected)) {
            verdict = "wrong";
            const bool allGiven = std::none_of(record.values.begin(), record.values.end(),
                                               [](const SubmittedValue& v) { return v.Empty(); });
            if (allGiven) {
                note = MatchingVariants(record.name, student.readings.baseReading, results.columns,
                                        record.values);
                if (!note.empty()) {
                    verdict = "variant";
                }
            }
        }

        AppendCsvField(report, record.name);
        report += ',';
        report += verdict;
        for (std::size_t i = 0; i < results.columns.size(); ++i) {
            const SubmittedValue& value = record.values[i];
            const char mark = value.Empty() ? recordMark : value.mark;
            report += ',';
            AppendCsvField(report, value.text);
            report += ',';
            AppendCsvField(report,
                           UnitsText(expected[i], ExpectedDecimals(results.columns[i], value),
                                     std::string_view(&mark, 1)));
        }
        report += ',';
        AppendCsvField(report, note);
        report += "\r\n";
    }
    return report;
}
