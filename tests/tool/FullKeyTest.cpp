// --key=full through the real binary: the report sheet's steps and the
// result line in the csv, the json, the grid and the workbook, under the
// method --method states, and the method written out on each.
#include "ReadXlsx.h"
#include "RunProcess.h"
#include "ScratchFolder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Runs the tool as a child process for one student and compares what it prints or saves with
// figures worked out beforehand. Tool fixes the environment of each run, CsvRecords parses the
// output, and PetrovFields pairs header with record so that a figure is looked up by column name.
// One map of expected figures is the baseline, and the parameterised cases overlay it with the
// columns a setting moves. The locale is pinned because LC_ALL and LC_NUMERIC outrank LANG: with
// both unset, LANG alone decides on the decimal comma the expected figures carry, while
// LC_MESSAGES is held apart.
const std::map<std::string, std::string> kRussianLocale = {{"LC_ALL", kUnset},
                                                           {"LC_NUMERIC", kUnset},
                                                           {"LANG", "ru_RU.UTF-8"},
                                                           {"LC_MESSAGES", "C.UTF-8"}};

// The readings are computed from the name, so another spelling gives other readings and every
// expected figure here would have to be worked again.
const std::string kPetrov = "Петров Николай";

ProcessResult Tool(const std::vector<std::string>& arguments) {
    return RunProcess(READINGS_TOOL, arguments, {}, kRussianLocale);
}

// The records of RFC 4180 csv with `delimiter`.
std::vector<std::vector<std::string>> CsvRecords(const std::string& text, char delimiter) {
    // Starts with one record holding one empty field, so that back().back() is valid from the
    // first byte. Empty text therefore yields one record, not none, and the size checks of the
    // callers reject it.
    std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Taken afresh for each byte, because emplace_back on a record or on the list of records
        // may move the strings and leave an older reference dangling.
        std::string& field = records.back().back();
        if (quoted) {
            // A doubled quote must be tried before the closing one, or the first of the pair would
            // end the field. For example \"b;\"\"c\"\"\" written between its outer quotes reads as
            // b;"c", with the ';' kept as data.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == delimiter) {
            records.back().emplace_back();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // Skips the LF of the pair. A new record is opened only when text follows, so the CRLF
            // that ends the last record does not add an empty one; two lines give exactly two
            // records. A lone CR or LF falls through to the last branch and stays in the field.
            ++i;
            if (i + 1 < text.size()) {
                records.emplace_back(1);
            }
        } else {
            field += c;
        }
    }
    return records;
}

using Fields = std::map<std::string, std::string>;

// The csv of --key=full for Petrov, field by column name, with a comma as
// the decimal separator and ';' between the fields.
Fields PetrovFields(const std::vector<std::string>& options) {
    std::vector<std::string> arguments = {"--key=full", "--format=csv", "--delimiter=;"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back(kPetrov);
    const ProcessResult result = Tool(arguments);
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function returning
    // Fields cannot do. A failed run is recorded here and the parsing still goes on.
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const auto records = CsvRecords(result.out, ';');
    Fields fields;
    // Header and record must be equally long before they are paired by index below. On a mismatch
    // the failure is recorded and the map comes back empty, so callers check count() before at(),
    // which would throw on a missing column.
    if (records.size() != 2 || records[0].size() != records[1].size()) {
        ADD_FAILURE() << "not a header and one record: " << result.out;
        return fields;
    }
    for (std::size_t i = 0; i < records[0].size(); ++i) {
        fields[records[0][i]] = records[1][i];
    }
    return fields;
}

// «Петров Николай» under the course's method, worked by hand.
const Fields kPetrovCourse = {
    {"mean_h", "31,46"},
    {"mean_d", "31,028"},
    {"mass", "211,71"},
    {"sum_sq_h", "0,2520"},
    {"s_mean_h", "0,1122"},
    {"rand_h", "0,312"},
    {"instr_h", "0,1"},
    {"delta_h", "0,328"},
    {"sum_sq_d", "0,003080"},
    {"s_mean_d", "0,01241"},
    {"rand_d", "0,0345"},
    {"instr_d", "0,01"},
    {"delta_d", "0,0359"},
    {"volume", "23,788"},
    {"eps", "1,07"},
    {"delta_m", "2,26"},
    {"result", "m = (211,7 ± 2,3) г, ε = 1,1 %, P = 0,95"},
    {"same_readings", ""},
    {"method", "P=0.95,instrument=division,combine=quadrature,drho=0,rounding=1or2"},
};

// Compared as a whole vector, so the order counts as well as the names. The method has to stay
// last: the test that reads the method back takes it from the end of the record.
const std::vector<std::string> kFullKeyColumns = {
    "name",   "S",        "a",        "h1",     "h2",      "h3",      "h4",       "h5",
    "d1",     "d2",       "d3",       "d4",     "d5",      "density", "mean_h",   "mean_d",
    "mass",   "sum_sq_h", "s_mean_h", "rand_h", "instr_h", "delta_h", "sum_sq_d", "s_mean_d",
    "rand_d", "instr_d",  "delta_d",  "volume", "eps",     "delta_m", "result",   "same_readings",
    "method"};

} // namespace

