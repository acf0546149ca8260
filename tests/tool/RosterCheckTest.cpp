// A class graded against its roster, as a teacher has it: the roster's
// formats, what is refused and warned of, which roster student a sheet's
// name is, and the verdicts on a group of 25 with the slips students make.

#include "ClassRoster.h"
#include "ResultCheck.h"
#include "RosterMatching.h"
#include "RunProcess.h"
#include "ScratchFolder.h"
#include "TestFiles.h"
#include "ToolErrors.h"

#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// Checks grading with a class roster at two levels. The first tests call the library: they read
// rosters from bytes, match single names to roster students and grade small tables made in place.
// The GroupCheck tests run the built tool as a process on the files in this folder and compare its
// output, its messages and its exit code. Rosters given as text go through Read, which decodes the
// bytes and then parses them; matches hold positions in the roster's list of students, so a match
// is read together with the roster it was made from.
const std::string kGroup = std::string(ROSTERS_DIR) + "/group/";

// Names in roster order, so that one comparison checks the count, the order and the spelling.
std::vector<std::string> NamesOf(const ClassRoster& roster) {
    std::vector<std::string> names;
    for (const RosterStudent& student : roster.students) {
        names.push_back(student.name);
    }
    return names;
}

// Encodes by hand, with the byte order mark first, so that the reader is tested on known bytes. П
// is U+041F and becomes 04 1F in big-endian order and 1F 04 in little-endian.
std::string Utf16(const std::string& utf8, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    // Goes by UTF-16 code units, so a character outside the basic plane would come out as its two
    // surrogates, as UTF-16 wants.
    for (const QChar c : QString::fromStdString(utf8)) {
        const char16_t unit = c.unicode();
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

std::string Windows1251(const std::string& utf8) {
    // Made by name, since windows-1251 is not among the encodings in Qt's own enumeration.
    QStringEncoder encoder("windows-1251");
    return QByteArray(encoder(QString::fromStdString(utf8))).toStdString();
}

// Takes the way a roster file takes when no encoding was named. The label "roster.csv" is the one
// the messages checked below quote; no such file is opened.
ClassRoster Read(const std::string& bytes) {
    return ReadClassRoster(RosterText(bytes, std::nullopt, "roster.csv"), "roster.csv");
}

// The other test source has a struct of the same name; both sit in unnamed namespaces, so they do
// not clash when linked into one program.
struct FormatCase {
    const char* what;
    std::string bytes;
    std::vector<std::string> names;
    // Runs parallel to the names, with an empty string for a student without a patronymic.
    std::vector<std::string> patronymics;
};

TEST(ClassRoster, ReadsTheFilesTeachersHave) {
    // The third student has three words and no patronymic: "Ким Ли Ён" has to stay whole, while
    // "Петров Николай Иванович" is split into a name and a patronymic.
    const std::string excel = "№;ФИО;Группа\r\n1;Петров Николай Иванович;ФТ-101\r\n"
                              "2;Сидорова Анна;ФТ-101\r\n3;Ким Ли Ён;ФТ-101\r\n";
    const std::string tsv = "№\tФамилия\tИмя\tОтчество\tГруппа\r\n1\tПетров\tНиколай\tИванович\t"
                            "ФТ-101\r\n2\tСидорова\tАнна\t\tФТ-101\r\n";
    // The same students come in many layouts and must give the same names. A table with separate
    // columns is joined surname first, even where the first name's column stands first, as in the
    // gradebooks. In a plain list the double space and the trailing space stay in the name,
    // because they change its readings.
    const FormatCase cases[] = {
        {"names only, as standard input",
         "Петров Николай\n\nСидорова  Анна \n",
         {"Петров Николай", "Сидорова  Анна "},
         {"", ""}},
        {"№;ФИО;Группа in UTF-8 with a BOM",
         "\xEF\xBB\xBF" + excel,
         {"Петров Николай", "Сидорова Анна", "Ким Ли Ён"},
         {"Иванович", "", ""}},
        {"the same in UTF-16 LE",
         Utf16(excel, false),
         {"Петров Николай", "Сидорова Анна", "Ким Ли Ён"},
         {"Иванович", "", ""}},
        {"Unicode text with TABs, UTF-16 BE",
         Utf16(tsv, true),
         {"Петров Николай", "Сидорова Анна"},
         {"Иванович", ""}},
        {"a lone ФИО header", "ФИО\nПетров Николай\n", {"Петров Николай"}, {""}},
        {"a quoted csv",
         "\"Фамилия, имя\",Группа\n\"Петров Николай\",\"ФТ-101\"\n",
         {"Петров Николай"},
         {""}},
        {"Moodle's gradebook, in Russian",
         "Имя,Фамилия,Идентификационный номер,Учреждение,Адрес электронной почты,Задание: "
         "Лабораторная 1 (Значение)\nНиколай,Петров,1001,,petrov@example.org,-\n",
         {"Петров Николай"},
         {""}},
        {"Moodle's gradebook, in English",
         "First name,Surname,ID number,Institution,Department,Email address\n"
         "Анна,Сидорова,1002,,,sidorova@example.org\n",
         {"Сидорова Анна"},
         {""}},
    };
    for (const FormatCase& c : cases) {
        const ClassRoster roster = Read(c.bytes);
        EXPECT_EQ(NamesOf(roster), c.names) << c.what;
        // Stops the test before the loop below indexes past a roster that came out shorter.
        ASSERT_EQ(roster.students.size(), c.patronymics.size()) << c.what;
        for (std::size_t i = 0; i < c.patronymics.size(); ++i) {
            EXPECT_EQ(roster.students[i].patronymic, c.patronymics[i]) << c.what;
        }
    }
    const ClassRoster moodle = Read("Фамилия;Имя;ID number;Адрес электронной почты\n"
                                    "Петров;Николай;1001;petrov@example.org\n");
    ASSERT_EQ(moodle.students.size(), 1u);
    EXPECT_EQ(moodle.students[0].id, "1001");
    EXPECT_EQ(moodle.students[0].email, "petrov@example.org");
    EXPECT_EQ(moodle.students[0].line, 2u);
}

TEST(ClassRoster, EncodingIsTheBomsOrUtf8OrNamed) {
    const std::string list = "ФИО;Группа\nПетров Николай;ФТ-101\n";
    EXPECT_EQ(NamesOf(Read(Windows1251("\xEF\xBB\xBF") + list)).size(), 1u);
    // The bytes of Cyrillic text in Windows-1251 are not valid UTF-8 here, so the roster is
    // refused, and the message has to tell the user which option reads it. ADD_FAILURE notes a
    // missing exception and lets the remaining checks run.
    try {
        Read(Windows1251(list));
        ADD_FAILURE() << "a Windows-1251 roster read as UTF-8";
    } catch (const InputError& error) {
        EXPECT_NE(std::string(error.what()).find("--input-encoding=windows-1251"),
                  std::string::npos)
            << error.what();
    }
    // The same bytes are accepted once the encoding is named.
    EXPECT_EQ(NamesOf(ReadClassRoster(RosterText(Windows1251(list), "windows-1251", "r"), "r")),
              std::vector<std::string>{"Петров Николай"});
    try {
        // An xlsx workbook is a zip archive, and these four bytes open one. The message is to name
        // the format, not to complain about the encoding.
        Read(std::string("PK\x03\x04", 4) + "[Content_Types].xml");
        ADD_FAILURE() << "a workbook read as text";
    } catch (const InputError& error) {
        EXPECT_NE(std::string(error.what()).find("xlsx"), std::string::npos) << error.what();
    }
}

TEST(ClassRoster, TotalLinesAndSecondHeadersAreRefusedWithTheirLine) {
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"ФИО\nПетров Николай\nИтого: 1\n", "line 3 of roster.csv is a total line"},
        {"№;ФИО\n1;Петров Николай\n;Всего 1\n", "line 3 of roster.csv is a total line"},
        {"Петров Николай\nСидорова Анна\n\nИТОГО\n", "line 4 of roster.csv is a total line"},
        {"№;ФИО\n1;Петров Николай\n№;ФИО\n2;Сидорова Анна\n",
         "line 3 of roster.csv is a second header"},
        {"Фамилия;Имя\nПетров;Николай\nФамилия;Имя\n", "line 3 of roster.csv is a second header"},
        {"Фамилия;Имя\nПетров;\n", "line 2 of roster.csv names no student"},
        {"ФИО\n\"Петров Николай\n", "line 2 of roster.csv: a quoted field is not closed"},
    };
    for (const auto& c : cases) {
        try {
            Read(c.text);
            ADD_FAILURE() << c.text;
        } catch (const InputError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(c.message)) << error.what();
        }
    }
}

