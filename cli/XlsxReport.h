#pragma once

#include "StudentReadings.h"
#include "WorkbookTitles.h"

#include <array>
#include <memory>
#include <string>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

// The report as a spreadsheet workbook: the csv's values under the titles
// of WorkbookTitles.h, a bold header row kept in view, the readings and the answer key stored as
// numbers with number formats that show their decimals (the spreadsheet writes them with its own
// decimal mark), the names always as text. Rows are written as they come, so that a long roster
// takes little memory.
class XlsxReport {
public:
    // Starts the workbook at `path`. Throws WriteError.
    XlsxReport(const std::string& path, bool withKey);
    ~XlsxReport();
    XlsxReport(const XlsxReport&) = delete;
    XlsxReport& operator=(const XlsxReport&) = delete;

    // Throws UsageError for a name no cell can hold or no spreadsheet can
    // read, or one student more than a worksheet's rows, and WriteError.
    void Add(const StudentReadings& student);

    // Writes the file. Throws WriteError.
    void Close();

private:
    // `value` shown with `decimals` decimals.
    void Write(int column, const Decimal& value, int decimals);

    lxw_workbook* workbook_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    bool withKey_;
    std::size_t columns_ = 0;
    std::uint32_t row_ = 0;
    lxw_format* header_ = nullptr;
    std::array<lxw_format*, 4> decimals_{}; // "0", "0.0", "0.00", "0.000"
    // The widest text of each column so far, in characters: the readings,
    // the key and who shares it, S and a.
    std::array<std::size_t, kReadingTitles.size() + kKeyTitles.size() + 1 + kSumTitles.size()>
        widths_{};
};
