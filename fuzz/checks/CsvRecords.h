#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

using CsvRecord = std::vector<std::string>;

// Strict RFC 4180, the fields delimited by `delimiter`: every record ends in
// CRLF; a field holding the delimiter, a quote, CR or LF is quoted, with its
// quotes doubled. Nothing when `text` breaks a rule.
std::optional<std::vector<CsvRecord>> ParseCsv(std::string_view text, char delimiter = ',');