// Two runs: the first, with ',' between the fields, checks the header's names and order; the
// second, through PetrovFields with ';', checks the figures. They follow from one another: the
// squared deviations of h add up to 0,2520, √(0,2520 / (5·4)) = 0,1122, times t = 2,78 gives
// 0,312, and √(0,312² + 0,1²) gives 0,328.
TEST(FullKey, CsvOfPetrovUnderTheCourseMethod) {
    const ProcessResult result = Tool({"--key=full", "--format=csv", kPetrov});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto records = CsvRecords(result.out, ',');
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], kFullKeyColumns);

    const Fields fields = PetrovFields({});
    for (const auto& [column, expected] : kPetrovCourse) {
        ASSERT_TRUE(fields.count(column)) << column;
        EXPECT_EQ(fields.at(column), expected) << column;
    }
}

// Each setting changes the figures it should and no other: the others stay
// the course's. Worked by hand (to eight figures, then rounded as the
// sheet shows).
struct MethodCase {
    // What follows --method= on the command line. Settings left out of it keep the course's
    // values.
    std::string option;
    // Only the columns that differ from the course's map. A case that alters a setting must list
    // method too, since that column writes the settings out; an empty map says that the output is
    // the course's own.
    Fields changed;
};

// The case by its option, in a failure's message.
void PrintTo(const MethodCase& c, std::ostream* out) {
    *out << "--method=" << c.option;
}

class FullKeyMethod : public testing::TestWithParam<MethodCase> {};

TEST_P(FullKeyMethod, ChangesWhatItShould) {
    const MethodCase& c = GetParam();
    // Starts from the whole course map and overwrites the changed columns, so the loop below also
    // catches a setting that moves a figure it should leave alone.
    Fields expected = kPetrovCourse;
    for (const auto& [column, value] : c.changed) {
        expected[column] = value;
    }
    const Fields fields = PetrovFields({"--method=" + c.option});
    for (const auto& [column, value] : expected) {
        ASSERT_TRUE(fields.count(column)) << column;
        EXPECT_EQ(fields.at(column), value) << c.option << ": " << column;
    }
}