TEST(ClassRoster, DoubtfulNamesAreWarnedOfAndKeptAsWritten) {
    const struct {
        std::string name;
        std::string warning;
    } cases[] = {
        {" Петров Николай", "begins or ends with a space"},
        {"Петров Николай ", "begins or ends with a space"},
        {"Петров  Николай", "holds two spaces in a row"},
        {"Петров\tНиколай", "holds a TAB"},
        {"Петров\u00A0Николай", "holds a no-break space"},
        {"ПЕТРОВ НИКОЛАЙ", "is in capitals"},
        // UTF-8 read as Windows-1251, and as Latin-1.
        {"РџРµС‚СЂРѕРІ РќРёРєРѕР»Р°Р№", "looks like text read in the wrong encoding"},
        {"ÐŸÐµÑ‚Ñ€Ð¾Ð²", "looks like text read in the wrong encoding"},
    };
    for (const auto& c : cases) {
        const ClassRoster roster = Read(c.name + "\nСидорова Анна\n");
        // The doubtful name comes back byte for byte, the TAB included. Correcting it would change
        // the readings the student is given, so the reader warns and leaves it.
        EXPECT_EQ(NamesOf(roster), (std::vector<std::string>{c.name, "Сидорова Анна"}));
        // Exactly one warning: the sound second name adds none, and one oddity is not reported
        // twice.
        ASSERT_EQ(roster.warnings.size(), 1u) << c.name;
        EXPECT_NE(roster.warnings[0].find(c.warning), std::string::npos) << roster.warnings[0];
        EXPECT_TRUE(roster.warnings[0].starts_with("line 1 of roster.csv")) << roster.warnings[0];
    }
    // Both entries stay on the roster. The warning stands at the later line and points back to the
    // first.
    const ClassRoster twice = Read("Петров Николай\nСидорова Анна\nПетров Николай\n");
    EXPECT_EQ(twice.students.size(), 3u);
    EXPECT_EQ(twice.warnings, std::vector<std::string>{"line 3 of roster.csv: \"Петров Николай\" "
                                                       "is on the roster already, on line 1"});
    // Names as they are, and a roster of them, are nothing to warn of.
    EXPECT_EQ(Read("Сёмин Ли\nД'Артаньян Шарль\nРябова Анна\nСергеев Юрий\n").warnings,
              std::vector<std::string>{});
}

