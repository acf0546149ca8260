/*
 * Turns the bytes of a class list into students, each with the number of the line it came from.
 * RosterText settles the encoding and gives UTF-8 without a byte order mark; ReadClassRoster
 * expects such text, since a mark left at the start would keep the first title from being
 * recognised. The first line that is not blank decides the layout: a header fixes the delimiter
 * and the columns for all later lines, and without one a whole line is a name. What cannot be a
 * student throws InputError with its line, while a name that merely looks odd is kept and a
 * warning added.
 */
#include "ClassRoster.h"

#include "ByteOrderMark.h"
#include "CodePoints.h"
#include "InputEncoding.h"
#include "InputLines.h"
#include "LineEnd.h"
#include "ToolErrors.h"
#include "Translation.h"
#include "Windows1251.h"

#include <QString>
#include <array>
#include <map>

namespace {

// What a column of a roster's header holds.
enum class RosterColumn { Number, FullName, Surname, FirstName, Patronymic, Group, Email, Id };

// The titles as a header may write them, lower case, ё as е, without a
// closing full stop.
const std::map<QString, RosterColumn>& KnownTitles() {
    // Looked up by what TitleKey returns, so a new key must have that form, single spaces
    // included, or it never matches.
    static const std::map<QString, RosterColumn> titles = {
        {"№", RosterColumn::Number},
        {"№ п/п", RosterColumn::Number},
        {"n", RosterColumn::Number},
        {"no", RosterColumn::Number},
        {"#", RosterColumn::Number},
        {"фио", RosterColumn::FullName},
        {"ф.и.о", RosterColumn::FullName},
        {"ф. и. о", RosterColumn::FullName},
        {"студент", RosterColumn::FullName},
        {"фамилия имя", RosterColumn::FullName},
        {"фамилия и имя", RosterColumn::FullName},
        {"фамилия, имя", RosterColumn::FullName},
        {"фамилия имя отчество", RosterColumn::FullName},
        {"name", RosterColumn::FullName},
        {"full name", RosterColumn::FullName},
        {"student", RosterColumn::FullName},
        {"фамилия", RosterColumn::Surname},
        {"surname", RosterColumn::Surname},
        {"last name", RosterColumn::Surname},
        {"имя", RosterColumn::FirstName},
        {"first name", RosterColumn::FirstName},
        {"отчество", RosterColumn::Patronymic},
        {"middle name", RosterColumn::Patronymic},
        {"группа", RosterColumn::Group},
        {"group", RosterColumn::Group},
        {"email", RosterColumn::Email},
        {"e-mail", RosterColumn::Email},
        {"адрес электронной почты", RosterColumn::Email},
        {"email address", RosterColumn::Email},
        {"id", RosterColumn::Id},
        {"id number", RosterColumn::Id},
        {"идентификационный номер", RosterColumn::Id},
    };
    return titles;
}

QString QStringOf(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Lower case comes before the replacement, so that Ё becomes е too. "  Ф.И.О. " gives "ф.и.о": the
// outer spaces and one closing stop go, the inner stops stay.
QString TitleKey(std::string_view field) {
    QString key = QStringOf(field).simplified().toLower();
    key.replace(u'ё', u'е');
    if (key.endsWith(u'.')) {
        key.chop(1);
    }
    return key;
}

// The whole field must be a title: "Группа" is one, "Группа 101" is not.
std::optional<RosterColumn> TitleColumn(std::string_view field) {
    const auto& titles = KnownTitles();
    const auto found = titles.find(TitleKey(field));
    return found == titles.end() ? std::nullopt : std::optional(found->second);
}

// A line that sums up the list rather than naming a student.
bool IsTotalLine(std::string_view firstField) {
    // A prefix is enough here, unlike for titles, so that "Итого: 25" is caught along with
    // "Итого".
    const QString key = TitleKey(firstField);
    return key.startsWith(u"итого") || key.startsWith(u"всего") || key.startsWith(u"total");
}

std::string LineOf(const std::string& what, std::size_t line) {
    return Format(Tr("line %s of %s"), {std::to_string(line), what});
}

// The fields of one line, with RFC 4180 quoting.
std::vector<std::string> Fields(std::string_view line, char delimiter, const std::string& where) {
    // Starts with one empty field, so the result is never empty, even for an empty line, and
    // back() is always valid.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one, and the second is stepped over so that
            // it does not close the field.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"' && fields.back().empty()) {
            // A quote opens a quoted field only as its first character; in Иванов "Ваня" both
            // quotes stay in the text.
            quoted = true;
        } else if (c == delimiter) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    // The caller has already split the text at line feeds, so a quoted field cannot go on in the
    // next line.
    if (quoted) {
        throw InputError(Format(Tr("%s: a quoted field is not closed"), {where}));
    }
    return fields;
}

// The delimiter of a header line: TAB, then ';', then ','.
std::optional<char> HeaderDelimiter(std::string_view line) {
    // The order matters when a title has a comma of its own: "Фамилия, имя;Группа" splits at ';'
    // into a full name and a group, not at the comma.
    for (const char delimiter : {'\t', ';', ','}) {
        if (line.find(delimiter) != std::string_view::npos) {
            return delimiter;
        }
    }
    return std::nullopt;
}

// Where each known column is in a header, when the line is one.
struct Header {
    char delimiter = '\t';
    // Positions count from 0 over all fields of the header, those with unknown titles included.
    std::map<RosterColumn, std::size_t> columns;