// In the result line Δm is rounded by its first figure: 2,26 begins with a 2 and becomes 2,3,
// while 3,63 becomes 4 and takes the mass to whole grams, 212. ε keeps two figures either way, as
// 0,844 becoming 0,84 shows. Under combine=linear the relative errors are added too: 0,412/31,46 +
// 2·0,0445/31,028 is 1,60 %, where quadrature would give about 1,34 %.
INSTANTIATE_TEST_SUITE_P(
    Settings, FullKeyMethod,
    testing::Values(
        // Each part may be left out: the course's own, written out, is the same.
        MethodCase{"P=0.95,instrument=division,combine=quadrature,drho=0,rounding=1or2", {}},
        MethodCase{"rounding=1or2", {}},
        // t = 2,13 and 4,60.
        MethodCase{
            "P=0.9",
            {{"rand_h", "0,239"},
             {"delta_h", "0,259"},
             {"rand_d", "0,0264"},
             {"delta_d", "0,0283"},
             {"eps", "0,844"},
             {"delta_m", "1,79"},
             {"result", "m = (211,7 ± 1,8) г, ε = 0,84 %, P = 0,9"},
             {"method", "P=0.9,instrument=division,combine=quadrature,drho=0,rounding=1or2"}}},
        MethodCase{
            "P=0.99",
            {{"rand_h", "0,516"},
             {"delta_h", "0,526"},
             {"rand_d", "0,0571"},
             {"delta_d", "0,0580"},
             {"eps", "1,71"},
             {"delta_m", "3,63"},
             {"result", "m = (212 ± 4) г, ε = 1,7 %, P = 0,99"},
             {"method", "P=0.99,instrument=division,combine=quadrature,drho=0,rounding=1or2"}}},
        MethodCase{"instrument=half",
                   {{"instr_h", "0,05"},
                    {"delta_h", "0,316"},
                    {"instr_d", "0,005"},
                    {"delta_d", "0,0349"},
                    {"eps", "1,03"},
                    {"delta_m", "2,18"},
                    {"result", "m = (211,7 ± 2,2) г, ε = 1,0 %, P = 0,95"},
                    {"method", "P=0.95,instrument=half,combine=quadrature,drho=0,rounding=1or2"}}},
        // The micrometer's permitted error, 0,004 mm.
        MethodCase{
            "instrument=0.05/0.004",
            {{"instr_h", "0,05"},
             {"delta_h", "0,316"},
             {"instr_d", "0,004"},
             {"delta_d", "0,0347"},
             {"eps", "1,03"},
             {"delta_m", "2,18"},
             {"result", "m = (211,7 ± 2,2) г, ε = 1,0 %, P = 0,95"},
             {"method", "P=0.95,instrument=0.05/0.004,combine=quadrature,drho=0,rounding=1or2"}}},
        MethodCase{"combine=linear",
                   {{"delta_h", "0,412"},
                    {"delta_d", "0,0445"},
                    {"eps", "1,60"},
                    {"delta_m", "3,38"},
                    {"result", "m = (212 ± 3) г, ε = 1,6 %, P = 0,95"},
                    {"method", "P=0.95,instrument=division,combine=linear,drho=0,rounding=1or2"}}},
        // Δρ/ρ = 0,05/8,9 joins ε in quadrature.
        MethodCase{
            "drho=0.05",
            {{"eps", "1,21"},
             {"delta_m", "2,55"},
             {"result", "m = (211,7 ± 2,6) г, ε = 1,2 %, P = 0,95"},
             {"method", "P=0.95,instrument=division,combine=quadrature,drho=0.05,rounding=1or2"}}},
        // Δm = 2,26 begins with a 2: one figure under "1 only".
        MethodCase{
            "rounding=1",
            {{"result", "m = (212 ± 2) г, ε = 1,1 %, P = 0,95"},
             {"method", "P=0.95,instrument=division,combine=quadrature,drho=0,rounding=1"}}}));

// The option leaves rounding out, so the method column has to supply it for the second run. Every
// setting that is given differs from the course's, so one lost on the way back would change the
// report.
TEST(FullKey, TheCsvsMethodReadsBackToTheSameReport) {
    const std::string option = "--method=P=0.9,instrument=0.05/0.004,combine=linear,drho=0.05";
    const ProcessResult first = Tool({"--key=full", "--format=csv", option, kPetrov});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const auto records = CsvRecords(first.out, ',');
    ASSERT_EQ(records.size(), 2u);
    // The last field of the record is the method column, already freed of its csv quotes by
    // CsvRecords; with them the option would not parse.
    const ProcessResult again =
        Tool({"--key=full", "--format=csv", "--method=" + records[1].back(), kPetrov});
    // Compares the whole output, header and method column included, so the written form must also
    // reproduce itself.
    EXPECT_EQ(again.out, first.out);
}

