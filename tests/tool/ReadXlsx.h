#pragma once

#include <QJsonObject>
#include <filesystem>
#include <string>

// A workbook as a spreadsheet program reads it, through read_xlsx.py
// (openpyxl): its cells, sheet title, frozen panes and column widths.
QJsonObject ReadBackWorkbook(const std::filesystem::path& workbook);
// The sheet titled `sheet` of it.
QJsonObject ReadBackWorkbook(const std::filesystem::path& workbook, const std::string& sheet);