    // A surname column alone does not make a header; it needs the first name beside it.
    bool namesStudents() const {
        return columns.contains(RosterColumn::FullName) ||
               (columns.contains(RosterColumn::Surname) &&
                columns.contains(RosterColumn::FirstName));
    }
};

std::optional<Header> HeaderOf(std::string_view line, const std::string& where) {
    Header header;
    // A header of a single column, such as "ФИО", has no delimiter; the lines below it are then
    // split at TAB.
    header.delimiter = HeaderDelimiter(line).value_or('\t');
    const std::vector<std::string> fields = Fields(line, header.delimiter, where);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (const std::optional<RosterColumn> column = TitleColumn(fields[i])) {
            // When two titles mean the same column, as "Email" and "E-mail" do, the leftmost keeps
            // its place.
            header.columns.try_emplace(*column, i);
        }
    }
    if (!header.namesStudents()) {
        return std::nullopt;
    }
    return header;
}

bool EndsWithPatronymicSuffix(const QString& word) {
    static const std::array<const char16_t*, 8> suffixes = {u"вич",  u"вна",  u"чна", u"ична",
                                                            u"оглы", u"кызы", u"улы", u"гызы"};
    const QString lower = word.toLower();
    for (const char16_t* suffix : suffixes) {
        // The length test keeps a bare "оглы", four letters long, from counting as a patronymic by
        // itself.
        if (lower.size() > 4 && lower.endsWith(QString::fromUtf16(suffix))) {
            return true;
        }
    }
    return false;
}

// A full name's third word is a patronymic when it looks like one; the name
// is then the words before it.
void SplitFullName(std::string_view fullName, RosterStudent& student) {
    // "Иванов Пётр Сергеевич" gives the name "Иванов Пётр" and the patronymic "Сергеевич". A name
    // that ends with a space has an empty last word and so stays whole, space included, for
    // WarnAbout to report.
    const std::size_t lastSpace = fullName.find_last_of(' ');
    if (lastSpace == std::string_view::npos) {
        student.name = fullName;
        return;
    }
    const std::string_view last = fullName.substr(lastSpace + 1);
    const std::string_view before =
        fullName.substr(0, fullName.find_last_not_of(' ', lastSpace) + 1);
    // One space left in the part before means at least two words there, so "Иванов Сергеевич" is
    // not cut down to a surname.
    const bool threeWords = QStringOf(before).simplified().count(u' ') >= 1;
    if (threeWords && EndsWithPatronymicSuffix(QStringOf(last))) {
        student.name = before;
        student.patronymic = last;
    } else {
        student.name = fullName;
    }
}

