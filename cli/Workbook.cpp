#include "Workbook.h"

#include "CodePoints.h"
#include "OutputFile.h"
#include "Translation.h"

#include <algorithm>
#include <cstdio>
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

lxw_workbook* StartWorkbook(const std::string& path) {
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE;
    options.use_zip64 = LXW_TRUE;
    lxw_workbook* const workbook = workbook_new_opt(path.c_str(), &options);
    if (workbook == nullptr) {
        ThrowWorkbookNotStarted();
    }
    return workbook;
}

void ThrowWorkbookNotStarted() {
    throw WriteError(Tr("cannot start the workbook"));
}

void CheckWritten(int error) {
    if (error != LXW_NO_ERROR) {
        throw WriteError(Format(Tr("cannot write the workbook: %s"),
                                {lxw_strerror(static_cast<lxw_error>(error))}));
    }
}
