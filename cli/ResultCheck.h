#pragma once

#include <string>
#include <string_view>

// Checks a class's submitted results against the answer key.
//
// `csvText` is the submitted file in UTF-8 (a leading byte order mark is
// dropped): a header line with `name` and any of `mean_h`, `mean_d`, `mass`,
// delimited by ',' or ';' (taken from the header line), then one record per
// student; values may use a decimal comma or point.
//
// Returns the report as RFC 4180 csv (CRLF line ends): `name`, `verdict`,
// then `<column>_submitted` and `<column>_expected` for each submitted column
// in the order of the header, then `note`; one record per student in the
// input's order. The verdict is `right`, `variant` or `wrong`.
//
// Throws UsageError on a malformed file, with the line number in the message,
// and for a name whose key is beyond the exact range.
std::string CheckSubmittedResults(std::string_view csvText);
