#pragma once

#include "Problem.h"

#include <string_view>

// Fuzz bytes as one run of the readings tool (see SplitToolInput), with
// --output confined to a scratch file and --check to standard input. The
// roster part must parse as CheckRoster expects; the exit status must be 2
// exactly when the arguments, the roster (in its --input-encoding), a name's
// answer key or workbook cell, the --check file or a cell of its workbook
// are refused, with nothing written and a message on standard error, and 0
// otherwise, with a well-formed report where --output says (the check's csv
// exactly GradesCsv's with the delimiter given) and nothing on standard
// error. An argument that is not well-formed UTF-8 must be refused.
Problem CheckReadingsTool(std::string_view bytes);
