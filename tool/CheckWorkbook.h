#pragma once

#include "ResultCheck.h"

#include <string>

// The check's grades as a workbook for a teacher, on one sheet under the
// Russian titles of WorkbookTitles.h: the name, the verdict as a word on a
// fill of its own colour, for each submitted column the value as the
// student wrote it, as text, and as expected, a number where a spreadsheet
// can show it as written; then the note. The header row is bold and kept in
// view, the names and all that was submitted are text. The report sheet's
// columns have a third, their own verdict as a word, and a second sheet,
// «Метод», states the method they were judged by.

// Writes the workbook in `folder` and returns its path. Throws InputError, with the line of the
// check file, for a text that no spreadsheet can read or no cell can hold
// and for more records than a worksheet's rows; WriteError.
std::string WriteCheckWorkbook(const GradedClass& graded, const std::string& folder);
