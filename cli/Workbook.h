#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// What the tool's workbooks, the readings' and the check's, share: how text
// goes into a cell, how wide a column is, how a workbook is started and how
// its writer's errors are reported.

// What a cell can hold, in UTF-16 units, as the spreadsheets count.
inline constexpr std::size_t kMaxCellUnits = 32767;

std::size_t Utf16Units(std::string_view utf8);

// "U+FFFE (a noncharacter)" for the first character of `utf8`, valid UTF-8,
// that a workbook's XML cannot carry, so that a spreadsheet would refuse the
// whole file: NUL, U+FFFE and U+FFFF.
std::optional<std::string> UnreadableCharacter(std::string_view utf8);

// `text` as a cell stores it, so that a spreadsheet reads it back as it is.
std::string CellText(std::string_view text);

// The width of a column whose widest text has `characters` characters.
double ColumnWidth(std::size_t characters);

struct lxw_workbook;

// A workbook to be written at `path` row by row, in little memory. Throws
// WriteError.
lxw_workbook* StartWorkbook(const std::string& path);

// For a sheet or format the workbook could not add. Throws WriteError.
[[noreturn]] void ThrowWorkbookNotStarted();

// Throws WriteError for an error of the workbook's writer.
void CheckWritten(int error);
