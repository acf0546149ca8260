#include "XlsxLibrary.h"

#include "OutputFile.h"

#include <QLibrary>

namespace {

// The library's file as the dynamic linker knows it (its SONAME), from the
// build.
constexpr const char* kLibraryName = XLSXWRITER_SONAME;

// `library` stays loaded: the functions are kept for the process.
template <typename Function>
void Resolve(QLibrary& library, const char* symbol, Function& function) {
    function = reinterpret_cast<Function>(library.resolve(symbol));
    if (function == nullptr) {
        throw WriteError("cannot write a workbook: " + library.fileName().toStdString() +
                         " has no " + symbol);
    }
}

} // namespace

XlsxLibrary LoadXlsxLibrary(const QString& fileName) {
    QLibrary library(fileName);
    if (!library.load()) {
        throw WriteError("cannot write a workbook: " + library.errorString().toStdString());
    }
    XlsxLibrary functions;
    Resolve(library, "workbook_new_opt", functions.workbookNewOpt);
    Resolve(library, "workbook_add_worksheet", functions.workbookAddWorksheet);
    Resolve(library, "workbook_add_format", functions.workbookAddFormat);
    Resolve(library, "workbook_close", functions.workbookClose);
    Resolve(library, "format_set_bold", functions.formatSetBold);
    Resolve(library, "format_set_num_format", functions.formatSetNumFormat);
    Resolve(library, "worksheet_write_string", functions.worksheetWriteString);
    Resolve(library, "worksheet_write_number", functions.worksheetWriteNumber);
    Resolve(library, "worksheet_freeze_panes", functions.worksheetFreezePanes);
    Resolve(library, "worksheet_set_column", functions.worksheetSetColumn);
    Resolve(library, "lxw_strerror", functions.strerror);
    return functions;
}

const XlsxLibrary& Xlsx() {
    // A load that throws is tried again by the next call.
    static const XlsxLibrary library = LoadXlsxLibrary(QString::fromLatin1(kLibraryName));
    return library;
}
