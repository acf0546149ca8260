#pragma once

#include <string>
#include <string_view>

// Appends `field` as an RFC 4180 field, for the csv report and the check's
// report: quoted when it holds the `delimiter` between the fields (',' or,
// for Russian spreadsheets, ';'), a quote, a CR or an LF, a quote inside
// doubled.
void AppendCsvField(std::string& out, std::string_view field, char delimiter = ',');
