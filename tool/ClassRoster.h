#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A class's roster as teachers have it: a list of names, one a line; a table
// with a header, in csv or TSV, as a spreadsheet saves a class list (№, ФИО or
// Фамилия and Имя, Отчество, Группа, email, ID); or a Moodle gradebook export.

struct RosterStudent {
    std::size_t line = 0;   // in the file, from 1
    std::string name;       // «Фамилия Имя», as the student types it into the program
    std::string patronymic; // kept beside the name: the program is not told it
    std::string group;
    std::string email;
    std::string id;
};

struct ClassRoster {
    std::vector<RosterStudent> students; // in the file's order
    std::vector<std::string> warnings;   // for standard error, each naming its line
};

// The roster file's text as UTF-8: in `encoding` when one is given (iconv's
// names); otherwise by its byte order mark (UTF-8, UTF-16 LE or BE), or UTF-8
// when it is valid. Throws InputError otherwise, naming --input-encoding, and
// for a workbook, saying how to save it as text. `what` names the file.
std::string RosterText(std::string_view bytes, const std::optional<std::string>& encoding,
                       const std::string& what);

// Reads the roster from its UTF-8 text (RosterText). A total line, a second
// header, a name left empty or a line end inside a name is refused with its
// line, by InputError; what may be a slip in the file (a name twice, spaces at
// its ends or two in a row, a TAB, a no-break space, a name in capitals, text
// that looks decoded in the wrong encoding) is a warning. The names are kept
// as written: the key is that of the name the student types.
ClassRoster ReadClassRoster(std::string_view text, const std::string& what);
