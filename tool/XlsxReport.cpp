/*
 * Turns each student into one worksheet row. The constructor fixes the header from two choices,
 * key and processing, and add() then walks a running column counter through the same blocks in the
 * same order, so Titles() and add() have to change together. row_ starts at 1, below the header,
 * and moves on only at the end of add(), so a student rejected by the checks has written no cell
 * and used no row. Workbook does the actual writing, as text or as a number with its count of
 * decimals.
 */
#include "XlsxReport.h"

#include "CodePoints.h"
#include "KeyArithmetic.h"
#include "ProcessingColumns.h"
#include "ReportMethodOption.h"
#include "ToolErrors.h"
#include "Translation.h"
#include "Workbook.h"
#include "WorkbookTitles.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>
#include <xlsxwriter.h>

namespace {

// A worksheet's rows, the header's among them.
constexpr std::uint32_t kMaxRows = LXW_ROW_MAX;

double DecimalValue(const Decimal& value) {
    double scale = 1;
    // units counts steps of the last decimal: 2345 units with 2 decimals give a scale of 100 and
    // the value 23.45. With no decimals the loop does not run and the units are the value.
    for (int i = 0; i < value.decimals; ++i) {
        scale *= 10;
    }
    // Both exact below 2^53, so the quotient is the double nearest the
    // reading.
    return static_cast<double>(value.units) / scale;
}

// Processing titles are added only within the key's block, as add() looks at a student's
// processing only when there is a key. Readings alone make 12 + 2 = 14 columns, the key without
// processing 12 + 3 + 1 + 2 = 18.
std::vector<std::string> Titles(bool withKey, bool withProcessing) {
    std::vector<std::string> titles(kReadingTitles.begin(), kReadingTitles.end());
    if (withKey) {
        titles.insert(titles.end(), kKeyTitles.begin(), kKeyTitles.end());
        if (withProcessing) {
            for (const ProcessingColumn& column : kProcessingColumns) {
                titles.emplace_back(column.title);
            }
        }
        titles.emplace_back(kSameReadingsTitle);
    }
    titles.insert(titles.end(), kSumTitles.begin(), kSumTitles.end());
    return titles;
}

} // namespace

XlsxReport::XlsxReport(const std::string& folder, bool withKey,
                       std::optional<ReportMethod> processing)
    : workbook_(folder, kSheetTitle, Titles(withKey, processing.has_value())) {
    if (processing) {
        std::vector<std::vector<std::string>> rows;
        // The spreadsheet shows its own decimal mark for numbers; the
        // method's text is the course's, with a comma.
        for (auto& [setting, value] : MethodDescription(*processing, ",")) {
            rows.push_back({setting, value});
        }
        workbook_.addTextSheet(kMethodSheetTitle,
                               {std::string(kMethodSettingTitle), std::string(kMethodValueTitle)},
                               rows);
    }
}

// `column` is a reference, so that on return the caller's counter stands just past this block.
void XlsxReport::writeProcessing(int& column, const ReportSheet& sheet) {
    for (const ProcessingColumn& processing : kProcessingColumns) {
        // The counter moves on before it is known whether there is a figure: a missing one leaves
        // its cell empty and the later ones stay under their titles.
        const std::size_t at = static_cast<std::size_t>(column++);
        if (!processing.step) {
            workbook_.text(row_, at, ProcessingText(sheet, processing, ","));
        } else if (const std::optional<ShownValue> figure = ShownFigure(sheet, processing)) {
            // A point here, not the comma of the text cells: from_chars takes only a point and
            // would read "12,5" as 12.
            const std::string text = ShownText(*figure, ".");
            // A negative count would become a huge one in the unsigned type, so it is raised to 0
            // first.
            const std::size_t decimals = static_cast<std::size_t>(std::max(figure->decimals, 0));
            // A figure of a few digits: the double nearest it, read in no
            // locale.
            double value = 0;
            std::from_chars(text.data(), text.data() + text.size(), value);
            workbook_.number(row_, at, value, decimals, text.size());
        }
    }
}

void XlsxReport::write(int column, const Decimal& value, int decimals) {
    // As the format shows it: the integer part, the point and the decimals.
    std::int64_t integer = value.units;
    // Drops the decimals one digit at a time: 3100 units with 2 decimals become 31.
    for (int i = 0; i < value.decimals; ++i) {
        integer /= 10;
    }
    // Shown with 2 decimals, 31 takes 2 + 1 + 2 = 5 characters, as in "31.00"; with none there is
    // no point to count either.
    const std::size_t width = std::to_string(integer).size() +
                              (decimals > 0 ? 1 + static_cast<std::size_t>(decimals) : 0);
    workbook_.number(row_, static_cast<std::size_t>(column), DecimalValue(value),
                     static_cast<std::size_t>(decimals), width);
}

void XlsxReport::add(const StudentReadings& student) {
    const std::string studentNumber = std::to_string(row_);
    // Rows count from 0 and the header has row 0, so row_ is also the student's number, and the
    // last row, kMaxRows - 1, is also the greatest number of names.
    if (row_ >= kMaxRows) {
        throw InputError(Format(Tr("more than %s names: a worksheet has no more rows"),
                                {std::to_string(kMaxRows - 1)}));
    }
    if (const std::optional<std::string> character = UnreadableCharacter(student.name)) {
        throw InputError(
            Format(Tr("the name of student %s holds %s, which a spreadsheet cannot read"),
                   {studentNumber, *character}));
    }
    // Counted in UTF-16 units, not in bytes: a Cyrillic letter is two bytes of UTF-8 but one unit.
    const std::size_t units = Utf16Units(student.name);
    if (units > kMaxCellUnits) {
        throw InputError(
            Format(Tr("the name of student %s has %s characters, more than a "
                      "spreadsheet cell holds (%s)"),
                   {studentNumber, std::to_string(units), std::to_string(kMaxCellUnits)}));
    }
    // Always text: a name that begins with '=' stays a name.
    workbook_.text(row_, 0, student.name);

    const Readings& readings = student.readings;
    int column = 1;
    // Lengths to 0.1 mm, diameters to 0.01 mm: a diameter of 31 mm shows
    // as 31.00, as on a micrometer.
    for (const Decimal& length : readings.lengths) {
        write(column++, length, kLengthDecimals);
    }
    for (const Decimal& diameter : readings.diameters) {
        write(column++, diameter, kDiameterDecimals);
    }
    write(column++, kDensity, kDensity.decimals);
    // The header is already written, so every student needs a key and processing just when the
    // constructor was told of them; otherwise the cells after this point slip from under their
    // titles.
    if (student.key) {
        write(column++, student.key->meanLength, kMeanLengthDecimals);
        write(column++, student.key->meanDiameter, kMeanDiameterDecimals);
        write(column++, student.key->mass, kMassDecimals);
        if (student.processing) {
            writeProcessing(column, *student.processing);
        }
        workbook_.text(row_, static_cast<std::size_t>(column++), student.sameReadings);
    }
    // The sum and the base value are whole numbers, wrapped as a Decimal without decimals so that
    // write() takes them too.
    write(column++, {readings.nameSum, 0}, 0);
    write(column, {readings.baseReading, 0}, 0);
    ++row_;
}

std::string XlsxReport::close() {
    return workbook_.close();
}
