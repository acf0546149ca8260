#include "CheckWorkbook.h"

#include "CodePoints.h"
#include "ProcessingCheck.h"
#include "ReportMethodOption.h"
#include "ToolErrors.h"
#include "Translation.h"
#include "TypedNumber.h"
#include "Workbook.h"
#include "WorkbookTitles.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <string_view>
#include <vector>
#include <xlsxwriter.h>

namespace {

// A spreadsheet shows at most 15 significant digits of a number, and a
// number format at most 30 decimals: an expected value of more stays text,
// so that it reads as it should be written.
constexpr std::size_t kMaxShownDigits = 15;
constexpr std::size_t kMaxShownDecimals = 30;

// Each submitted column's two follow the name and the verdict.
constexpr std::size_t kFirstValueColumn = 2;

// The fill behind each verdict's word: the word tells whoever cannot tell
// the colours apart.
lxw_color_t VerdictFill(Verdict verdict) {
    switch (verdict) {
    case Verdict::Right:
        return 0xC6EFCE; // green
    case Verdict::Variant:
        return 0xFFF2CC; // light yellow
    case Verdict::Imprecise:
        return 0xFFC000; // amber
    case Verdict::Wrong:
        return 0xFFC7CE; // light red
    case Verdict::Unreadable:
    case Verdict::Absent:
        return 0xD9D9D9; // grey
    case Verdict::Rounding:
        return 0xFCE4D6; // light orange
    }
    return LXW_COLOR_WHITE;
}

struct ShownNumber {
    double value = 0;
    std::size_t decimals = 0;
};

// An expected value, "-31,46" or "211.7", as the number a spreadsheet
// shows just so; none for any other text. Read as a student's value is, but
// without a unit: a cell's number has none.
std::optional<ShownNumber> AsShownNumber(std::string_view text) {
    const std::optional<TypedNumber> number = ReadTypedNumber(text);
    if (!number || number->unit != TypedUnit::None) {
        return std::nullopt;
    }
    const std::string digits = number->integer + number->fraction;
    const std::size_t significant =
        digits.size() - std::min(digits.find_first_not_of('0'), digits.size());
    if (significant > kMaxShownDigits || number->fraction.size() > kMaxShownDecimals) {
        return std::nullopt;
    }
    const std::string written = (number->negative ? "-" : "") + number->integer +
                                (number->mark != 0 ? "." + number->fraction : "");
    ShownNumber shown{0, number->fraction.size()};
    std::from_chars(written.data(), written.data() + written.size(), shown.value);
    return shown;
}

// What a cell cannot hold, refused with the line of the check file it comes
// from.
void RefuseUnwritable(std::size_t line, std::string_view title, std::string_view text) {
    std::string problem;
    if (const std::optional<std::string> character = UnreadableCharacter(text)) {
        problem = Format(Tr("the cell \"%s\" holds %s, which a spreadsheet cannot read"),
                         {std::string(title), *character});
    } else if (const std::size_t units = Utf16Units(text); units > kMaxCellUnits) {
        problem =
            Format(Tr("the cell \"%s\" has %s characters, more than a spreadsheet cell "
                      "holds (%s)"),
                   {std::string(title), std::to_string(units), std::to_string(kMaxCellUnits)});
    } else {
        return;
    }
    throw InputError(Format(Tr("line %s of the check file: %s"), {std::to_string(line), problem}));
}

std::vector<std::string> Titles(const GradedClass& graded) {
    std::vector<std::string> titles = {std::string(kNameTitle), std::string(kVerdictTitle)};
    for (const KeyColumn column : graded.columns) {
        const std::string_view title = kKeyTitles[static_cast<std::size_t>(column)];
        titles.push_back(std::string(title) + std::string(kSubmittedSuffix));
        titles.push_back(std::string(title) + std::string(kExpectedSuffix));
    }
    // The report sheet's columns with their own verdict.
    for (const std::size_t column : graded.processingColumns) {
        const std::string_view title = kProcessingColumns[column].title;
        titles.push_back(std::string(title) + std::string(kSubmittedSuffix));
        titles.push_back(std::string(title) + std::string(kExpectedSuffix));
        titles.push_back(std::string(title) + std::string(kStepVerdictSuffix));
    }
    titles.emplace_back(kNoteTitle);
    return titles;
}

// The sheet, written a row at a time.
class CheckSheet {
public:
    CheckSheet(const std::string& folder, const GradedClass& graded)
        : titles_(Titles(graded))
        , keyColumns_(graded.columns.size())
        , workbook_(folder, kCheckSheetTitle, titles_) {
        if (graded.method) {
            std::vector<std::vector<std::string>> rows;
            for (auto& [setting, value] : MethodDescription(*graded.method, ",")) {
                rows.push_back({setting, value});
            }
            workbook_.addTextSheet(
                kMethodSheetTitle,
                {std::string(kMethodSettingTitle), std::string(kMethodValueTitle)}, rows);
        }
    }