// Text that was UTF-8 but was read as Windows-1251 or Latin-1 has a Р or С
// (Ð or Ñ) before nearly every other character.
bool LooksLikeMojibake(std::string_view name) {
    // In UTF-8 most Russian letters begin with byte D0 or D1, which Windows-1251 shows as Р and С,
    // and go on with a byte from 80 to BF. Ordinary Russian letters but Ё and ё lie at C0 and
    // above in Windows-1251, so "Сергей" gives no pair.
    const std::u32string text = CodePointsOfUtf8(name);
    std::size_t pairs = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const char32_t lead = text[i], next = text[i + 1];
        const auto byte = static_cast<unsigned char>(Windows1251Byte(next));
        const bool windows =
            (lead == U'Р' || lead == U'С') && next != U'?' && byte >= 0x80 && byte <= 0xBF;
        // Latin-1 or its Windows code page: a sign or symbol after the lead.
        const bool latin = (lead == U'Ð' || lead == U'Ñ') &&
                           ((next >= 0x80 && next < 0x400) || (next >= 0x2000 && next < 0x2200));
        if (windows || latin) {
            ++pairs;
            ++i;
        }
    }
    // Two pairs at least, and one for every three characters: six characters need two pairs, seven
    // need three. "Пётр" misread is eight characters in four pairs, well past the limit.
    return pairs >= 2 && pairs * 3 >= text.size();
}

bool InCapitals(std::string_view name) {
    const QString text = QStringOf(name);
    qsizetype letters = 0;
    for (const QChar c : text) {
        if (c.isLetter()) {
            ++letters;
            if (c.isLower()) {
                return false;
            }
        }
    }
    // Fewer than four letters say too little: "ЛИ А" is not reported.
    return letters >= 4;
}

// The checks are independent, so one name can add several warnings. The name itself is never
// altered.
void WarnAbout(const RosterStudent& student, const std::string& where,
               std::vector<std::string>& warnings) {
    const std::string& name = student.name;
    const auto warn = [&](const char* message) {
        warnings.push_back(Format(Tr(message), {where, name}));
    };
    if (name.starts_with(' ') || name.ends_with(' ')) {
        warn(TrNoop("%s: the name \"%s\" begins or ends with a space"));
    }
    if (name.find("  ") != std::string::npos) {
        warn(TrNoop("%s: the name \"%s\" holds two spaces in a row"));
    }
    if (name.find('\t') != std::string::npos) {
        warn(TrNoop("%s: the name \"%s\" holds a TAB"));
    }
    if (name.find("\u00A0") != std::string::npos || name.find("\u202F") != std::string::npos) {
        warn(TrNoop("%s: the name \"%s\" holds a no-break space"));
    }
    if (InCapitals(name)) {
        warn(TrNoop("%s: the name \"%s\" is in capitals; students type it in their own case"));
    }
    if (LooksLikeMojibake(name)) {
        warn(TrNoop("%s: the name \"%s\" looks like text read in the wrong encoding: check "
                    "--input-encoding"));
    }
}

// The student of a line, or nothing for a blank one.
std::optional<RosterStudent> StudentOf(std::string_view line, const std::optional<Header>& header,
                                       const std::string& where) {
    // Without a header the line is not split at all: commas, quotes and TABs stay in the name.
    std::vector<std::string> fields;
    if (header) {
        fields = Fields(line, header->delimiter, where);
    } else {
        fields.emplace_back(line);
    }
    // A line of delimiters only, such as ";;;" under a ';' header, is blank too.
    bool blank = true;
    for (const std::string& field : fields) {
        blank = blank && QStringOf(field).trimmed().isEmpty();
    }
    if (blank) {
        return std::nullopt;
    }
    // Only the first field with text is looked at, so ";Итого;25" is caught. This comes before the
    // name is checked, or such a line could be reported as one with an empty name.
    for (const std::string& field : fields) {
        if (!QStringOf(field).trimmed().isEmpty()) {
            if (IsTotalLine(field)) {
                throw InputError(
                    Format(Tr("%s is a total line, not a student: remove it"), {where}));
            }
            break;
        }
    }
    // A row shorter than the header reads as empty in its missing columns, and so does a column
    // the header lacks.
    const auto field = [&](RosterColumn column) -> std::string {
        if (!header) {
            return column == RosterColumn::FullName ? fields.front() : std::string();
        }
        const auto found = header->columns.find(column);
        if (found == header->columns.end() || found->second >= fields.size()) {
            return {};
        }
        return fields[found->second];
    };
    RosterStudent student;
    // A full name column takes precedence: surname and first name columns beside it are then not
    // used for the name.
    const bool fullNameColumn = !header || header->columns.contains(RosterColumn::FullName);
    const std::string fullName = field(RosterColumn::FullName);
    const std::string surname = field(RosterColumn::Surname);
    const std::string firstName = field(RosterColumn::FirstName);
    const bool repeatsHeader =
        fullNameColumn ? TitleColumn(fullName).has_value()
                       : TitleColumn(surname).has_value() && TitleColumn(firstName).has_value();
    if (repeatsHeader) {
        throw InputError(Format(Tr("%s is a second header, not a student: remove it"), {where}));
    }
    // Only a name from a header's column is split; in a plain list "Иванов Пётр Сергеевич" stays
    // the name in full.
    if (fullNameColumn) {
        if (header) {
            SplitFullName(fullName, student);
        } else {
            student.name = fullName;
        }
    } else if (!QStringOf(surname).trimmed().isEmpty() &&
               !QStringOf(firstName).trimmed().isEmpty()) {
        student.name = surname + " " + firstName;
    }
    // Also reached when the surname or the first name is blank, since the name was then left empty
    // above.
    if (QStringOf(student.name).trimmed().isEmpty()) {
        throw InputError(Format(Tr("%s names no student: the name is empty"), {where}));
    }
    // Lines are split at LF with one CR taken off the end, so other line ends are still in the
    // name here. A list with CR alone between names arrives as a single line and stops at this
    // check.
    if (FindLineEnd(student.name) != std::string::npos) {
        throw InputError(Format(Tr("%s holds a line end inside a name (CR, U+2028 or U+2029): "
                                   "end each line with LF or CR LF"),
                                {where}));
    }
    // A patronymic column overrides what was split off the full name; an empty field leaves that
    // in place.
    if (const std::string patronymic = field(RosterColumn::Patronymic); !patronymic.empty()) {
        student.patronymic = patronymic;
    }
    student.group = field(RosterColumn::Group);
    student.email = field(RosterColumn::Email);
    student.id = field(RosterColumn::Id);
    return student;
}

} // namespace

