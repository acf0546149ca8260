#pragma once

// The readings as the lab window's grid shows them: the last step of the
// way from a name to its readings, which core/names/NameBytes.h describes.

#include "Readings.h"

#include <array>
#include <string>
#include <string_view>

inline constexpr int kReadingsColumns = 6;
inline constexpr int kReadingsRows = 4;

// Cell texts addressed [column][row], like the grid that shows them.
// Everything BuildReadings writes is ASCII but the separator; the header
// texts are UTF-8.
using ReadingsTable = std::array<std::array<std::string, kReadingsRows>, kReadingsColumns>;

// The texts of column 0, rows 1 to 3, as the lab window shows them. The
// unbalanced parenthesis and the trailing space are part of the original sheet.
inline constexpr std::string_view kLengthHeader = "ДЛИНА ЦИЛИНДРА h, мм)";
inline constexpr std::string_view kDiameterHeader = "ДИАМЕТР ЦИЛИНДРА d,(мм)";
inline constexpr std::string_view kDensityHeader = "ПЛОТНОСТЬ МАТЕРИАЛА р, г/см3 ";

// The density as the lab window writes it: always with a comma, whatever
// the separator of the readings.
std::string DensityText();

// Column 0 of rows 1 to 3; leaves every other cell alone.
void WriteHeaderColumn(ReadingsTable& table);

// Appends the table as text: its rows in order, cells separated by a TAB,
// each row ended by a line feed.
void AppendTableRows(std::string& out, const ReadingsTable& table);

// Writes rows 0 to 3 of columns 1 to 5: the measurement's number, its length
// and diameter (ReadingText), and the density, each right of a few spaces.
// `decimalSeparator` is one character, UTF-8 encoded; the density row
// always keeps its comma.
void BuildReadings(const Readings& readings, ReadingsTable& table,
                   std::string_view decimalSeparator);
