/*
 * Writes students into a one-sheet workbook, a row at a time. The constructor lays down the number
 * formats and the title row, Add checks a name and then fills the next row from left to right, and
 * Close sets the column widths and saves. The widths gather in widths_ as titles and values are
 * written, which is why they are set last.
 */
#include "XlsxReport.h"

#include "CommandLine.h"
#include "NumberText.h"
#include "Translation.h"
#include "Workbook.h"
#include "WorkbookTitles.h"

#include <algorithm>
#include <optional>
#include <vector>
#include <xlsxwriter.h>

namespace {

// A worksheet's rows, the header's among them.
constexpr std::uint32_t kMaxRows = LXW_ROW_MAX;
// Turns whole units into a number with a single division: 3105 units with 2 decimals become 3105 /
// 100 = 31.05.
double DecimalValue(const Decimal& value) {
    double scale = 1;
    for (int i = 0; i < value.decimals; ++i) {
        scale *= 10;
    }
    // Both exact below 2^53, so the quotient is the double nearest the
    // reading.
    return static_cast<double>(value.units) / scale;
}

} // namespace

XlsxReport::XlsxReport(const std::string& path, bool withKey)
    : withKey_(withKey) {
    workbook_ = StartWorkbook(path);
    sheet_ = workbook_add_worksheet(workbook_, kSheetTitle.data());
    header_ = workbook_add_format(workbook_);
    if (sheet_ == nullptr || header_ == nullptr) {
        ThrowWorkbookNotStarted();
    }
    format_set_bold(header_);
    for (std::size_t decimals = 0; decimals < decimals_.size(); ++decimals) {
        decimals_[decimals] = workbook_add_format(workbook_);
        if (decimals_[decimals] == nullptr) {
            ThrowWorkbookNotStarted();
        }
        // The index is the number of decimals, so Write picks a format directly: 2 gives "0.00".
        const std::string pattern = decimals == 0 ? "0" : "0." + std::string(decimals, '0');
        format_set_num_format(decimals_[decimals], pattern.c_str());
    }

    std::vector<std::string_view> titles(kReadingTitles.begin(), kReadingTitles.end());
    // These titles must follow the order in which Add writes its cells. The key's columns push S
    // and a to the right, so withKey_ has to agree with whether the students carry a key.
    if (withKey_) {
        titles.insert(titles.end(), kKeyTitles.begin(), kKeyTitles.end());
        titles.push_back(kSameReadingsTitle);
    }
    titles.insert(titles.end(), kSumTitles.begin(), kSumTitles.end());
    for (std::size_t column = 0; column < titles.size(); ++column) {
        CheckWritten(worksheet_write_string(sheet_, 0, static_cast<lxw_col_t>(column),
                                            titles[column].data(), header_));
        widths_[column] = Utf16Units(titles[column]);
    }
    columns_ = titles.size();
    worksheet_freeze_panes(sheet_, 1, 0);
    // Row 0 holds the titles, so row_ is also the next student's number, counted from one.
    row_ = 1;
}

XlsxReport::~XlsxReport() {
    if (workbook_ != nullptr) {
        // Abandoned: the caller removes the file.
        workbook_close(workbook_);
    }
}

// `decimals` indexes decimals_, so it must lie in 0 to 3. It sets how the number is shown; the
// cell keeps the value undiminished.
void XlsxReport::Write(int column, const Decimal& value, int decimals) {
    CheckWritten(worksheet_write_number(sheet_, row_, static_cast<lxw_col_t>(column),
                                        DecimalValue(value),
                                        decimals_[static_cast<std::size_t>(decimals)]));
    // As the format shows it: the integer part, the point and the decimals.
    std::int64_t integer = value.units;
    // Drops the value's own decimals: 3105 units with 2 decimals leave 31, and shown with 2 the
    // width is 2 + 1 + 2 = 5, as in 31.05.
    for (int i = 0; i < value.decimals; ++i) {
        integer /= 10;
    }
    const std::size_t width =
        IntegerText(integer).size() + (decimals > 0 ? 1 + static_cast<std::size_t>(decimals) : 0);
    auto& widest = widths_[static_cast<std::size_t>(column)];
    widest = std::max(widest, width);
}

void XlsxReport::Add(const StudentReadings& student) {
    const std::string studentNumber = std::to_string(row_);
    // Rows count from zero, so kMaxRows - 1 is the last one usable. This check and those on the
    // name come before the first cell, so a refused student leaves no half-written row.
    if (row_ >= kMaxRows) {
        throw UsageError(Format(Tr("more than %s names: a worksheet has no more rows"),
                                {std::to_string(kMaxRows - 1)}));
    }
    if (const std::optional<std::string> character = UnreadableCharacter(student.name)) {
        throw UsageError(
            Format(Tr("the name of student %s holds %s, which a spreadsheet cannot read"),
                   {studentNumber, *character}));
    }
    const std::size_t units = Utf16Units(student.name);
    if (units > kMaxCellUnits) {
        throw UsageError(
            Format(Tr("the name of student %s has %s characters, more than a "
                      "spreadsheet cell holds (%s)"),
                   {studentNumber, std::to_string(units), std::to_string(kMaxCellUnits)}));
    }
    // Always text: a name that begins with '=' stays a name.
    CheckWritten(worksheet_write_string(sheet_, row_, 0, CellText(student.name).c_str(), nullptr));
    widths_[0] = std::max(widths_[0], units);

    const Readings& readings = student.readings;
    int column = 1;
    // Lengths to 0.1 mm, diameters to 0.01 mm: a diameter of 31 mm shows
    // as 31.00, as on a micrometer.
    for (const Decimal& length : readings.lengths) {
        Write(column++, length, 1);
    }
    for (const Decimal& diameter : readings.diameters) {
        Write(column++, diameter, 2);
    }
    Write(column++, kDensity, 1);
    if (student.key) {
        Write(column++, student.key->meanLength, 2);
        Write(column++, student.key->meanDiameter, 3);
        Write(column++, student.key->mass, 2);
        // An empty text leaves the cell unwritten, but the column still advances below, so that S
        // and a stay under their titles.
        if (!student.sameReadings.empty()) {
            CheckWritten(worksheet_write_string(sheet_, row_, static_cast<lxw_col_t>(column),
                                                CellText(student.sameReadings).c_str(), nullptr));
        }
        auto& widest = widths_[static_cast<std::size_t>(column++)];
        widest = std::max(widest, Utf16Units(student.sameReadings));
    }
    Write(column++, {readings.nameSum, 0}, 0);
    Write(column, {readings.baseReading, 0}, 0);
    ++row_;
}

void XlsxReport::Close() {
    for (std::size_t column = 0; column < columns_; ++column) {
        CheckWritten(worksheet_set_column(sheet_, static_cast<lxw_col_t>(column),
                                          static_cast<lxw_col_t>(column),
                                          ColumnWidth(widths_[column]), nullptr));
    }
    // workbook_close frees the workbook even when it fails, so the pointer is cleared first and
    // the destructor cannot close it again. The sheet and formats go with it: no Add may follow.
    lxw_workbook* const workbook = workbook_;
    workbook_ = nullptr;
    CheckWritten(workbook_close(workbook));
}