struct MatchCase {
    std::string written;
    // An empty note means an exact match; "нет в ведомости" means that no student fits.
    std::string note; // MatchNote
};

TEST(RosterMatching, EachSlipIsNamed) {
    // The roster holds traps on purpose: two names that differ in ё alone, a three-word name,
    // stress marks, a two-letter first name, and patronymics in a column of their own.
    const ClassRoster roster =
        Read("ФИО;Отчество\nСмирнов Алексей;Игоревич\nСоловьёва Алёна;\nЖозе́ Мари́я;\n"
             "Петров Николай;\nКовалёв Денис;\nКовалев Денис;\nКим Ли Ён;\nИванов Иван Петрович;\n"
             "Орлов Ян;\n");
    const RosterMatcher matcher(roster);
    // Slips add up, and the note lists them joined by "; ": "алексей смирнов игоревич" has three.
    // A typo is one letter changed, added or dropped, so "Смирнова Алексея", with one in each
    // word, fits nobody. "Ковалев Денис" is exact and gets an empty note, although another student
    // is a single ё away.
    const MatchCase cases[] = {
        {"Смирнов Алексей", ""},
        {"Смирнов Алексей ", "в ведомости: Смирнов Алексей; пробелы"},
        {"Смирнов\u00A0 Алексей", "в ведомости: Смирнов Алексей; пробелы"},
        {"смирнов алексей", "в ведомости: Смирнов Алексей; регистр букв"},
        {"СМИРНОВ АЛЕКСЕЙ", "в ведомости: Смирнов Алексей; регистр букв"},
        {"Соловьева Алена", "в ведомости: Соловьёва Алёна; ё и е"},
        {"Cмирнов Aлексей", "в ведомости: Смирнов Алексей; латинские буквы вместо русских"},
        {"Жозе Мария", "в ведомости: Жозе́ Мари́я; без знаков ударения"},
        {"Смирнов Алексей Игоревич", "в ведомости: Смирнов Алексей; с отчеством"},
        {"Иванов Иван Петрович", "в ведомости: Иванов Иван; с отчеством"},
        {"Смирнов Алексеи", "в ведомости: Смирнов Алексей; опечатка в имени"},
        {"Смирнов Алекссей", "в ведомости: Смирнов Алексей; опечатка в имени"},
        {"Смирно Алексей", "в ведомости: Смирнов Алексей; опечатка в фамилии"},
        {"Алексей Смирнов", "в ведомости: Смирнов Алексей; фамилия и имя переставлены"},
        {"алексей смирнов игоревич",
         "в ведомости: Смирнов Алексей; регистр букв; с отчеством; фамилия и имя переставлены"},
        {"Соловьева  Алёна", "в ведомости: Соловьёва Алёна; пробелы; ё и е"},
        // Two roster names that the sheet's is equally near.
        {"ковалёв денис", "в ведомости подходят: Ковалёв Денис, Ковалев Денис"},
        {"Ковалев Денис", ""},
        // An exact name wins over a slip of another.
        {"Петров Николай", ""},
        // A name of two letters is too short for a letter to be a typo.
        {"Орлов Ян", ""},
        {"Орлов Ин", "нет в ведомости"},
        {"Сидорова Анна", "нет в ведомости"},
        {"Смирнов Алексей Игоревич Петрович", "нет в ведомости"},
        {"Смирнова Алексея", "нет в ведомости"},
    };
    for (const MatchCase& c : cases) {
        EXPECT_EQ(MatchNote(matcher.match(c.written), roster), c.note) << c.written;
    }
    // A names-only list may hold the patronymic in the name.
    const ClassRoster namesOnly = Read("Иванов Иван Петрович\nИванов Иван\n");
    // Both spellings are on this list, so the shorter one is exact and must not be taken for the
    // longer one without its patronymic.
    EXPECT_EQ(MatchNote(RosterMatcher(namesOnly).match("Иванов Иван"), namesOnly), "");
    const ClassRoster withPatronymic = Read("Иванов Иван Петрович\n");
    EXPECT_EQ(MatchNote(RosterMatcher(withPatronymic).match("Иванов Иван"), withPatronymic),
              "в ведомости: Иванов Иван Петрович; без отчества");
    // The match can outlive the temporary matcher: it holds positions in the roster, and 0 is the
    // first student, "Смирнов Алексей".
    const RosterMatch slipped = RosterMatcher(roster).match("Алексей Смирнов");
    EXPECT_EQ(slipped.kind, RosterMatch::Kind::Slipped);
    EXPECT_EQ(slipped.students, std::vector<std::size_t>{0});
}

