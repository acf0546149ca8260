#pragma once

#include <QString>
#include <xlsxwriter.h>

// The functions of libxlsxwriter a workbook is written with, loaded when the
// first workbook is: the library brings zip and cryptography libraries with
// it, whose loading took a third of the tool's start-up, and only
// --format=xlsx needs any of them.
struct XlsxLibrary {
    decltype(&workbook_new_opt) workbookNewOpt = nullptr;
    decltype(&workbook_add_worksheet) workbookAddWorksheet = nullptr;
    decltype(&workbook_add_format) workbookAddFormat = nullptr;
    decltype(&workbook_close) workbookClose = nullptr;
    decltype(&format_set_bold) formatSetBold = nullptr;
    decltype(&format_set_num_format) formatSetNumFormat = nullptr;
    decltype(&worksheet_write_string) worksheetWriteString = nullptr;
    decltype(&worksheet_write_number) worksheetWriteNumber = nullptr;
    decltype(&worksheet_freeze_panes) worksheetFreezePanes = nullptr;
    decltype(&worksheet_set_column) worksheetSetColumn = nullptr;
    decltype(&lxw_strerror) strerror = nullptr;
};

// The library the tool was built with, loaded once. Throws WriteError when
// it cannot be loaded.
const XlsxLibrary& Xlsx();

// Loads the library `fileName` (an absolute path, or a name the dynamic
// loader looks up), or throws WriteError naming it and what failed.
XlsxLibrary LoadXlsxLibrary(const QString& fileName);
