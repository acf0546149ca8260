#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

using CsvRecord = std::vector<std::string>;

// Strict RFC 4180: every record ends in CRLF; a field holding a comma, quote,
// CR or LF is quoted, with its quotes doubled. Nothing when `text` breaks a rule.
std::optional<std::vector<CsvRecord>> ParseCsv(std::string_view text);
