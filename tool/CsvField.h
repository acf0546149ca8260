#pragma once

#include <string>
#include <string_view>

// Appends `field` as an RFC 4180 field, for the csv report and the check's
// report: quoted when it holds the `delimiter` between the fields (',' or,
// for Russian spreadsheets, ';'), a quote, a CR or an LF, a quote inside
// doubled.
//
// A spreadsheet runs a field that begins with '=', '+', '-', '@', a TAB or a
// CR as a formula, and names and handed-in values are students' texts: such
// a field is written after a "'", which makes it text. A plain number
// ("-313", "-31,46") stays as it is, a number.
void AppendCsvField(std::string& out, std::string_view field, char delimiter = ',');