TEST(RosterCheck, OnlyARowMatchedToItsStudentIsSaidToCopy) {
    // Смирнов Алексей's key (a = 34) handed in under names of other
    // readings: Соколов Михаил's (30) is on the roster, Орлов Глеб (24) is
    // not, and «ковалев денис» fits two roster students equally.
    const ClassRoster roster =
        Read("Смирнов Алексей\nСоколов Михаил\nКовалёв Денис\nКовалев Денис\n");
    const GradedClass graded = GradeSubmittedResults("ФИО;Среднее h;Среднее d;Масса\n"
                                                     "Соколов Михаил;34,46;34,028;278,91\n"
                                                     "Орлов Глеб;34,46;34,028;278,91\n"
                                                     "ковалев денис;34,46;34,028;278,91\n",
                                                     &roster);
    // Three rows, then three absent students. Of the four on the roster just "Соколов Михаил" is
    // matched; the row that fits two students is credited to neither, so both of them count as
    // absent along with "Смирнов Алексей".
    ASSERT_EQ(graded.records.size(), 3u + 3u);
    EXPECT_EQ(graded.records[0].verdict, Verdict::Wrong);
    EXPECT_EQ(graded.records[0].note, "совпадает с ключом: Смирнов Алексей");
    EXPECT_EQ(graded.records[1].verdict, Verdict::Wrong);
    EXPECT_EQ(graded.records[1].note, "нет в ведомости");
    EXPECT_EQ(graded.records[2].verdict, Verdict::Wrong);
    EXPECT_EQ(graded.records[2].note, "в ведомости подходят: Ковалёв Денис, Ковалев Денис");
    for (std::size_t i = 3; i < graded.records.size(); ++i) {
        EXPECT_EQ(graded.records[i].verdict, Verdict::Absent);
    }
    // Without the roster, each only a remark on a row wrong for its name.
    const GradedClass alone = GradeSubmittedResults("ФИО;Среднее h;Среднее d;Масса\n"
                                                    "Смирнов Алексей;34,46;34,028;278,91\n"
                                                    "Орлов Глеб;34,46;34,028;278,91\n");
    EXPECT_EQ(alone.records[1].verdict, Verdict::Wrong);
    EXPECT_EQ(alone.records[1].note, "совпадает с ключом: Смирнов Алексей");
}

