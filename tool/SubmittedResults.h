#pragma once

#include "SubmittedValue.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A class's submitted results as read from their csv file, before anything is
// judged.

// The answer key's columns a file can submit.
enum class KeyColumn { MeanLength, MeanDiameter, Mass };

std::string_view KeyColumnName(KeyColumn column); // "mean_h", "mean_d", "mass"

struct SubmittedRecord {
    std::size_t line = 0;                // where the record starts, from 1
    std::string name;                    // UTF-8, as written
    std::vector<SubmittedValue> values;  // one per submitted column
    std::vector<std::string> processing; // as written, one per processing column
    std::string unreadable;              // why the record as a whole cannot be read, in Russian
};

struct SubmittedResults {
    std::vector<KeyColumn> columns; // in the order of the header
    // The report sheet's columns (ProcessingCheck.h), by their index in
    // kProcessingColumns, in the order of the header.
    std::vector<std::size_t> processingColumns;
    std::vector<SubmittedRecord> records;
};

// Reads the file: UTF-8 (a leading byte order mark dropped), RFC 4180
// quoting, perhaps a spreadsheet's "sep=;" line and blank lines, then a
// header line with the name's column and any of the key's and the report
// sheet's (FindProcessingColumn), by their machine names or in Russian, delimited by ';', TAB or
// ',' (the first of these the header line holds outside quotes). A header with spaces around every
// delimiter makes the spaces around every field go. Lines of nothing but
// delimiters and spaces are skipped. Only the columns used are kept.
//
// A record with a field too many or too few, or a value that is no number,
// is kept with the reason. Throws InputError, with the line number, for what
// makes the file unreadable as a whole: no header, a title not known, a
// column twice, broken quoting, text that is not UTF-8.
SubmittedResults ReadSubmittedResults(std::string_view csvText);