TEST(FullKey, MalformedMethodIsRefusedWithWhatIsWrong) {
    struct Case {
        std::vector<std::string> arguments;
        // A fragment looked for in stderr, not the full text, so some cases give just the part
        // that tells the settings apart.
        std::string message;
    };
    const Case cases[] = {
        {{"--method=P=0.8"}, "'P=0.8' is not a setting of the method: P is 0.9, 0.95 or 0.99"},
        {{"--method=P="}, "'P=' is not a setting of the method: P is"},
        {{"--method=p=0.95"}, "'p=0.95' is not a setting of the method: a setting is NAME=VALUE"},
        {{"--method=instrument=third"}, "instrument is division, half or the errors"},
        {{"--method=instrument=0.1"}, "instrument is division, half or the errors"},
        {{"--method=instrument=0/0.01"}, "instrument is division, half or the errors"},
        {{"--method=instrument=0.1/0.004/1"}, "instrument is division, half or the errors"},
        {{"--method=combine=sum"}, "combine is quadrature or linear"},
        {{"--method=drho=-0.05"}, "drho is the error of the density"},
        {{"--method=drho=0.0000001"}, "drho is the error of the density"},
        {{"--method=drho=99999999999999999999"}, "drho is the error of the density"},
        // A decimal comma splits the setting.
        {{"--method=drho=0,05"}, "'05' is not a setting of the method"},
        {{"--method=rounding=2"}, "rounding is 1or2 or 1"},
        {{"--method=colour=red"}, "'colour=red' is not a setting of the method"},
        {{"--method=P=0.95"},
         "--method sets how the readings are processed: it applies to "
         "--key=full and --check\n"},
        {{"--method="}, "--method: an empty setting"},
        {{"--method=P=0.95,,rounding=1"}, "--method: an empty setting"},
        {{"--method=P=0.95,"}, "--method: an empty setting"},
        {{"--method=P=0.95,P=0.99"}, "--method: P is set twice"},
        {{"--key=ful"}, "unknown key 'ful': use --key or --key=full"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        // Most cases need --key=full for --method to be accepted at all, so it is added here. Two
        // kinds go without: the case whose message says what --method applies to, which tests that
        // very absence, and a case that already passes its own --key. The first is recognised by
        // the words "applies to", so a new message containing them would also run without the key.
        if (c.message.find("applies to") == std::string::npos &&
            c.arguments[0].rfind("--key", 0) != 0) {
            arguments.push_back("--key=full");
        }
        arguments.push_back(kPetrov);
        const ProcessResult result = Tool(arguments);
        EXPECT_EQ(result.exitCode, 2) << c.arguments[0];
        // A refused command line must leave stdout empty, so that a redirected report never holds
        // part of one.
        EXPECT_EQ(result.out, "") << c.arguments[0];
        EXPECT_NE(result.err.find(c.message), std::string::npos)
            << c.arguments[0] << ": " << result.err;
    }
}

TEST(FullKey, JsonHoldsTheStepsAsNumbersAndTheMethod) {
    const ProcessResult result =
        Tool({"--key=full", "--format=json", "--method=instrument=half", kPetrov});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The numbers as written, with their trailing zeros.
    EXPECT_NE(result.out.find("\"sum_sq_h\": 0.2520, \"s_mean_h\": 0.1122, \"rand_h\": 0.312, "
                              "\"instr_h\": 0.05, \"delta_h\": 0.316, \"sum_sq_d\": 0.003080"),
              std::string::npos)
        << result.out;
    const QJsonArray students =
        QJsonDocument::fromJson(QByteArray::fromStdString(result.out)).array();
    // Text that is not valid json, or not an array at the top, gives an empty array, so this also
    // stops the test before students[0] is read.
    ASSERT_EQ(students.size(), 1);
    const QJsonObject student = students[0].toObject();
    EXPECT_DOUBLE_EQ(student["delta_d"].toDouble(), 0.0349);
    EXPECT_DOUBLE_EQ(student["volume"].toDouble(), 23.788);
    EXPECT_DOUBLE_EQ(student["eps"].toDouble(), 1.03);
    EXPECT_DOUBLE_EQ(student["delta_m"].toDouble(), 2.18);
    // The result with the readings' separator, the locale's comma here.
    EXPECT_EQ(student["result"].toString().toStdString(),
              "m = (211,7 ± 2,2) г, ε = 1,0 %, P = 0,95");
    const QJsonObject method = student["method"].toObject();
    EXPECT_DOUBLE_EQ(method["P"].toDouble(), 0.95);
    // Student's coefficient for P = 0.95 and five readings, four degrees of freedom; 2.78 times
    // s_mean_h gives the rand_h of 0.312 above.
    EXPECT_DOUBLE_EQ(method["t"].toDouble(), 2.78);
    EXPECT_EQ(method["instrument"].toString(), "half");
    EXPECT_DOUBLE_EQ(method["instr_h"].toDouble(), 0.05);
    EXPECT_DOUBLE_EQ(method["instr_d"].toDouble(), 0.005);
    EXPECT_EQ(method["combine"].toString(), "quadrature");
    EXPECT_DOUBLE_EQ(method["drho"].toDouble(), 0);
    EXPECT_EQ(method["rounding"].toString(), "1or2");
    EXPECT_EQ(method["option"].toString(),
              "P=0.95,instrument=half,combine=quadrature,drho=0,rounding=1or2");
}

TEST(FullKey, GridStatesTheMethodFirstAndTitlesEachStep) {
    const ProcessResult result = Tool({"--key=full", "--method=combine=linear", kPetrov});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The whole method stands on one line, its parts separated by tabs, so the checks on it are
    // confined to this line and cannot be met by text further down.
    const std::string firstLine = result.out.substr(0, result.out.find('\n'));
    EXPECT_EQ(
        firstLine.rfind("Метод\tДоверительная вероятность: P = 0,95, t = 2,78 при n = 5\t", 0), 0u)
        << firstLine;
    EXPECT_NE(firstLine.find("Сложение погрешностей: линейное: Δ = Δсл + Δпр"), std::string::npos);
    EXPECT_NE(firstLine.find("--method: P=0.95,instrument=division,combine=linear,drho=0,"
                             "rounding=1or2"),
              std::string::npos);
    // The blank line is part of the match: it separates the method from the student's block.
    EXPECT_NE(result.out.find("\n\nПетров Николай\n"), std::string::npos);
    // One string with its tabs and line ends, so the order of the rows and the absence of others
    // between them are checked too. Δh is the plain sum here, 0,312 + 0,1 = 0,412, against 0,328
    // in quadrature.
    EXPECT_NE(result.out.find("масса m, г\t211,71\nΣ(Δh)², мм²\t0,2520\nS⟨h⟩, мм\t0,1122\n"
                              "Δh сл, мм\t0,312\nΔh пр, мм\t0,1\nΔh, мм\t0,412\n"),
              std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("\nV, см³\t23,788\nε, %\t1,60\nΔm, г\t3,38\n"
                              "Результат\tm = (212 ± 3) г, ε = 1,6 %, P = 0,95\n\n"),
              std::string::npos)
        << result.out;
}

TEST(FullKey, PlainKeyKeepsItsColumns) {
    const ProcessResult result = Tool({"--key", "--format=csv", kPetrov});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out.substr(0, result.out.find("\r\n")),
              "name,S,a,h1,h2,h3,h4,h5,d1,d2,d3,d4,d5,density,mean_h,mean_d,mass,same_readings");
    // Without --format the output is the grid, which must not gain a line about the method under
    // the plain key.
    EXPECT_EQ(Tool({"--key", kPetrov}).out.find("Метод"), std::string::npos);
}

