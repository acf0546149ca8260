// --check on a class file with the report sheet's columns, through the real
// binary: each figure's verdict from the report core's judgement, with
// follow-through, the result line's rounding, the named slips, under the
// method --method states; in the csv and the teacher's workbook.
#include "ReadXlsx.h"
#include "RunProcess.h"
#include "ScratchFolder.h"
#include "TestFiles.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

// LC_ALL outranks every other locale variable and LC_NUMERIC outranks LANG, so both are passed as
// kUnset to leave the number format to LANG; a value inherited from the machine would otherwise
// decide it. The decimal commas in the figures below rest on this. LC_MESSAGES is set apart from
// LANG, and the notes and workbook titles are still expected in Russian.
const std::map<std::string, std::string> kRussianLocale = {{"LC_ALL", kUnset},
                                                           {"LC_NUMERIC", kUnset},
                                                           {"LANG", "ru_RU.UTF-8"},
                                                           {"LC_MESSAGES", "C.UTF-8"}};

// The key of «Петров Николай», right, then his processing.
const std::string kPetrovKey = "Петров Николай;31,46;31,028;211,71;";
// Serves both as a handed-in line and as the expected one. It is the key's 211,71 with Δm 2,26 and
// ε 1,07 after rounding: 2,26 gives 2,3, the mass is cut to the same decimal place, 211,7, and
// 1,07 gives 1,1. Its commas need no quoting because the files are delimited with ';'.
const std::string kRightResult = "m = (211,7 ± 2,3) г, ε = 1,1 %, P = 0,95";

// The records of the check's csv with ';', quotes taken off.
std::vector<std::vector<std::string>> Records(const std::string& text) {
    // Starts with one record holding one empty field, so back() is valid from the first character
    // and empty text still yields a record for check() to take as the header.
    std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A doubled quote inside a quoted field stands for one quote, so this test has to come
        // before the plain toggle below. For example, "a""b" in quotes reads as a"b; without this
        // branch both inner quotes would vanish.
        if (quoted && c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
            records.back().back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == ';') {
            records.back().emplace_back();
        } else if (!quoted && c == '\r') {
            // Expects records to end in CRLF: a bare LF outside quotes would fall through to the
            // last branch and join the field. A new record is opened only if text follows, so
            // "a;b", CRLF, "c;d", CRLF gives two records and no empty third.
            ++i; // the LF of CRLF
            if (i + 1 < text.size()) {
                records.emplace_back(1);
            }
        } else {
            records.back().back() += c;
        }
    }
    return records;
}

// One run's csv. The header keeps the order of the columns, which the maps lose; the records keep
// the order of the rows, which is how tests match them to their input.
struct Checked {
    std::vector<std::string> header;
    std::vector<std::map<std::string, std::string>> records; // field by column
};

