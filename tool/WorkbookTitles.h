#pragma once

// The workbook is for people: its sheet and its columns are titled in
// Russian, with units. It holds the csv's values (ReportColumns.h has their
// machine names), with S and a, which only tell how the readings came
// about, last.

#include "ReportColumns.h"

#include <array>
#include <string_view>

// Each title is a whole literal, so its data() ends in a NUL, as
// libxlsxwriter wants.

inline constexpr std::string_view kSheetTitle = "Показания";

inline constexpr std::string_view kNameTitle = "Фамилия и имя";

// The name, h1..h5, d1..d5 and the density.
inline constexpr std::array<std::string_view, 12> kReadingTitles = {
    kNameTitle, "h1, мм", "h2, мм", "h3, мм", "h4, мм", "h5, мм",
    "d1, мм",   "d2, мм", "d3, мм", "d4, мм", "d5, мм", "Плотность, г/см³"};

// In the order of kKeyColumns.
inline constexpr std::array<std::string_view, 3> kKeyTitles = {"Среднее h, мм", "Среднее d, мм",
                                                               "Масса, г"};

inline constexpr std::string_view kSameReadingsTitle = "Одинаковые показания";

// The byte sum S and the base value a, after the key's columns.
inline constexpr std::array<std::string_view, 2> kSumTitles = {"S", "a"};

// The check's workbook (CheckWorkbook.h): the name, the verdict, for each
// submitted column its title with what was submitted and what was expected,
// and the note.
inline constexpr std::string_view kCheckSheetTitle = "Проверка";
inline constexpr std::string_view kVerdictTitle = "Оценка";
inline constexpr std::string_view kSubmittedSuffix = ": сдано";
inline constexpr std::string_view kExpectedSuffix = ": ожидалось";
// A report sheet's column's own verdict, after those two.
inline constexpr std::string_view kStepVerdictSuffix = ": оценка";
inline constexpr std::string_view kNoteTitle = "Примечание";

static_assert(kReadingTitles.size() + kSumTitles.size() == kReadingColumns.size());
static_assert(kKeyTitles.size() == kKeyColumns.size());