class FullKeyWorkbook : public ScratchFolderTest {};

TEST_F(FullKeyWorkbook, StepsAsNumbersUnderRussianTitlesAndASheetOfTheMethod) {
    const std::filesystem::path workbook = folder_ / "key.xlsx";
    const ProcessResult result = Tool({"--key=full", "--format=xlsx", "--method=drho=0.05",
                                       "--output=" + workbook.string(), kPetrov});
    ASSERT_EQ(result.exitCode, 0) << result.err;

    const QJsonObject read = ReadBackWorkbook(workbook);
    // Array equality fixes the order as well: the readings come first and the method second.
    EXPECT_EQ(read["sheetTitles"].toArray(), QJsonArray({"Показания", "Метод"}));
    const QJsonArray rows = read["rows"].toArray();
    ASSERT_EQ(rows.size(), 2);
    const QJsonArray header = rows[0].toArray();
    const QJsonArray cells = rows[1].toArray();
    // After the name, ten readings, the density and the key's three.
    struct Column {
        const char* title;
        double value; // 0 for text
        const char* format;
        // Null marks a numeric cell and chooses the branch in the loop below; a text cell has no
        // number format to compare.
        const char* text;
    };
    // The figures are the course's except for ε, Δm and the result, which drho=0.05 moves. The
    // format carries the decimals that a number cannot: 0.252 under 0.0000 is shown as 0.2520.
    const Column columns[] = {
        {"Σ(Δh)², мм²", 0.252, "0.0000", nullptr},
        {"S⟨h⟩, мм", 0.1122, "0.0000", nullptr},
        {"Δh сл, мм", 0.312, "0.000", nullptr},
        {"Δh пр, мм", 0.1, "0.0", nullptr},
        {"Δh, мм", 0.328, "0.000", nullptr},
        {"Σ(Δd)², мм²", 0.00308, "0.000000", nullptr},
        {"S⟨d⟩, мм", 0.01241, "0.00000", nullptr},
        {"Δd сл, мм", 0.0345, "0.0000", nullptr},
        {"Δd пр, мм", 0.01, "0.00", nullptr},
        {"Δd, мм", 0.0359, "0.0000", nullptr},
        {"V, см³", 23.788, "0.000", nullptr},
        {"ε, %", 1.21, "0.00", nullptr},
        {"Δm, г", 2.55, "0.00", nullptr},
        {"Результат", 0, nullptr, "m = (211,7 ± 2,6) г, ε = 1,2 %, P = 0,95"},
    };
    // Index of the first step, 15. The csv has S and a after the name and so begins its steps at
    // 17; the workbook's count has neither.
    constexpr qsizetype kFirst = 1 + 10 + 1 + 3;
    // Checked before the loop so that a sheet with too few columns fails once, here, and not at
    // each title.
    ASSERT_GE(header.size(), kFirst + 14 + 3);
    for (qsizetype i = 0; i < 14; ++i) {
        const Column& column = columns[i];
        const QJsonObject cell = cells[kFirst + i].toObject();
        EXPECT_EQ(header[kFirst + i].toObject()["value"].toString().toStdString(), column.title);
        if (column.text != nullptr) {
            EXPECT_EQ(cell["type"].toString(), "s");
            EXPECT_EQ(cell["value"].toString().toStdString(), column.text);
        } else {
            EXPECT_EQ(cell["type"].toString(), "n") << column.title;
            EXPECT_DOUBLE_EQ(cell["value"].toDouble(), column.value) << column.title;
            EXPECT_EQ(cell["format"].toString().toStdString(), column.format) << column.title;
        }
    }
    // The column right after the 14 steps, which shows that no further step was put in between.
    EXPECT_EQ(header[kFirst + 14].toObject()["value"].toString(), "Одинаковые показания");

    const QJsonArray method = ReadBackWorkbook(workbook, "Метод")["rows"].toArray();
    ASSERT_GE(method.size(), 2);
    std::map<std::string, std::string> settings;
    // Row 0 is the heading, so the settings start at 1. They are gathered by label, which leaves
    // the order of the rows free; a label that is missing reads as an empty string below and fails
    // the comparison.
    for (qsizetype row = 1; row < method.size(); ++row) {
        const QJsonArray pair = method[row].toArray();
        settings[pair[0].toObject()["value"].toString().toStdString()] =
            pair[1].toObject()["value"].toString().toStdString();
    }
    EXPECT_EQ(method[0].toArray()[0].toObject()["value"].toString(), "Параметр");
    EXPECT_EQ(settings["Доверительная вероятность"], "P = 0,95, t = 2,78 при n = 5");
    EXPECT_EQ(settings["Приборная погрешность"], "цена деления: Δh пр = 0,1 мм, Δd пр = 0,01 мм");
    EXPECT_EQ(settings["Погрешность плотности"], "Δρ = 0,05 г/см³");
    EXPECT_EQ(settings["Округление погрешности"],
              "две значащие цифры, если первая 1 или 2, иначе одна");
    // The option keeps decimal points where the rows meant for reading have commas, because a
    // comma separates settings in --method and would split 0,05 in two.
    EXPECT_EQ(settings["--method"],
              "P=0.95,instrument=division,combine=quadrature,drho=0.05,rounding=1or2");
}