class ProcessingCheck : public ScratchFolderTest {
protected:
    // Writes the rows as a class file, runs the tool on it and maps its csv back to fields by
    // column. The checks inside are EXPECT, because gtest's ASSERT macros cannot be used in a
    // function that returns a value. A failure here therefore doesn't stop the caller, which has
    // to assert the number of records before indexing them.
    Checked check(const std::string& header, const std::vector<std::string>& rows,
                  const std::vector<std::string>& options = {}) {
        std::string file = header + "\n";
        for (const std::string& row : rows) {
            file += row + "\n";
        }
        const std::filesystem::path path = folder_ / "class.csv";
        WriteFile(path, file);
        std::vector<std::string> arguments = {"--check=" + path.string(), "--delimiter=;"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        const ProcessResult result = RunProcess(READINGS_TOOL, arguments, {}, kRussianLocale);
        // Zero is expected even when rows are graded wrong or unreadable: a bad row is a finding
        // of the check, not a failure of the run.
        EXPECT_EQ(result.exitCode, 0) << result.err;
        const auto records = Records(result.out);
        Checked checked{records.front(), {}};
        for (std::size_t i = 1; i < records.size(); ++i) {
            EXPECT_EQ(records[i].size(), checked.header.size()) << result.out;
            std::map<std::string, std::string> fields;
            // Bounded by both sizes, so a record of the wrong length is reported by the
            // expectation above without an index running past the header or the record.
            for (std::size_t j = 0; j < records[i].size() && j < checked.header.size(); ++j) {
                fields[checked.header[j]] = records[i][j];
            }
            checked.records.push_back(fields);
        }
        // Each row handed in must come back as one record, an unreadable one included.
        EXPECT_EQ(checked.records.size(), rows.size()) << result.out;
        return checked;
    }
};

// Nine columns: kPetrovKey fills the first four and a case's processing the last five. A
// well-formed processing string therefore holds four semicolons outside its figures, even when
// steps are left empty.
const std::string kHeader = "name;mean_h;mean_d;mass;delta_h;delta_d;eps;delta_m;result";

// One student's processing and how it is graded: the record's verdict, each
// column's, and what the note must say.
struct ProcessingCase {
    // Printed when an expectation fails, to tell which row of the shared run it was.
    const char* what;
    std::string processing; // delta_h;delta_d;eps;delta_m;result
    std::string verdict;
    // Keyed by the input column, without the "_verdict" suffix the test adds. Only the columns
    // listed are compared, so one left out is not checked at all.
    std::map<std::string, std::string> columnVerdicts;
    // Pieces to be found anywhere in the note, not the whole of it. An empty list checks nothing
    // by itself, but a "right" verdict also requires an empty note.
    std::vector<std::string> notes;
};

// The right ε is the root of the sum of squares of Δh/h and 2Δd/d: 0,328/31,46 is 1,043 % and
// 2·0,0359/31,028 is 0,231 %, which gives 1,07 %, and that share of 211,71 is 2,26. With Δh =
// 0,412 the same steps give 1,33 and 2,82, hence right_own there. An empty step counts as wrong,
// while "abc" makes the record unreadable. The strings are built from kRightResult, so it must
// stay defined above this array.
const ProcessingCase kCases[] = {
    {"all right",
     "0,328;0,0359;1,07;2,26;" + kRightResult,
     "right",
     {{"delta_h", "right"},
      {"delta_d", "right"},
      {"eps", "right"},
      {"delta_m", "right"},
      {"result", "right"}},
     {}},
    {"the result right in value, wrong in rounding",
     "0,328;0,0359;1,07;2,26;m = (211,71 ± 2,26) г, ε = 1,07 %, P = 0,95",
     "rounding",
     {{"delta_m", "right"}, {"result", "rounding"}},
     {"результат: верно, кроме округления"}},
    {"Δm rounded the wrong way",
     "0,328;0,0359;1,07;2,25;" + kRightResult,
     "rounding",
     {{"delta_m", "rounding"}, {"result", "right"}},
     {"Δm: верно, кроме округления"}},
    // Δh = Δсл + Δпр: what follows from it is right by the student's own
    // figures, and only Δh is marked.
    {"the linear sum carried through",
     "0,412;0,0359;1,33;2,82;m = (211,7 ± 2,8) г, ε = 1,3 %, P = 0,95",
     "wrong",
     {{"delta_h", "wrong"},
      {"delta_d", "right"},
      {"eps", "right_own"},
      {"delta_m", "right_own"},
      {"result", "right_own"}},
     {"Δh: похоже, погрешности сложены, а не в квадратах", "ε: верно по своим Δh и Δd",
      "Δm: верно по своему ε", "результат: верно по своим Δm и ε"}},
    {"the factor 2 on d forgotten",
     "0,328;0,0359;1,05;2,22;m = (211,7 ± 2,2) г, ε = 1,1 %, P = 0,95",
     "wrong",
     {{"eps", "wrong"}, {"delta_m", "right_own"}, {"result", "right_own"}},
     {"ε: похоже, забыт множитель 2 при Δd/d"}},
    {"ε in percent taken as a fraction",
     "0,328;0,0359;1,07;226;" + kRightResult,
     "wrong",
     {{"delta_m", "wrong"}},
     {"Δm: похоже, ε в процентах взято как доля"}},
    {"coarser than the sheet",
     "0,33;0,036;1,1;2,3;" + kRightResult,
     "imprecise",
     {{"delta_h", "imprecise"}, {"eps", "imprecise"}},
     {"Δh: запишите с точностью до 0,001 мм"}},
    {"a wrong P in the result",
     "0,328;0,0359;1,07;2,26;m = (211,7 ± 2,3) г, ε = 1,1 %, P = 0,9",
     "wrong",
     {{"result", "wrong"}},
     {"результат: P не та, что в методе: 0,95"}},
    {"kilograms for grams in the result",
     "0,328;0,0359;1,07;2,26;m = (211,7 ± 2,3) кг, ε = 1,1 %, P = 0,95",
     "wrong",
     {{"result", "wrong"}},
     {"результат:"}},
    {"steps left out",
     "0,328;0,0359;;;",
     "wrong",
     {{"delta_h", "right"}, {"eps", "wrong"}, {"delta_m", "wrong"}, {"result", "wrong"}},
     {"ε: нет числа"}},
    // Nothing of the line is judged, and its fields stay in their columns.
    {"a field too many",
     "0,328;0,0359;1,07;2,26;" + kRightResult + ";x",
     "unreadable",
     {{"delta_h", ""}, {"result", ""}},
     {"строка ", "полей в строке: 10, в заголовке: 9"}},
    {"a step that is no number",
     "0,328;abc;1,07;2,26;" + kRightResult,
     "unreadable",
     {{"delta_d", "unreadable"}},
     {"строка ", "Δd: нет числа"}},
};

// The marker differs from an empty field, so a column that is missing altogether cannot pass where
// an empty verdict is expected.
std::string FieldOr(const std::map<std::string, std::string>& fields, const std::string& name) {
    const auto found = fields.find(name);
    return found == fields.end() ? "<none>" : found->second;
}

} // namespace