// A roster's student who handed in nothing has a row as long as the others,
// the report sheet's columns included, and the check's csv stays a table.
TEST(RosterCheck, AnAbsentStudentHasEveryColumnWithTheReportSheets) {
    const ClassRoster roster = Read("Петров Николай\nСмирнов Алексей\n");
    // The result cell holds several commas, so it can stand unquoted only in a file delimited by
    // ';'.
    const GradedClass graded = GradeSubmittedResults(
        "name;mean_h;delta_h;result\n"
        "Петров Николай;31,46;0,328;m = (211,7 ± 2,3) г, ε = 1,1 %, P = 0,95\n",
        &roster);
    ASSERT_EQ(graded.records.size(), 2u);
    EXPECT_EQ(graded.records[0].verdict, Verdict::Right) << graded.records[0].note;
    EXPECT_EQ(graded.records[1].verdict, Verdict::Absent);
    // Checked on the record first and on the written csv after, since a row with fewer values
    // would move its note into another column.
    EXPECT_EQ(graded.records[1].values.size(), graded.records[0].values.size());
    // Written with ';' so that the commas inside the values do not disturb the count below. The
    // count holds while no cell or note has a ';' in it.
    const std::string csv = GradesCsv(graded, ';');
    std::vector<std::size_t> fields;
    // Steps from line to line and relies on a CR LF after each, the last one included; end + 2
    // moves past the pair.
    for (std::size_t at = 0; at < csv.size();) {
        const std::size_t end = csv.find("\r\n", at);
        const std::string line = csv.substr(at, end - at);
        // Counts delimiters, one fewer than the fields, which serves as well for comparing lines.
        fields.push_back(static_cast<std::size_t>(std::count(line.begin(), line.end(), ';')));
        at = end + 2;
    }
    // Three lines, the header and two students, all as wide as the header.
    EXPECT_EQ(fields, std::vector<std::size_t>(3, fields.front()));
}

// The group: a roster of 25 as a spreadsheet saves it, and the sheet they
// handed in, with the slips students make in their names, classmates who
// share readings, a copy, two rows of one student, three who handed in
// nothing and one not on the roster. expected.csv is the teacher's verdict.
class GroupCheck : public ScratchFolderTest {
protected:
    struct Row {
        std::string name;
        std::string verdict;
        std::string note;
    };

    // Used on the tool's output and on expected.csv alike, so differences in quoting or line ends
    // between the two do not count. Going through Verdict and back to its token also catches a
    // misspelt verdict in either.
    static std::vector<Row> Rows(const std::string& csv) {
        std::vector<Row> rows;
        for (const GradedRecord& record : Parsed(csv)) {
            rows.push_back({record.name, std::string(VerdictToken(record.verdict)), record.note});
        }
        return rows;
    }

    // The name, the verdict and the note of each line of a ';' csv: the
    // first two fields and the last.
    static std::vector<GradedRecord> Parsed(const std::string& csv) {
        std::vector<GradedRecord> records;
        // Starts with one empty field and is reset to one, so fields.back() is valid at any point
        // of the loop.
        std::vector<std::string> fields(1);
        bool quoted = false;
        bool header = true;
        // Closes the record read so far. The exchange returns true just once, so the first record
        // is dropped as the header, whatever its titles are.
        const auto endRecord = [&] {
            if (std::exchange(header, false)) {
                fields.assign(1, "");
                return;
            }
            // A blank line leaves a single field and adds no record. The note is taken from the
            // end, which makes the number of value columns in between irrelevant.
            if (fields.size() >= 3) {
                GradedRecord record;
                record.name = fields.front();
                record.verdict = VerdictOf(fields[1]);
                record.note = fields.back();
                records.push_back(std::move(record));
            }
            fields.assign(1, "");
        };
        for (std::size_t i = 0; i < csv.size(); ++i) {
            const char c = csv[i];
            if (quoted) {
                // Inside quotes a doubled quote stands for one, and its second half is skipped. A
                // single quote ends the quoted part, and ';' or a line break before that is plain
                // text.
                if (c == '"' && i + 1 < csv.size() && csv[i + 1] == '"') {
                    fields.back() += '"';
                    ++i;
                } else if (c == '"') {
                    quoted = false;
                } else {
                    fields.back() += c;
                }
            } else if (c == '"') {
                quoted = true;
            } else if (c == ';') {
                fields.emplace_back();
            } else if (c == '\n') {
                endRecord();
            } else if (c != '\r') {
                fields.back() += c;
            }
        }
        // Takes in a last line that has no line break. After a final break it finds one empty
        // field and adds nothing.
        endRecord();
        return records;
    }