std::string RosterText(std::string_view bytes, const std::optional<std::string>& encoding,
                       const std::string& what) {
    // An xlsx file is a zip archive and begins with this signature. Tested before any decoding, so
    // that even with an encoding named the message tells what the file is.
    if (bytes.starts_with("PK\x03\x04")) {
        throw InputError(Format(Tr("%s is a workbook (xlsx), not text: save it from the "
                                   "spreadsheet as csv (UTF-8) or as Unicode text and give that"),
                                {what}));
    }
    // A named encoding is used whatever mark the bytes begin with. The text is copied within this
    // expression, while the decoded string that the view points into still exists.
    if (encoding) {
        return std::string(WithoutByteOrderMark(DecodeInput(bytes, *encoding, what)));
    }
    // Neither FF nor FE occurs in UTF-8, so these marks cannot be mistaken for UTF-8 text.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        return DecodeInput(bytes, "UTF-16", what);
    }
    const std::string_view text = WithoutByteOrderMark(bytes);
    if (!IsValidUtf8(text)) {
        throw InputError(Format(Tr("%s is not UTF-8 and has no byte order mark: name its "
                                   "encoding, e.g. --input-encoding=windows-1251"),
                                {what}));
    }
    return std::string(text);
}

ClassRoster ReadClassRoster(std::string_view text, const std::string& what) {
    ClassRoster roster;
    std::optional<Header> header;
    bool firstLine = true;
    std::map<std::string, std::size_t> lineOfName;
    // TakeLine shortens the text until none is left. Blank lines and the header are counted, so
    // the numbers match those an editor shows.
    for (std::size_t lineNumber = 1; !text.empty(); ++lineNumber) {
        std::string_view line = TakeLine(text, LineBreaks::LineFeed);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        const std::string where = LineOf(what, lineNumber);
        // Blank lines at the top do not use up the one chance of a header. A first line that is
        // not a header falls through and is read as a student.
        if (firstLine && !QStringOf(line).trimmed().isEmpty()) {
            firstLine = false;
            if ((header = HeaderOf(line, where))) {
                continue;
            }
        }
        std::optional<RosterStudent> student = StudentOf(line, header, where);
        if (!student) {
            continue;
        }
        student->line = lineNumber;
        WarnAbout(*student, where, roster.warnings);
        const auto [first, isNew] = lineOfName.try_emplace(student->name, lineNumber);
        if (!isNew) {
            roster.warnings.push_back(
                Format(Tr("%s: \"%s\" is on the roster already, on line %s"),
                       {where, student->name, std::to_string(first->second)}));
        }
        roster.students.push_back(std::move(*student));
    }
    return roster;
}