// All cases go through one run as rows with the same name, so a record is tied to its case by
// position alone.
TEST_F(ProcessingCheck, EachFigureJudgedWithFollowThroughAndTheSlipsNamed) {
    std::vector<std::string> rows;
    for (const ProcessingCase& c : kCases) {
        rows.push_back(kPetrovKey + c.processing);
    }
    const Checked checked = check(kHeader, rows);
    ASSERT_EQ(checked.records.size(), std::size(kCases));
    // The key's three figures have a submitted and an expected column but no verdict of their own;
    // the five processing steps have all three. The order is compared too, so moving a column
    // fails here.
    const std::vector<std::string> columns = {"name",
                                              "verdict",
                                              "mean_h_submitted",
                                              "mean_h_expected",
                                              "mean_d_submitted",
                                              "mean_d_expected",
                                              "mass_submitted",
                                              "mass_expected",
                                              "delta_h_submitted",
                                              "delta_h_expected",
                                              "delta_h_verdict",
                                              "delta_d_submitted",
                                              "delta_d_expected",
                                              "delta_d_verdict",
                                              "eps_submitted",
                                              "eps_expected",
                                              "eps_verdict",
                                              "delta_m_submitted",
                                              "delta_m_expected",
                                              "delta_m_verdict",
                                              "result_submitted",
                                              "result_expected",
                                              "result_verdict",
                                              "note"};
    EXPECT_EQ(checked.header, columns);
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        const ProcessingCase& c = kCases[i];
        const auto& fields = checked.records[i];
        EXPECT_EQ(FieldOr(fields, "verdict"), c.verdict) << c.what;
        for (const auto& [column, verdict] : c.columnVerdicts) {
            EXPECT_EQ(FieldOr(fields, column + "_verdict"), verdict) << c.what << ": " << column;
        }
        const std::string note = FieldOr(fields, "note");
        for (const std::string& part : c.notes) {
            EXPECT_NE(note.find(part), std::string::npos) << c.what << ": " << note;
        }
        if (c.verdict == "right") {
            EXPECT_EQ(note, "") << c.what;
        }
        // Listing delta_h is what sets the row with a field too many apart from the row with
        // "abc", which lists only delta_d and must still show its expected figures. Adding delta_h
        // to an unreadable case would quietly skip the checks below for it.
        if (c.verdict == "unreadable" && c.columnVerdicts.count("delta_h")) {
            continue; // nothing judged, nothing expected
        }
        // What was expected, never what was handed in.
        EXPECT_EQ(FieldOr(fields, "delta_h_expected"), "0,328") << c.what;
        // Follow-through alters the verdict, not this figure: a student's 1,33 may be right_own,
        // yet 1,07 stays the expected value.
        EXPECT_EQ(FieldOr(fields, "eps_expected"), "1,07") << c.what;
        EXPECT_EQ(FieldOr(fields, "delta_m_expected"), "2,26") << c.what;
        EXPECT_EQ(FieldOr(fields, "result_expected"), kRightResult) << c.what;
    }
}