    static Verdict VerdictOf(const std::string& token) {
        // Looks a token up by writing out each verdict, so the spelling stays in VerdictToken
        // alone. A new verdict has to be added to this list, or its rows fail as unknown.
        for (const Verdict verdict : {Verdict::Right, Verdict::Variant, Verdict::Imprecise,
                                      Verdict::Wrong, Verdict::Unreadable, Verdict::Absent}) {
            if (VerdictToken(verdict) == token) {
                return verdict;
            }
        }
        // The failure is recorded, and the value returned just lets the parsing go on.
        ADD_FAILURE() << "no verdict " << token;
        return Verdict::Wrong;
    }

    // Runs the tool on the group's results with the caller's options in front. The delimiter is
    // set because Parsed splits on ';' and on nothing else.
    ProcessResult Check(std::vector<std::string> options) {
        options.push_back("--check=" + kGroup + "results.csv");
        options.push_back("--delimiter=;");
        return RunProcess(READINGS_TOOL, options);
    }
};

TEST_F(GroupCheck, VerdictsAreTheTeachers) {
    const ProcessResult result = Check({"--roster=" + kGroup + "roster.csv"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // An empty error stream also shows that the group's roster gives no warnings.
    EXPECT_EQ(result.err, "");
    const std::vector<Row> graded = Rows(result.out);
    const std::vector<Row> expected = Rows(ReadFile(kGroup + "expected.csv"));
    ASSERT_EQ(graded.size(), expected.size());
    // The numbers follow from the group: 25 on the roster less 3 who handed in nothing makes 22, a
    // second row of one student 23, and the stranger 24. The 3 absent students come on top.
    ASSERT_EQ(graded.size(), 24u + 3u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(graded[i].name, expected[i].name);
        EXPECT_EQ(graded[i].verdict, expected[i].verdict) << expected[i].name;
        EXPECT_EQ(graded[i].note, expected[i].note) << expected[i].name;
    }
}

TEST_F(GroupCheck, NoStudentWithASlippedNameIsAccused) {
    // Rows whose name is not the roster's as written, their values their
    // own: by the roster's name, or by the slipped name typed into the
    // program (Соловьева Алена's readings are those of Лебедева Ольга,
    // зайцева Екатерина's those of Воробьёва Ксения).
    const std::vector<std::string> slipped = {
        "Смирнов Алексей ", "иванова Мария",     "Попова Анна Викторовна", "Лебедева Олга",
        "Козлов Артем",     "Bолков Кирилл",     "Соловьева Алена",        "Андрей Васильев",
        "Федоров Петр",     "Зайцева Екатерина",
    };
    // Runs with the roster and without it, because a slipped name can be mistaken for a copy
    // either way when its readings equal a classmate's.
    for (const bool withRoster : {true, false}) {
        const ProcessResult result =
            Check(withRoster ? std::vector<std::string>{"--roster=" + kGroup + "roster.csv"}
                             : std::vector<std::string>{});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        std::size_t seen = 0;
        for (const Row& row : Rows(result.out)) {
            if (std::find(slipped.begin(), slipped.end(), row.name) == slipped.end()) {
                continue;
            }
            ++seen;
            EXPECT_EQ(row.note.find("совпадает с ключом"), std::string::npos)
                << withRoster << " " << row.name << ": " << row.note;
            // Without a roster the tool has just the name as written, so a slipped name may still
            // make the values wrong; there the test asks no more than that nobody is accused of
            // copying.
            if (withRoster) {
                EXPECT_NE(row.verdict, "wrong") << row.name;
            }
        }
        // Guards against a test that passes by finding nothing: each of the names has to turn up
        // once in the output.
        EXPECT_EQ(seen, slipped.size());
    }
}

TEST_F(GroupCheck, TheRosterGivesTheReadingsAndItsWarnings) {
    const ProcessResult result =
        RunProcess(READINGS_TOOL, {"--roster=" + kGroup + "roster.csv", "--format=csv"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    std::vector<std::string> names;
    // Starts after the header and takes each line up to its first comma as the name. This relies
    // on names without commas and on a line break after the last row, which brings start to the
    // end of the text.
    for (std::size_t start = result.out.find('\n') + 1; start < result.out.size();
         start = result.out.find('\n', start) + 1) {
        names.push_back(result.out.substr(start, result.out.find(',', start) - start));
    }
    ASSERT_EQ(names.size(), 25u);
    EXPECT_EQ(names.front(), "Смирнов Алексей");
    EXPECT_EQ(names.back(), "Белов Марк");
    // The "--" ends the options, so what follows is read as a name. The first student must get the
    // same line whether the name comes from the roster or from the command line.
    const ProcessResult argument =
        RunProcess(READINGS_TOOL, {"--format=csv", "--", "Смирнов Алексей"});
    const auto secondLine = [](const std::string& csv) {
        const std::size_t start = csv.find('\n') + 1;
        return csv.substr(start, csv.find('\n', start) - start);
    };
    EXPECT_EQ(secondLine(result.out), secondLine(argument.out));

    WriteFile(folder_ / "roster.txt", "ФИО\nСмирнов Алексей\nСМИРНОВ АЛЕКСЕЙ\n");
    const ProcessResult warned = RunProcess(
        READINGS_TOOL, {"--roster=" + (folder_ / "roster.txt").string()}, {}, {{"LC_ALL", "C"}});
    // A warning does not stop the tool: it exits with 0, and the doubtful name is still in the
    // output as written.
    EXPECT_EQ(warned.exitCode, 0);
    EXPECT_NE(warned.err.find("cylinder-lab-readings: warning: line 3 of "), std::string::npos)
        << warned.err;
    EXPECT_NE(warned.out.find("СМИРНОВ АЛЕКСЕЙ\n"), std::string::npos);
}

TEST_F(GroupCheck, BadRostersAreRefusedWithNothingWritten) {
    // Both files are made afresh for the refusals below; missing.csv is deliberately not written.
    WriteFile(folder_ / "total.csv", "№;ФИО\n1;Смирнов Алексей\nИтого: 1\n");
    WriteFile(folder_ / "cp1251.csv", Windows1251("ФИО\nСмирнов Алексей\n"));
    // One case for each ground of refusal: a total line, an encoding not named, a file that cannot
    // be read, names given beside a roster, and an output path that is the roster itself.
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"--roster=" + (folder_ / "total.csv").string()}, "line 3 of "},
        {{"--roster=" + (folder_ / "cp1251.csv").string(), "--check=" + kGroup + "results.csv"},
         "--input-encoding"},
        {{"--roster=" + (folder_ / "missing.csv").string()}, "cannot read "},
        {{"--roster=" + kGroup + "roster.csv", "Смирнов Алексей"}, "give no names"},
        {{"--roster=" + (folder_ / "total.csv").string(),
          "--output=" + (folder_ / "total.csv").string()},
         "the same file"},
    };
    for (const auto& c : cases) {
        const ProcessResult result = RunProcess(READINGS_TOOL, c.arguments, {}, {{"LC_ALL", "C"}});
        // Exit code 2 and an empty standard output go together, so a script cannot take half a
        // result for a whole one.
        EXPECT_EQ(result.exitCode, 2) << c.message;
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
    // The last case named this file as its output; its text must have survived the refusal.
    EXPECT_TRUE(ReadFile(folder_ / "total.csv").starts_with("№;ФИО\n"));
    // The Windows-1251 file refused above is sound and is read once its encoding is given, so the
    // refusal was about the encoding and not about the contents.
    const ProcessResult named =
        RunProcess(READINGS_TOOL, {"--roster=" + (folder_ / "cp1251.csv").string(),
                                   "--input-encoding=windows-1251"});
    EXPECT_EQ(named.exitCode, 0) << named.err;
    EXPECT_TRUE(named.out.starts_with("Смирнов Алексей\n")) << named.out;
}

} // namespace
