#pragma once

#include "CommandLine.h"
#include "ReadingsTable.h"
#include "StudentReadings.h"

#include <memory>
#include <string>
#include <string_view>

class CsvRecords;

// Appends the readings of every student to `out` in the chosen format.
// Writes the report one student at a time, so that a long roster never has
// to be held in memory whole. `withKey` adds the answer key's columns;
// `decimalSeparator` writes the readings and the key.
class ReportFormatter {
public:
    ReportFormatter(OutputFormat format, bool withKey, std::string_view decimalSeparator);
    ~ReportFormatter();

    void Begin(std::string& out) const;
    void Add(std::string& out, const StudentReadings& student);
    void End(std::string& out) const;

    // For formatters that write parts of one report: whether the report
    // holds students before the next one Add writes (and End ends a report
    // that holds students).
    void ContinueAfter(bool reportHoldsStudents) { holdsStudents_ = reportHoldsStudents; }

private:
    OutputFormat format_;
    bool withKey_;
    std::string separator_;
    bool holdsStudents_ = false; // whether the report holds a student already
    std::unique_ptr<CsvRecords> csvRecords_;
    ReadingsTable table_; // the grid's texts, header column written once
};