    void add(const GradedRecord& record) {
        ++row_;
        line_ = record.line;
        std::size_t column = 0;
        text(column++, record.name);
        text(column++, VerdictWord(record.verdict), verdictFormat(record.verdict));
        for (std::size_t i = 0; i < record.values.size(); ++i) {
            const GradedValue& value = record.values[i];
            text(column++, value.submitted);
            expected(column++, value.expected);
            // The report sheet's columns have a verdict of their own; none
            // where nothing was judged.
            if (i >= keyColumns_) {
                text(column++,
                     value.verdict.empty() ? std::string_view() : StepVerdictWord(value.verdict));
            }
        }
        text(column, record.note);
    }

    std::string close() { return workbook_.close(); }

private:
    lxw_format* verdictFormat(Verdict verdict) {
        lxw_format*& format = verdictFormats_[verdict];
        if (format == nullptr) {
            format = workbook_.addFormat();
            format_set_bg_color(format, VerdictFill(verdict));
        }
        return format;
    }

    // Always text: what a student wrote, "=1+2" or "31,46 мм", reads as
    // written.
    void text(std::size_t column, std::string_view written, lxw_format* format = nullptr) {
        RefuseUnwritable(line_, titles_[column], written);
        workbook_.text(row_, column, written, format);
    }

    // The number shows the decimals written, in the spreadsheet's own
    // decimal mark.
    void expected(std::size_t column, std::string_view written) {
        const std::optional<ShownNumber> number = AsShownNumber(written);
        if (!number) {
            text(column, written);
            return;
        }
        workbook_.number(row_, column, number->value, number->decimals, written.size());
    }

    std::vector<std::string> titles_;
    std::size_t keyColumns_; // the values before the report sheet's
    Workbook workbook_;
    std::map<Verdict, lxw_format*> verdictFormats_;
    lxw_row_t row_ = 0;
    std::size_t line_ = 0; // of the record being written
};

} // namespace

std::string WriteCheckWorkbook(const GradedClass& graded, const std::string& folder) {
    if (graded.records.size() >= LXW_ROW_MAX) {
        throw InputError(Format(Tr("the check file has more records than a worksheet has rows "
                                   "(%s)"),
                                {std::to_string(LXW_ROW_MAX - 1)}));
    }
    // What the students wrote is looked at first, so that a refusal names
    // its line and not that of a note naming the student.
    const std::vector<std::string> titles = Titles(graded);
    for (const GradedRecord& record : graded.records) {
        RefuseUnwritable(record.line, titles.front(), record.name);
        for (std::size_t i = 0, column = kFirstValueColumn; i < record.values.size(); ++i) {
            RefuseUnwritable(record.line, titles[column], record.values[i].submitted);
            column += i < graded.columns.size() ? 2 : 3;
        }
    }
    CheckSheet sheet(folder, graded);
    for (const GradedRecord& record : graded.records) {
        sheet.add(record);
    }
    return sheet.close();
}
