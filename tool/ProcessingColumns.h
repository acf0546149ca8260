#pragma once

#include "ReportSheet.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The full key's columns (--key=full): the report sheet's steps after the
// means and the mass, in the order a student writes them, and the result
// line. The csv and the json name them by `name`, the workbook titles them
// with their units: mm, mm² for the sums, cm³, percent and g.

struct ProcessingColumn {
    std::string_view name;
    std::string_view title;         // a whole literal, NUL-terminated for the workbook
    std::optional<ReportStep> step; // none for the result line
};

inline constexpr std::array<ProcessingColumn, 14> kProcessingColumns = {{
    {"sum_sq_h", "Σ(Δh)², мм²", ReportStep::SumOfSquaresLength},
    {"s_mean_h", "S⟨h⟩, мм", ReportStep::DeviationOfMeanLength},
    {"rand_h", "Δh сл, мм", ReportStep::RandomErrorLength},
    {"instr_h", "Δh пр, мм", ReportStep::InstrumentErrorLength},
    {"delta_h", "Δh, мм", ReportStep::TotalErrorLength},
    {"sum_sq_d", "Σ(Δd)², мм²", ReportStep::SumOfSquaresDiameter},
    {"s_mean_d", "S⟨d⟩, мм", ReportStep::DeviationOfMeanDiameter},
    {"rand_d", "Δd сл, мм", ReportStep::RandomErrorDiameter},
    {"instr_d", "Δd пр, мм", ReportStep::InstrumentErrorDiameter},
    {"delta_d", "Δd, мм", ReportStep::TotalErrorDiameter},
    {"volume", "V, см³", ReportStep::Volume},
    {"eps", "ε, %", ReportStep::RelativeError},
    {"delta_m", "Δm, г", ReportStep::MassError},
    {"result", "Результат", std::nullopt},
}};

// After the processing's columns, in the csv: the method they follow, as
// --method reads it.
inline constexpr std::string_view kMethodColumn = "method";

// The workbook's sheet of the method, and its two columns.
inline constexpr std::string_view kMethodSheetTitle = "Метод";
inline constexpr std::string_view kMethodSettingTitle = "Параметр";
inline constexpr std::string_view kMethodValueTitle = "Значение";

// The figure the sheet shows for the column's step; none for the result
// line and for what a zero mean leaves undefined.
std::optional<ShownValue> ShownFigure(const ReportSheet& sheet, const ProcessingColumn& column);

// The column's text: the figure, or the result line, with
// `decimalSeparator`; empty when there is none.
std::string ProcessingText(const ReportSheet& sheet, const ProcessingColumn& column,
                           std::string_view decimalSeparator);
