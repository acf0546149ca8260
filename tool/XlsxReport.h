#pragma once

#include "StudentReadings.h"
#include "Workbook.h"
#include "WorkbookTitles.h"

#include <cstdint>
#include <optional>
#include <string>

// The report as a spreadsheet workbook: the csv's values under the titles
// of WorkbookTitles.h, a bold header row kept in view, the readings and the answer key stored as
// numbers with number formats that show their decimals (the spreadsheet writes them with its own
// decimal mark), the names always as text. Rows are written as they come, so that a long roster
// takes little memory.
class XlsxReport {
public:
    // Starts the workbook in `folder`; with `processing` (--key=full), the
    // report sheet's steps follow the key and the sheet «Метод» states the
    // method. Throws WriteError.
    XlsxReport(const std::string& folder, bool withKey,
               std::optional<ReportMethod> processing = std::nullopt);

    // Throws InputError for a name no cell can hold or no spreadsheet can
    // read, or one student more than a worksheet's rows, and WriteError.
    void add(const StudentReadings& student);

    // Writes the file and returns its path. Throws WriteError.
    std::string close();

private:
    // `value` shown with `decimals` decimals.
    void write(int column, const Decimal& value, int decimals);
    // The report sheet's figures and the result line from `column` on.
    void writeProcessing(int& column, const ReportSheet& sheet);

    Workbook workbook_;
    std::uint32_t row_ = 1;
};
