#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the tool's workbooks, the readings' and the check's, share: how text
// goes into a cell, how wide a column is, and the workbook itself.

// What a cell can hold, in UTF-16 units, as the spreadsheets count.
inline constexpr std::size_t kMaxCellUnits = 32767;

// "U+FFFE (a noncharacter)" for the first character of `utf8`, valid UTF-8,
// that a workbook's XML cannot carry, so that a spreadsheet would refuse the
// whole file: NUL, U+FFFE and U+FFFF.
std::optional<std::string> UnreadableCharacter(std::string_view utf8);

// `text` as a cell stores it, so that a spreadsheet reads it back as it is.
std::string CellText(std::string_view text);

// The width of a column whose widest text has `characters` characters.
double ColumnWidth(std::size_t characters);

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

// A workbook of one sheet, written row by row in little memory in a folder
// of the caller's (a ScratchFolder), with its writer's scratch files: a bold
// header row kept in view, text cells, numbers shown with their decimals,
// each column as wide as its widest text. Any error of the writer, its
// scratch files' included, is a WriteError.
class Workbook {
public:
    Workbook(const std::string& folder, std::string_view sheetTitle,
             const std::vector<std::string>& titles);
    // Closes an abandoned workbook; the caller removes the folder.
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    lxw_format* addFormat();

    // Nothing for an empty text.
    void text(std::uint32_t row, std::size_t column, std::string_view text,
              lxw_format* format = nullptr);
    // `value` shown with `decimals` decimals, `shownWidth` characters wide.
    void number(std::uint32_t row, std::size_t column, double value, std::size_t decimals,
                std::size_t shownWidth);

    // A second sheet of text, written whole: the header row of `titles` in
    // bold, then `rows`, each column as wide as its widest text.
    void addTextSheet(std::string_view sheetTitle, const std::vector<std::string>& titles,
                      const std::vector<std::vector<std::string>>& rows);

    // Writes the file and returns its path.
    std::string close();

private:
    lxw_format* decimalsFormat(std::size_t decimals);

    std::string folder_; // what the writer keeps a pointer to
    lxw_workbook* workbook_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    std::vector<std::size_t> widths_; // the widest text of each column, in characters
    std::map<std::size_t, lxw_format*> decimalsFormats_;
};
