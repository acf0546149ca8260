#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// RFC 4180 fields, for the csv report and the check's report: a field is
// quoted when it holds a comma, a quote, a CR or an LF, and a quote inside
// is doubled.

bool NeedsCsvQuotes(std::string_view text);

// The most WriteCsvField can write for a field of `size` bytes.
constexpr std::size_t MaxCsvFieldSize(std::size_t size) {
    return 2 + 2 * size;
}

// Writes `field` at `out`, which has room for MaxCsvFieldSize(field.size())
// bytes; returns the end.
char* WriteCsvField(char* out, std::string_view field);

void AppendCsvField(std::string& out, std::string_view field);