TEST_F(ProcessingCheck, TheMethodChangesWhatIsRight) {
    // Right for the course, and right when half the division value is the
    // instrument error.
    const std::vector<std::string> rows = {
        kPetrovKey + "0,328;0,0359;1,07;2,26;" + kRightResult,
        kPetrovKey + "0,316;0,0349;1,03;2,18;m = (211,7 ± 2,2) г, ε = 1,0 %, P = 0,95"};
    // The same two rows go through both runs, so the swapped verdicts can come only from the
    // method option.
    const Checked course = check(kHeader, rows);
    ASSERT_EQ(course.records.size(), 2u);
    EXPECT_EQ(FieldOr(course.records[0], "verdict"), "right");
    EXPECT_EQ(FieldOr(course.records[1], "verdict"), "wrong");

    const Checked half = check(kHeader, rows, {"--method=instrument=half"});
    ASSERT_EQ(half.records.size(), 2u);
    EXPECT_EQ(FieldOr(half.records[0], "verdict"), "wrong");
    // The expected figures follow the method as well. From 0,316 and 0,0349 come ε = 1,03 % and Δm
    // = 2,18, the second row's own steps.
    EXPECT_EQ(FieldOr(half.records[0], "delta_h_expected"), "0,316");
    EXPECT_EQ(FieldOr(half.records[1], "verdict"), "right");
    EXPECT_EQ(FieldOr(half.records[1], "note"), "");

    // P is read from the result line under the method's.
    const Checked p99 = check(kHeader,
                              {kPetrovKey + "0,526;0,0580;1,71;3,63;m = (212 ± 4) г, "
                                            "ε = 1,7 %, P = 0,99"},
                              {"--method=P=0.99"});
    // The rounding differs here: 3,63 keeps one digit and becomes 4, so the mass goes to whole
    // grams, 212, whereas 2,26 kept two. The option takes P with a point although the sheet writes
    // a comma.
    ASSERT_EQ(p99.records.size(), 1u);
    EXPECT_EQ(FieldOr(p99.records[0], "verdict"), "right") << FieldOr(p99.records[0], "note");
}

TEST_F(ProcessingCheck, RussianTitlesAndAFileOfTheProcessingAlone) {
    // The titles a teacher's sheet has, in another case, without the key's
    // columns: ε and Δm follow from the mass the name gives.
    const Checked checked =
        check("ФИО;ΔH;Δd;ε;Δm;Результат",
              {"Петров Николай;0,328;0,0359;1,07;2,26;" + kRightResult,
               "Петров Николай;0,328;0,0359;1,07;2,26;m = (211,71 ± 2,26) г, ε = 1,07 %, "
               "P = 0,95"});
    ASSERT_EQ(checked.records.size(), 2u);
    // The processing follows straight after name and verdict, as the file has no key columns to
    // echo. The csv names its columns by the same identifiers even when the titles were Russian.
    EXPECT_EQ(checked.header[2], "delta_h_submitted");
    EXPECT_EQ(FieldOr(checked.records[0], "verdict"), "right");
    EXPECT_EQ(FieldOr(checked.records[1], "verdict"), "rounding");
    EXPECT_EQ(FieldOr(checked.records[1], "result_verdict"), "rounding");
}

TEST_F(ProcessingCheck, AKeyOnlyFileKeepsItsColumns) {
    const Checked checked =
        check("name;mean_h;mean_d;mass", {"Петров Николай;31,46;31,028;211,71"});
    // Without processing columns no step verdicts are added, only the overall one. The parentheses
    // around the vector keep the preprocessor from splitting the macro's arguments at the commas
    // inside the braces.
    EXPECT_EQ(checked.header,
              (std::vector<std::string>{"name", "verdict", "mean_h_submitted", "mean_h_expected",
                                        "mean_d_submitted", "mean_d_expected", "mass_submitted",
                                        "mass_expected", "note"}));
}

