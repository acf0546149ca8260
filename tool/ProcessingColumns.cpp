/*
 * Looks up what a computed report sheet holds for one processing column, as a figure or as text; a
 * column without a step stands for the result line.
 */
#include "ProcessingColumns.h"

std::optional<ShownValue> ShownFigure(const ReportSheet& sheet, const ProcessingColumn& column) {
    if (!column.step) {
        return std::nullopt;
    }
    // The step's enum value is its index in `shown`.
    return sheet.shown[static_cast<std::size_t>(*column.step)];
}

std::string ProcessingText(const ReportSheet& sheet, const ProcessingColumn& column,
                           std::string_view decimalSeparator) {
    if (!column.step) {
        return sheet.result ? ResultLineText(*sheet.result, decimalSeparator) : std::string();
    }
    const std::optional<ShownValue> figure = ShownFigure(sheet, column);
    return figure ? ShownText(*figure, decimalSeparator) : std::string();
}
