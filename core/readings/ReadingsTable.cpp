/*
 * Fills the table of reading texts and writes it out as tab-separated lines. Cells are addressed
 * column first: column 0 holds the headers, set by WriteHeaderColumn, and BuildReadings fills the
 * others, one for each measurement.
 */
#include "ReadingsTable.h"

#include <string>

std::string DensityText() {
    // Uses its own comma, not a caller's separator: {89, 1} is "8,9".
    return ReadingText(kDensity, ",");
}

void WriteHeaderColumn(ReadingsTable& table) {
    table[0][1] = kLengthHeader;
    table[0][2] = kDiameterHeader;
    table[0][3] = kDensityHeader;
}

// Appends to `out` without clearing it; the last row ends with a newline too.
void AppendTableRows(std::string& out, const ReadingsTable& table) {
    for (int row = 0; row < kReadingsRows; ++row) {
        for (int column = 0; column < kReadingsColumns; ++column) {
            if (column > 0) {
                out += '\t';
            }
            out += table[column][row];
        }
        out += '\n';
    }
}

void BuildReadings(const Readings& readings, ReadingsTable& table,
                   std::string_view decimalSeparator) {
    // The readings stand right of a few spaces, as on the original sheet.
    constexpr std::string_view padding = "   ";
    const std::string density = DensityText();
    for (int column = 1; column < kReadingsColumns; ++column) {
        auto& cells = table[column];
        // Column 1 shows measurement 0, so the table may have at most kMeasurements + 1 columns.
        const auto measurement = static_cast<std::size_t>(column - 1);
        cells[0] = "     " + std::to_string(column);
        cells[1].assign(padding).append(
            ReadingText(readings.lengths[measurement], decimalSeparator));
        cells[2].assign(padding).append(
            ReadingText(readings.diameters[measurement], decimalSeparator));
        cells[3].assign(padding).append(density);
    }
}
