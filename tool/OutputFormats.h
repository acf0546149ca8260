#pragma once

#include "CommandLine.h"
#include "ReadingsTable.h"
#include "StudentReadings.h"

#include <optional>
#include <string>
#include <string_view>

// Appends the readings of every student to `out` in the chosen format.
// Writes the report one student at a time, so that a long roster never has
// to be held in memory whole. `withKey` adds the answer key's columns;
// `decimalSeparator` writes the readings, the key and, but in the grid,
// which keeps the lab window's own text, the density; `delimiter` goes
// between the csv's fields. With `processing` (--key=full), the report
// sheet's steps under that method follow the key, and the method is
// written out: a line heading the grid, a csv column, a json object.
class ReportFormatter {
public:
    ReportFormatter(OutputFormat format, bool withKey, std::string_view decimalSeparator,
                    char delimiter = ',', std::optional<ReportMethod> processing = std::nullopt);

    void begin(std::string& out) const;
    void add(std::string& out, const StudentReadings& student);
    void end(std::string& out) const;

private:
    OutputFormat format_;
    bool withKey_;
    std::string separator_;
    char delimiter_;
    std::optional<ReportMethod> processing_;
    bool holdsStudents_ = false; // whether the report holds a student already
    ReadingsTable table_;        // the grid's texts, header column written once
};
