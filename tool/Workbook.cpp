#include "Workbook.h"

#include "CodePoints.h"
#include "ToolErrors.h"
#include "Translation.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <xlsxwriter.h>

namespace {

// A column's width is in widths of the digit 0; a name in capitals needs
// some more.
constexpr double kWidthPerCharacter = 1.15;
constexpr double kMaxWidth = 255;

// What a workbook's XML cannot carry, for which a spreadsheet refuses the
// whole file: NUL, U+FFFE and U+FFFF. The writer stores the other C0
// controls but TAB and LF as _xHHHH_; the C1 controls and the other
// noncharacters are characters to XML 1.0.
const char* UnreadableKind(char32_t c) {
    if (c == 0) {
        return TrNoop("a NUL character");
    }
    if (c == 0xFFFE || c == 0xFFFF) {
        return TrNoop("a noncharacter");
    }
    return nullptr;
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

std::optional<std::string> UnreadableCharacter(std::string_view utf8) {
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t c = NextCodePoint(utf8, at);
        if (const char* kind = UnreadableKind(c)) {
            char number[16];
            std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(c));
            return std::string(number) + " (" + Tr(kind) + ")";
        }
    }
    return std::nullopt;
}

// The workbook's text stores a control character as _xHHHH_ (the writer
// does that), so a spreadsheet reads every _xHHHH_ as one: a text that holds
// such a sequence literally keeps it through its '_' written as _x005F_.
std::string CellText(std::string_view original) {
    std::string text;
    text.reserve(original.size());
    for (std::size_t i = 0; i < original.size(); ++i) {
        const bool escapeLike = original[i] == '_' && original.size() - i >= 7 &&
                                original[i + 1] == 'x' && IsHexDigit(original[i + 2]) &&
                                IsHexDigit(original[i + 3]) && IsHexDigit(original[i + 4]) &&
                                IsHexDigit(original[i + 5]) && original[i + 6] == '_';
        if (escapeLike) {
            // Its closing '_' may open the next one.
            text += "_x005F";
            text += original.substr(i, 6);
            i += 5;
        } else {
            text += original[i];
        }
    }
    return text;
}

double ColumnWidth(std::size_t characters) {
    return std::min(kMaxWidth, 2 + kWidthPerCharacter * static_cast<double>(characters));
}

namespace {

[[noreturn]] void ThrowNotStarted() {
    throw WriteError(Tr("cannot start the workbook"));
}

void CheckWritten(int error) {
    if (error != LXW_NO_ERROR) {
        throw WriteError(Format(Tr("cannot write the workbook: %s"),
                                {lxw_strerror(static_cast<lxw_error>(error))}));
    }
}

} // namespace

Workbook::Workbook(const std::string& folder, std::string_view sheetTitle,
                   const std::vector<std::string>& titles)
    : folder_(folder)
    , widths_(titles.size()) {
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE;
    options.use_zip64 = LXW_TRUE;
    // Its scratch files beside the workbook, where a signal's handler removes
    // them with the folder.
    options.tmpdir = folder_.data();
    workbook_ = workbook_new_opt((folder_ + "/workbook.xlsx").c_str(), &options);
    if (workbook_ == nullptr) {
        ThrowNotStarted();
    }
    sheet_ = workbook_add_worksheet(workbook_, std::string(sheetTitle).c_str());
    if (sheet_ == nullptr) {
        ThrowNotStarted();
    }
    lxw_format* const header = addFormat();
    format_set_bold(header);
    for (std::size_t column = 0; column < titles.size(); ++column) {
        text(0, column, titles[column], header);
    }
    worksheet_freeze_panes(sheet_, 1, 0);
}

Workbook::~Workbook() {
    if (workbook_ != nullptr) {
        lxw_workbook_free(workbook_);
    }
}

lxw_format* Workbook::addFormat() {
    lxw_format* const format = workbook_add_format(workbook_);
    if (format == nullptr) {
        ThrowNotStarted();
    }
    return format;
}

lxw_format* Workbook::decimalsFormat(std::size_t decimals) {
    lxw_format*& format = decimalsFormats_[decimals];
    if (format == nullptr) {
        format = addFormat();
        const std::string pattern = decimals == 0 ? "0" : "0." + std::string(decimals, '0');
        format_set_num_format(format, pattern.c_str());
    }
    return format;
}

void Workbook::text(std::uint32_t row, std::size_t column, std::string_view text,
                    lxw_format* format) {
    if (!text.empty()) {
        CheckWritten(worksheet_write_string(sheet_, row, static_cast<lxw_col_t>(column),
                                            CellText(text).c_str(), format));
    }
    widths_[column] = std::max(widths_[column], Utf16Units(text));
}

void Workbook::number(std::uint32_t row, std::size_t column, double value, std::size_t decimals,
                      std::size_t shownWidth) {
    CheckWritten(worksheet_write_number(sheet_, row, static_cast<lxw_col_t>(column), value,
                                        decimalsFormat(decimals)));
    widths_[column] = std::max(widths_[column], shownWidth);
}

void Workbook::addTextSheet(std::string_view sheetTitle, const std::vector<std::string>& titles,
                            const std::vector<std::vector<std::string>>& rows) {
    lxw_worksheet* const sheet = workbook_add_worksheet(workbook_, std::string(sheetTitle).c_str());
    if (sheet == nullptr) {
        ThrowNotStarted();
    }
    lxw_format* const header = addFormat();
    format_set_bold(header);
    std::vector<std::size_t> widths(titles.size());
    auto write = [&](std::uint32_t row, std::size_t column, const std::string& text,
                     lxw_format* format) {
        CheckWritten(worksheet_write_string(sheet, row, static_cast<lxw_col_t>(column),
                                            CellText(text).c_str(), format));
        widths[column] = std::max(widths[column], Utf16Units(text));
    };
    for (std::size_t column = 0; column < titles.size(); ++column) {
        write(0, column, titles[column], header);
    }
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size() && column < titles.size();
             ++column) {
            write(static_cast<std::uint32_t>(row + 1), column, rows[row][column], nullptr);
        }
    }
    for (std::size_t column = 0; column < widths.size(); ++column) {
        CheckWritten(worksheet_set_column(sheet, static_cast<lxw_col_t>(column),
                                          static_cast<lxw_col_t>(column),
                                          ColumnWidth(widths[column]), nullptr));
    }
}

std::string Workbook::close() {
    for (std::size_t column = 0; column < widths_.size(); ++column) {
        CheckWritten(worksheet_set_column(sheet_, static_cast<lxw_col_t>(column),
                                          static_cast<lxw_col_t>(column),
                                          ColumnWidth(widths_[column]), nullptr));
    }
    // The rows wait in a scratch file whose writes the writer never checks:
    // a full disk would leave a sheet cut short in a workbook that opens.
    if (std::FILE* rows = sheet_->optimize_tmpfile;
        rows != nullptr && (std::fflush(rows) != 0 || std::ferror(rows) != 0)) {
        throw WriteError(Format(Tr("cannot write the workbook: %s"), {std::strerror(errno)}));
    }
    lxw_workbook* const workbook = workbook_;
    workbook_ = nullptr;
    CheckWritten(workbook_close(workbook));
    return folder_ + "/workbook.xlsx";
}
