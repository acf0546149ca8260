#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A class's submitted results as read from their csv file, before anything is
// judged.

// The answer key's columns a file can submit, by their names in the tool's
// own csv.
enum class KeyColumn { MeanLength, MeanDiameter, Mass };

std::string_view KeyColumnName(KeyColumn column); // "mean_h", "mean_d", "mass"

// Beyond this many decimals a value is not taken as a result but as a
// malformed file: no calculation by hand or in a spreadsheet writes more.
inline constexpr int kMaxSubmittedDecimals = 30;

// A decimal number as a student wrote it.
struct SubmittedValue {
    std::string text; // as written, with the spaces around it dropped; empty when none
    bool negative = false;
    std::string units; // its digits without the mark and without leading zeros ("0" for zero)
    int decimals = 0;  // digits after the mark
    char mark = '.';   // the decimal mark written, '.' when none

    bool Empty() const { return text.empty(); }
};

struct SubmittedRecord {
    std::size_t line = 0;               // where the record starts, from 1
    std::string name;                   // UTF-8, as written
    std::vector<SubmittedValue> values; // one per submitted column
};

struct SubmittedResults {
    std::vector<KeyColumn> columns; // in the order of the header
    std::vector<SubmittedRecord> records;
};

// Reads the file: UTF-8 (a leading byte order mark dropped), RFC 4180
// quoting, a header line with `name` and any of the key's columns (others are
// ignored), delimited by ';' when the header line holds one outside quotes
// and by ',' otherwise. Lines and records that are empty are skipped. Values
// are decimal numbers with a decimal comma or point, or empty.
// Throws UsageError, with the line number, on anything else.
SubmittedResults ReadSubmittedResults(std::string_view csvText);
