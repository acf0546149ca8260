#pragma once

// The columns of the tool's csv report by their machine names, in order,
// which the json and a check file keep too (the workbook titles them for
// people, WorkbookTitles.h), and the answer key's columns that a check file
// may hold.

#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 14> kReadingColumns = {
    "name", "S", "a", "h1", "h2", "h3", "h4", "h5", "d1", "d2", "d3", "d4", "d5", "density"};

// In the order of KeyColumn (SubmittedResults.h): mean length, mean
// diameter, mass.
inline constexpr std::array<std::string_view, 3> kKeyColumns = {"mean_h", "mean_d", "mass"};

// After the key's columns, in csv and the workbook: the other students of
// the roster whose readings are the same.
inline constexpr std::string_view kSameReadingsColumn = "same_readings";
