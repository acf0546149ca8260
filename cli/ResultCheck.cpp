#include "ResultCheck.h"

#include "CommandLine.h"
#include "CsvField.h"
#include "KeyArithmetic.h"
#include "NameBytes.h"
#include "NameVariants.h"
#include "StudentReadings.h"
#include "SubmittedResults.h"

#include <QString>
#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>

namespace {

// The key's value of `column` for `readings` to `decimals` decimals, in units.
std::string KeyUnits(const Readings& readings, KeyColumn column, int decimals) {
    switch (column) {
    case KeyColumn::MeanLength:
        return RoundedUnits(MeanOf(readings.lengths, kMeanLengthDecimals), decimals);
    case KeyColumn::MeanDiameter:
        return RoundedUnits(MeanOf(readings.diameters, kMeanDiameterDecimals), decimals);
    case KeyColumn::Mass:
        return MassUnits(kDensity, MeanOf(readings.diameters, kMeanDiameterDecimals),
                         MeanOf(readings.lengths, kMeanLengthDecimals), decimals);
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

// Whether every value is given and right for these readings.
bool AllRight(const Readings& readings, const std::vector<KeyColumn>& columns,
              const std::vector<SubmittedValue>& values) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (values[i].Empty() ||
            KeyUnits(readings, columns[i], values[i].decimals) != SubmittedUnits(values[i])) {
            return false;
        }
    }
    return true;
}

// The kinds of variant of the name whose readings make every value right,
// with the fewest changes, as a note. The readings cannot tell kinds of the
// same sum apart (one space or one small letter), so all are named.
std::string MatchingVariants(QStringView name, const Readings& asWritten,
                             const std::vector<KeyColumn>& columns,
                             const std::vector<SubmittedValue>& values) {
    // Sums with the same a give the same readings: each a is tried once.
    std::map<std::int64_t, bool> rightForBase = {{asWritten.baseReading, false}};
    std::vector<std::pair<int, NameVariant>> matches; // changes, kind
    for (const VariantSums& variant : VariantSumsOf(NameToWindows1251(name))) {
        for (const VariantSum& sum : variant.sums) {
            const auto [base, isNew] = rightForBase.try_emplace(BaseReading(sum.sum), false);
            if (isNew) {
                RandomGenerator generator(1);
                try {
                    base->second = AllRight(TakeReadings(sum.sum, generator), columns, values);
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

        std::string verdict = "right";
        std::string note;
        if (!AllRight(student.readings, results.columns, record.values)) {
            verdict = "wrong";
            const bool allGiven = std::none_of(record.values.begin(), record.values.end(),
                                               [](const SubmittedValue& v) { return v.Empty(); });
            if (allGiven) {
                // The file was read as valid UTF-8, its names with it.
                const QString name = QString::fromUtf8(record.name.data(),
                                                       static_cast<qsizetype>(record.name.size()));
                note = MatchingVariants(name, student.readings, results.columns, record.values);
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
            const int decimals = value.Empty() ? KeyDecimals(results.columns[i]) : value.decimals;
            const char mark = value.Empty() ? recordMark : value.mark;
            report += ',';
            AppendCsvField(report, value.text);
            report += ',';
            AppendCsvField(report,
                           UnitsText(KeyUnits(student.readings, results.columns[i], decimals),
                                     decimals, std::string_view(&mark, 1)));
        }
        report += ',';
        AppendCsvField(report, note);
        report += "\r\n";
    }
    return report;
}