TEST_F(ProcessingCheck, TheWorkbookGivesEachStepItsVerdictWord) {
    const std::filesystem::path file = folder_ / "class.csv";
    // The first row carries the linear sum through and also leaves its result unrounded, so one
    // row yields wrong, right_own and rounding. It is written here rather than through check(),
    // which reads csv from the output; this run also gives no delimiter option.
    WriteFile(file, kHeader + "\n" + kPetrovKey +
                        "0,412;0,0359;1,33;2,82;m = (211,71 ± 2,82) г, ε = 1,33 %, P = 0,95\n" +
                        // A field too many: nothing of it judged, the note still in its column.
                        kPetrovKey + "0,328;0,0359;1,07;2,26;" + kRightResult + ";x\n");
    const std::filesystem::path workbook = folder_ / "checked.xlsx";
    const ProcessResult result =
        RunProcess(READINGS_TOOL,
                   {"--check=" + file.string(), "--format=xlsx", "--output=" + workbook.string()},
                   {}, kRussianLocale);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const QJsonObject read = ReadBackWorkbook(workbook);
    EXPECT_EQ(read["sheetTitles"].toArray(), QJsonArray({"Проверка", "Метод"}));
    const QJsonArray method = ReadBackWorkbook(workbook, "Метод")["rows"].toArray();
    ASSERT_GE(method.size(), 2);
    // 2,78 is Student's two-sided coefficient for P = 0,95 with four degrees of freedom, that is,
    // n = 5.
    EXPECT_EQ(method[1].toArray()[1].toObject()["value"].toString(),
              "P = 0,95, t = 2,78 при n = 5");
    const QJsonArray rows = read["rows"].toArray();
    ASSERT_EQ(rows.size(), 3);
    std::map<std::string, QJsonObject> cells;
    const QJsonArray header = rows[0].toArray();
    const QJsonArray values = rows[1].toArray();
    for (qsizetype i = 0; i < header.size(); ++i) {
        // Cells are looked up by title, so the checks below don't depend on column positions. A
        // title that is absent gives an empty object, whose value reads as an empty string and
        // fails the comparison.
        cells[header[i].toObject()["value"].toString().toStdString()] = values[i].toObject();
    }
    EXPECT_EQ(cells["Оценка"]["value"].toString(), "неверно");
    EXPECT_EQ(cells["Δh, мм: сдано"]["value"].toString(), "0,412");
    EXPECT_DOUBLE_EQ(cells["Δh, мм: ожидалось"]["value"].toDouble(), 0.328);
    EXPECT_EQ(cells["Δh, мм: оценка"]["value"].toString(), "неверно");
    EXPECT_EQ(cells["ε, %: оценка"]["value"].toString(), "верно по своим");
    EXPECT_EQ(cells["Δm, г: оценка"]["value"].toString(), "верно по своим");
    EXPECT_EQ(cells["Результат: оценка"]["value"].toString(), "округление");
    EXPECT_EQ(cells["Результат: ожидалось"]["value"].toString().toStdString(), kRightResult);
    EXPECT_NE(cells["Примечание"]["value"].toString().toStdString().find(
                  "Δh: похоже, погрешности сложены"),
              std::string::npos);

    const QJsonArray unread = rows[2].toArray();
    // Equal length makes the indices counted from the end below point at the same columns as in
    // the header.
    ASSERT_EQ(unread.size(), header.size());
    EXPECT_EQ(unread[1].toObject()["value"].toString(), "не прочитано");
    EXPECT_TRUE(unread[header.size() - 1].toObject()["value"].toString().startsWith("строка 3: "))
        << unread[header.size() - 1].toObject()["value"].toString().toStdString();
    // The column before the note is the result's verdict. It has to be an empty cell, read back as
    // null, which shows that the extra field did not shift the row.
    EXPECT_TRUE(unread[header.size() - 2].toObject()["value"].isNull());
}
