#include "XlsxReport.h"

#include "CodePoints.h"
#include "CommandLine.h"
#include "NumberText.h"
#include "OutputFile.h"
#include "WorkbookTitles.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>
#include <xlsxwriter.h>

namespace {

// A worksheet's rows, the header's among them.
constexpr std::uint32_t kMaxRows = LXW_ROW_MAX;
// What a cell can hold, in UTF-16 units, as the spreadsheets count.
constexpr std::size_t kMaxCellUnits = 32767;
// A column's width is in widths of the digit 0; a name in capitals needs
// some more.
constexpr double kWidthPerCharacter = 1.15;
constexpr double kMaxWidth = 255;

std::size_t Utf16Units(std::string_view utf8) {
    std::size_t units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        // A lead byte starts one unit; that of a four-byte sequence, two.
        units += (byte & 0xc0) != 0x80 ? 1 : 0;
        units += byte >= 0xf0 ? 1 : 0;
    }
    return units;
}

// What a workbook's XML cannot carry, for which a spreadsheet refuses the
// whole file: NUL, U+FFFE and U+FFFF. The writer stores the other C0
// controls but TAB and LF as _xHHHH_; the C1 controls and the other
// noncharacters are characters to XML 1.0.
const char* UnreadableKind(char32_t c) {
    if (c == 0) {
        return "a NUL character";
    }
    if (c == 0xFFFE || c == 0xFFFF) {
        return "a noncharacter";
    }
    return nullptr;
}

// "U+FFFE (a noncharacter)" for the first such character of `utf8`, valid
// UTF-8.
std::optional<std::string> UnreadableCharacter(std::string_view utf8) {
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t c = NextCodePoint(utf8, at);
        if (const char* kind = UnreadableKind(c)) {
            char number[16];
            std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(c));
            return std::string(number) + " (" + kind + ")";
        }
    }
    return std::nullopt;
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The workbook's text stores a control character as _xHHHH_ (the writer
// does that), so a spreadsheet reads every _xHHHH_ as one: a name that holds
// such a text literally keeps it through its '_' written as _x005F_.
std::string CellText(std::string_view name) {
    std::string text;
    text.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        const bool escapeLike = name[i] == '_' && name.size() - i >= 7 && name[i + 1] == 'x' &&
                                IsHexDigit(name[i + 2]) && IsHexDigit(name[i + 3]) &&
                                IsHexDigit(name[i + 4]) && IsHexDigit(name[i + 5]) &&
                                name[i + 6] == '_';
        if (escapeLike) {
            // Its closing '_' may open the next one.
            text += "_x005F";
            text += name.substr(i, 6);
            i += 5;
        } else {
            text += name[i];
        }
    }
    return text;
}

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
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE;
    options.use_zip64 = LXW_TRUE;
    workbook_ = workbook_new_opt(path.c_str(), &options);
    if (workbook_ == nullptr) {
        throw WriteError("cannot start the workbook");
    }
    sheet_ = workbook_add_worksheet(workbook_, kSheetTitle.data());
    header_ = workbook_add_format(workbook_);
    if (sheet_ == nullptr || header_ == nullptr) {
        throw WriteError("cannot start the workbook");
    }
    format_set_bold(header_);
    for (std::size_t decimals = 0; decimals < decimals_.size(); ++decimals) {
        decimals_[decimals] = workbook_add_format(workbook_);
        if (decimals_[decimals] == nullptr) {
            throw WriteError("cannot start the workbook");
        }
        const std::string pattern = decimals == 0 ? "0" : "0." + std::string(decimals, '0');
        format_set_num_format(decimals_[decimals], pattern.c_str());
    }

    std::vector<std::string_view> titles(kReadingTitles.begin(), kReadingTitles.end());
    if (withKey_) {
        titles.insert(titles.end(), kKeyTitles.begin(), kKeyTitles.end());
        titles.push_back(kSameReadingsTitle);
    }
    titles.insert(titles.end(), kSumTitles.begin(), kSumTitles.end());
    for (std::size_t column = 0; column < titles.size(); ++column) {
        Check(worksheet_write_string(sheet_, 0, static_cast<lxw_col_t>(column),
                                     titles[column].data(), header_));
        widths_[column] = Utf16Units(titles[column]);
    }
    columns_ = titles.size();
    worksheet_freeze_panes(sheet_, 1, 0);
    row_ = 1;
}

XlsxReport::~XlsxReport() {
    if (workbook_ != nullptr) {
        // Abandoned: the caller removes the file.
        workbook_close(workbook_);
    }
}

void XlsxReport::Check(int error) const {
    if (error != LXW_NO_ERROR) {
        throw WriteError(std::string("cannot write the workbook: ") +
                         lxw_strerror(static_cast<lxw_error>(error)));
    }
}

void XlsxReport::Write(int column, const Decimal& value, int decimals) {
    Check(worksheet_write_number(sheet_, row_, static_cast<lxw_col_t>(column), DecimalValue(value),
                                 decimals_[static_cast<std::size_t>(decimals)]));
    // As the format shows it: the integer part, the point and the decimals.
    std::int64_t integer = value.units;
    for (int i = 0; i < value.decimals; ++i) {
        integer /= 10;
    }
    const std::size_t width =
        IntegerText(integer).size() + (decimals > 0 ? 1 + static_cast<std::size_t>(decimals) : 0);
    auto& widest = widths_[static_cast<std::size_t>(column)];
    widest = std::max(widest, width);
}

void XlsxReport::Add(const StudentReadings& student) {
    const std::string studentNumber = "student " + std::to_string(row_);
    if (row_ >= kMaxRows) {
        throw UsageError("more than " + std::to_string(kMaxRows - 1) +
                         " names: a worksheet has no more rows");
    }
    if (const std::optional<std::string> character = UnreadableCharacter(student.name)) {
        throw UsageError("the name of " + studentNumber + " holds " + *character +
                         ", which a spreadsheet cannot read");
    }
    const std::size_t units = Utf16Units(student.name);
    if (units > kMaxCellUnits) {
        throw UsageError("the name of " + studentNumber + " has " + std::to_string(units) +
                         " characters, more than a spreadsheet cell holds (" +
                         std::to_string(kMaxCellUnits) + ")");
    }
    // Always text: a name that begins with '=' stays a name.
    Check(worksheet_write_string(sheet_, row_, 0, CellText(student.name).c_str(), nullptr));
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
        if (!student.sameReadings.empty()) {
            Check(worksheet_write_string(sheet_, row_, static_cast<lxw_col_t>(column),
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
        const double width =
            std::min(kMaxWidth, 2 + kWidthPerCharacter * static_cast<double>(widths_[column]));
        Check(worksheet_set_column(sheet_, static_cast<lxw_col_t>(column),
                                   static_cast<lxw_col_t>(column), width, nullptr));
    }
    lxw_workbook* const workbook = workbook_;
    workbook_ = nullptr;
    Check(workbook_close(workbook));
}
