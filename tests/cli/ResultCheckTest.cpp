// Checking a class's submitted results: small check files, their reports.
#include "ResultCheck.h"

#include "CommandLine.h"
#include "NameVariants.h"
#include "ReferenceMass.h"
#include "StudentReadings.h"

#include <QString>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

// Report header for a file that has all three result columns in the order mean_h, mean_d, mass.
// The tests with fewer or reordered columns spell out their own, and CheckDecimals cuts this one
// off by its length.
const std::string kFullHeader = "name,verdict,mean_h_submitted,mean_h_expected,mean_d_submitted,"
                                "mean_d_expected,mass_submitted,mass_expected,note\r\n";

// Units at `decimals` decimals written out with `mark`.
std::string DecimalText(std::string units, int decimals, char mark) {
    // The sign is taken off first, so that the padding and the place of the mark count digits
    // alone; it goes back on at the end.
    const bool negative = units.front() == '-';
    if (negative) {
        units.erase(0, 1);
    }
    // Pads until at least one digit stands before the mark: 5 units at 2 decimals become "005" and
    // then "0.05".
    while (units.size() <= static_cast<std::size_t>(decimals)) {
        units.insert(0, 1, '0');
    }
    // A whole number gets no mark at all: 212 at 0 decimals stays "212", not "212.".
    if (decimals > 0) {
        units.insert(units.size() - static_cast<std::size_t>(decimals), 1, mark);
    }
    return (negative ? "-" : "") + units;
}

// The units of an exact mean at more or fewer decimals, a half away from zero.
std::string MeanUnits(Decimal mean, int decimals) {
    // Works on the mean's integer units, so no binary fraction comes into the expected text.
    std::string units = std::to_string(mean.units);
    // More decimals than the mean has add nothing but zeros, since the mean is exact: 3146 units
    // of 2 decimals become "314600" at 4.
    if (decimals >= mean.decimals) {
        return units + std::string(static_cast<std::size_t>(decimals - mean.decimals), '0');
    }
    // Ten to the number of decimals dropped; from 3 decimals down to 0 it is 1000.
    std::int64_t divisor = 1;
    for (int i = decimals; i < mean.decimals; ++i) {
        divisor *= 10;
    }
    // Adding half the divisor turns the truncating division into rounding: 31.46 at 1 decimal is
    // (3146 + 5) / 10 = 315, written 31.5, and 31.028 at none is (31028 + 500) / 1000 = 31.
    return std::to_string((mean.units + divisor / 2) / divisor); // means are positive
}

// How many decimals each value is written with. The defaults for the means match the units
// ReferenceMassUnits takes, hundredths for the length and thousandths for the diameter.
struct Decimals {
    int meanLength = 2;
    int meanDiameter = 3;
    int mass = 2;
};

// The key of `name` as a student who computes it right would write it.
std::vector<std::string> KeyTexts(const std::string& name, Decimals decimals = {},
                                  char mark = '.') {
    // The name alone decides the key, so two spellings with the same readings give the same texts
    // here.
    const StudentReadings student = ComputeStudentReadings(name, true);
    const AnswerKey& key = *student.key;
    // The order is mean_h, mean_d, mass, and callers pick by index. The mass is worked out from
    // the full units of both means and not from the texts above, so asking for fewer decimals of a
    // mean leaves the mass unchanged.
    return {
        DecimalText(MeanUnits(key.meanLength, decimals.meanLength), decimals.meanLength, mark),
        DecimalText(MeanUnits(key.meanDiameter, decimals.meanDiameter), decimals.meanDiameter,
                    mark),
        DecimalText(ReferenceMassUnits(key.meanDiameter.units, key.meanLength.units, decimals.mass),
                    decimals.mass, mark)};
}

// Quotes a field the way the report is expected to: when it holds a comma, a quote or a line
// break, with inner quotes doubled. Петров, "Коля" becomes "Петров, ""Коля""". A semicolon needs
// no quotes, as the report is separated by commas.
std::string Field(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c == '"' ? "\"\"" : std::string(1, c);
    }
    return quoted + "\"";
}

// One CSV line with its CRLF. The comma goes in once the record holds some text, so the first
// field must not be empty; callers put a name there, and the case of the empty name writes its
// line out by hand.
std::string Record(const std::vector<std::string>& fields) {
    std::string record;
    for (const std::string& field : fields) {
        record += (record.empty() ? "" : ",") + Field(field);
    }
    return record + "\r\n";
}

// Repeats a string and not a char, because a Cyrillic letter takes two bytes in UTF-8.
std::string Name(const char* prefix, const char* repeated, int times) {
    std::string name = prefix;
    for (int i = 0; i < times; ++i) {
        name += repeated;
    }
    return name;
}

// A student listed as `listed` who typed `typed` and computed its key right.
struct VerdictCase {
    // Becomes the end of the test's name, so it must be unique in its suite and hold nothing but
    // letters, digits and underscores.
    const char* what;
    std::string listed;
    std::string typed;
    const char* verdict;
    // Expected last column of the report, which is empty unless the verdict is "variant".
    const char* note;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
// bytes; it has to stay in the namespace of the type.
void PrintTo(const VerdictCase& c, std::ostream* os) {
    *os << c.what;
}

// Empty, as the parameter is all the state a test needs; the same holds for the other
// parameterised fixtures below.
class CheckVerdict : public testing::TestWithParam<VerdictCase> {};

// Submits the key of the typed name under the listed name. The report has to show both keys side
// by side, along with the verdict and note that explain how they differ.
TEST_P(CheckVerdict, OfTheNameTyped) {
    const VerdictCase& c = GetParam();
    const std::vector<std::string> submitted = KeyTexts(c.typed);
    const std::vector<std::string> expected = KeyTexts(c.listed);
    // Record does the quoting on both sides, so a listed name with a comma and quotes in it has to
    // survive being read and written again.
    const std::string file = "name,mean_h,mean_d,mass\r\n" +
                             Record({c.listed, submitted[0], submitted[1], submitted[2]});
    EXPECT_EQ(CheckSubmittedResults(file),
              kFullHeader + Record({c.listed, c.verdict, submitted[0], expected[0], submitted[1],
                                    expected[1], submitted[2], expected[2], c.note}));
}

// Which note is due depends on the listed name too. Lowering a capital and adding a space raise
// the sum alike, so a listed name with capitals gets the note with both causes, while "петров
// николай" has no capital to lower and gets the one about spaces. Likewise, capitals typed for it
// can't be mistaken for removed spaces, as it has none at its ends. SomeOfManyYoAsYe changes 4
// letters of 40.
INSTANTIATE_TEST_SUITE_P(
    ResultCheck, CheckVerdict,
    testing::Values(
        VerdictCase{"Right", "Петров Николай", "Петров Николай", "right", ""},
        VerdictCase{"RightWithQuotesAndCommaInTheName", "Петров, \"Коля\"", "Петров, \"Коля\"",
                    "right", ""},
        // The same bytes in another order: the same readings.
        VerdictCase{"SwappedIsRight", "Петров Николай", "Николай Петров", "right", ""},
        VerdictCase{"Wrong", "Петров Николай", "Иванов Иван", "wrong", ""},
        VerdictCase{"YoAsYe", "Семёнов Алексей", "Семенов Алексей", "variant", "ё записана как е"},
        VerdictCase{"CapitalAndSmallYoAsYe", "Ёлкин Пётр", "Елкин Петр", "variant",
                    "ё записана как е"},
        VerdictCase{"OneOfTwoYoAsYe", "Ёлкин Пётр", "Ёлкин Петр", "variant", "ё записана как е"},
        VerdictCase{"AllOfManyYoAsYe", Name("Алексей ", "ё", 40), Name("Алексей ", "е", 40),
                    "variant", "ё записана как е"},
        VerdictCase{"SomeOfManyYoAsYe", Name("Алексей ", "ё", 40), Name("Алексей ееее", "ё", 36),
                    "variant", "ё записана как е"},
        VerdictCase{"YeAsYo", "Семенов Алексей", "Семёнов Алексей", "variant", "е записана как ё"},
        // A small letter and a space at either end both add 32 to the sum, and
        // the readings cannot tell which was typed.
        VerdictCase{"TrailingSpaceAdded", "Петров Николай", "Петров Николай ", "variant",
                    "изменён регистр первой буквы слова или добавлены пробелы по краям"},
        VerdictCase{"LeadingSpacesAdded", "Петров Николай", "  Петров Николай", "variant",
                    "изменён регистр первой буквы слова или добавлены пробелы по краям"},
        VerdictCase{"SpaceAddedToSmallLetters", "петров николай", "петров николай ", "variant",
                    "добавлены пробелы по краям"},
        VerdictCase{"SpacesRemoved", " Петров Николай  ", "Петров Николай", "variant",
                    "убраны пробелы по краям"},
        VerdictCase{"AllFirstLettersSmall", "Петров Николай", "петров николай", "variant",
                    "изменён регистр первой буквы слова или добавлены пробелы по краям"},
        VerdictCase{"OneFirstLetterSmall", "Петров Николай", "Петров николай", "variant",
                    "изменён регистр первой буквы слова или добавлены пробелы по краям"},
        VerdictCase{"FirstLettersCapital", "петров николай", "Петров Николай", "variant",
                    "изменён регистр первой буквы слова"},
        VerdictCase{"LatinForCyrillic", "Петров Николай", "Пeтров Hиколай", "variant",
                    "русские буквы набраны латинскими"},
        VerdictCase{"CyrillicForLatin", "Пeтров Николай", "Петров Николай", "variant",
                    "латинские буквы набраны русскими"}),
    [](const testing::TestParamInfo<VerdictCase>& test) { return std::string(test.param.what); });

TEST(NameVariants, ManyLettersGiveFewSums) {
    // 1000 ё and 1000 Ё (Windows-1251): up to 8 or all of each changed, not
    // 2^2000 subsets, and not even the million pairs of counts.
    const std::string name = std::string(1000, '\xB8') + std::string(1000, '\xA8');
    // The bytes count as signed chars: 0xB8 is 184 - 256 = -72 and 0xA8 is 168 - 256 = -88.
    const std::int64_t sum = 1000 * -72 + 1000 * -88;
    const std::vector<VariantSums> variants = VariantSumsOf(name);
    const auto yoAsYe = std::find_if(variants.begin(), variants.end(), [](const VariantSums& v) {
        return v.variant == NameVariant::YoAsYe;
    });
    // Fatal, since the iterator is dereferenced right after.
    ASSERT_NE(yoAsYe, variants.end());
    // Each letter has ten possible counts, 0 to 8 and 1000, and the pair that changes nothing is
    // left out: 99. No two of these pairs give the same sum.
    EXPECT_EQ(yoAsYe->sums.size(), 10u * 10u - 1u);
    // The ends of the list are its least and greatest sums. Changing Ё (-88) to Е (-59) adds 29,
    // and ё (-72) to е (-27) adds 45, so one Ё is the smallest step; the second member counts the
    // letters changed.
    EXPECT_EQ(yoAsYe->sums.front(), (VariantSum{sum + 29, 1})); // one Ё as Е
    EXPECT_EQ(yoAsYe->sums.back(), (VariantSum{sum + 1000 * 45 + 1000 * 29, 2000}));
    for (const VariantSums& variant : variants) {
        EXPECT_NE(variant.variant, NameVariant::YeAsYo); // no е to write as ё
        // The bound holds for the other kinds of variant as well, so that none of them grows with
        // the length of the name.
        EXPECT_LE(variant.sums.size(), 100u);
    }
}

// The key of "Петров Николай" (h 31.46, d 31.028, 211.71233977... g) to as many
// decimals as written.
struct DecimalsCase {
    const char* what;
    // Values are kept as text because the way they are written is what is tested: the number of
    // decimals, leading zeros and the decimal mark.
    const char* meanLength;
    const char* meanDiameter;
    const char* mass;
    const char* verdict;
};

void PrintTo(const DecimalsCase& c, std::ostream* os) {
    *os << c.what;
}

class CheckDecimals : public testing::TestWithParam<DecimalsCase> {};

// The key has to be rounded to as many decimals as each value is written with, separately for each
// of the three.
TEST_P(CheckDecimals, RoundedAsWritten) {
    const DecimalsCase& c = GetParam();
    // Separated by semicolons so that a case can use a decimal comma without quotes.
    const std::string file = "name;mean_h;mean_d;mass\nПетров Николай;" +
                             std::string(c.meanLength) + ";" + c.meanDiameter + ";" + c.mass + "\n";
    const std::string report = CheckSubmittedResults(file);
    // What is left after the header is the one record of the file.
    const std::string record = report.substr(kFullHeader.size());
    // The inner find gives the first comma and the outer one the second, which leaves the name and
    // the verdict. This relies on the name having no comma in it.
    EXPECT_EQ(record.substr(0, record.find(',', record.find(',') + 1)),
              "Петров Николай," + std::string(c.verdict))
        << report;
}

// The mass is 211.71233977..., so 211.712 is right both cut off and rounded, while at four
// decimals 211.7123 is right and 211.7124 is not. The diameter 31.028 rounds to 31.03, which makes
// the truncated 31.02 wrong. A single wrong or missing value makes the whole record wrong.
INSTANTIATE_TEST_SUITE_P(
    ResultCheck, CheckDecimals,
    testing::Values(DecimalsCase{"AsTheKey", "31.46", "31.028", "211.71", "right"},
                    DecimalsCase{"Fewer", "31,5", "31,03", "211,7", "right"},
                    DecimalsCase{"None", "31", "31", "212", "right"},
                    DecimalsCase{"More", "31.4600", "31.02800", "211.7123", "right"},
                    DecimalsCase{"LeadingZeros", "0031.46", "031.028", "0211.71", "right"},
                    DecimalsCase{"Truncated", "31.46", "31.02", "211.71", "wrong"},
                    DecimalsCase{"MassTruncated", "31.46", "31.028", "211.712", "right"},
                    DecimalsCase{"LastDigitOff", "31.46", "31.028", "211.72", "wrong"},
                    DecimalsCase{"MoreDigitsOff", "31.46", "31.028", "211.7124", "wrong"},
                    DecimalsCase{"Negative", "-31.46", "31.028", "211.71", "wrong"},
                    DecimalsCase{"OneValueMissing", "31.46", "", "211.71", "wrong"}),
    [](const testing::TestParamInfo<DecimalsCase>& test) { return std::string(test.param.what); });

// Thirty decimals are the most a value may have; ThirtyOneDecimals below is refused. With the
// three digits before the mark that makes 33 digits, far more than a double holds, so a mass
// computed in floating point would fail here.
TEST(ResultCheck, ThirtyDecimalsOfTheMass) {
    const std::string name = "Петров Николай";
    // The means keep their usual decimals, and index 2 picks the mass.
    const std::string mass = KeyTexts(name, {2, 3, 30})[2];
    const std::string file = "name,mass\r\n" + name + "," + mass + "\r\n";
    EXPECT_EQ(CheckSubmittedResults(file), "name,verdict,mass_submitted,mass_expected,note\r\n" +
                                               Record({name, "right", mass, mass, ""}));
}

struct FormatCase {
    const char* what;
    std::string file;
    std::string report;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.what;
}

class CheckFormat : public testing::TestWithParam<FormatCase> {};

// Compares the whole report byte for byte, line ends and quotes included.
TEST_P(CheckFormat, Report) {
    EXPECT_EQ(CheckSubmittedResults(GetParam().file), GetParam().report);
}

// The record expected for a fully right answer, with points and with commas. Expected values take
// the decimal mark of the submitted ones, and a decimal comma has to be quoted because the
// report's own separator is a comma.
const std::string kRightPoint = "Петров Николай,right,31.46,31.46,31.028,31.028,211.71,211.71,\r\n";
const std::string kRightComma = "Петров Николай,right,\"31,46\",\"31,46\",\"31,028\",\"31,028\","
                                "\"211,71\",\"211,71\",\r\n";

// Whatever separator and line ends the file uses, the report has commas and CRLF. Header names
// match regardless of case and outer spaces, and result columns keep the file's order. A record
// with all its fields empty is skipped, but an empty name with a value is checked. In
// MissingValueMarkOfTheFile, 212 has no mark to copy, so the comma comes from the record before.
// Submitted text is repeated as typed, so -0.00 stays beside the expected 0.00.
INSTANTIATE_TEST_SUITE_P(
    ResultCheck, CheckFormat,
    testing::Values(
        FormatCase{"CommaAndPoint",
                   "name,mean_h,mean_d,mass\r\nПетров Николай,31.46,31.028,211.71\r\n",
                   kFullHeader + kRightPoint},
        FormatCase{"SemicolonAndCommaWithByteOrderMark",
                   "\xEF\xBB\xBFname;mean_h;mean_d;mass\r\nПетров Николай;31,46;31,028;211,71\r\n",
                   kFullHeader + kRightComma},
        FormatCase{
            "QuotedDecimalComma",
            "name,mean_h,mean_d,mass\r\n\"Петров Николай\",\"31,46\",\"31,028\",\"211,71\"\r\n",
            kFullHeader + kRightComma},
        FormatCase{"SemicolonInsideQuotesOfTheHeader",
                   "\"group;class\",\"name\",mass\n1,\"Петров Николай\",211.71\n",
                   "name,verdict,mass_submitted,mass_expected,note\r\n"
                   "Петров Николай,right,211.71,211.71,\r\n"},
        FormatCase{"OtherColumnsIgnoredAndOrderKept",
                   "Группа; Mass ;NAME;Mean_H\nФ-11;211,71;Петров Николай;31,46\n",
                   "name,verdict,mass_submitted,mass_expected,mean_h_submitted,mean_h_expected,"
                   "note\r\nПетров Николай,right,\"211,71\",\"211,71\",\"31,46\",\"31,46\",\r\n"},
        FormatCase{"EmptyLinesAndRecordsSkipped",
                   "name,mass\n\nПетров Николай,211.71\n,\n\r\nПетров Николай,211.7",
                   "name,verdict,mass_submitted,mass_expected,note\r\n"
                   "Петров Николай,right,211.71,211.71,\r\nПетров Николай,right,211.7,211.7,\r\n"},
        FormatCase{"LoneCarriageReturns", "name,mass\rПетров Николай,211.71\r",
                   "name,verdict,mass_submitted,mass_expected,note\r\n"
                   "Петров Николай,right,211.71,211.71,\r\n"},
        // The name's spaces are its own: a = 24, 8.9 * pi * 0.24028^2 * 2.446 / 4 = 98.71 g.
        FormatCase{"SpacesAroundValuesButNotNames", "name;mass\n Петров Николай ;  211,71 \n",
                   "name,verdict,mass_submitted,mass_expected,note\r\n"
                   " Петров Николай ,variant,\"211,71\",\"98,71\",убраны пробелы по краям\r\n"},
        // A missing value's key takes the decimal mark of the record, or else of the file.
        FormatCase{"MissingValueExpectedAsTheKey", "name;mean_h;mass\nПетров Николай;;211,71\n",
                   "name,verdict,mean_h_submitted,mean_h_expected,mass_submitted,mass_expected,"
                   "note\r\nПетров Николай,wrong,,\"31,46\",\"211,71\",\"211,71\",\r\n"},
        FormatCase{"MissingValueMarkOfTheFile",
                   "name;mean_h;mass\nПетров Николай;31,46;211,71\nПетров Николай;;212\n",
                   "name,verdict,mean_h_submitted,mean_h_expected,mass_submitted,mass_expected,"
                   "note\r\nПетров Николай,right,\"31,46\",\"31,46\",\"211,71\",\"211,71\",\r\n"
                   "Петров Николай,wrong,,\"31,46\",212,212,\r\n"},
        // The empty name: d 0.028 mm, h 0.46 mm, 0.0000025 g.
        FormatCase{"NegativeZero", "name,mass\n,-0.00\n",
                   "name,verdict,mass_submitted,mass_expected,note\r\n"
                   ",right,-0.00,0.00,\r\n"},
        FormatCase{"HeaderOnly", "name,mass\n",
                   "name,verdict,mass_submitted,mass_expected,note\r\n"}),
    [](const testing::TestParamInfo<FormatCase>& test) { return std::string(test.param.what); });

struct MalformedCase {
    const char* what;
    std::string file;
    const char* line;
};

void PrintTo(const MalformedCase& c, std::ostream* os) {
    *os << c.what;
}

class CheckMalformed : public testing::TestWithParam<MalformedCase> {};

// A malformed file has to be refused with a UsageError that points to the line at fault. The rest
// of the message is left open.
TEST_P(CheckMalformed, NamesTheLine) {
    try {
        CheckSubmittedResults(GetParam().file);
        // Reached when nothing was thrown. FAIL records a fatal failure and returns, so it does
        // not end up in the handler below.
        FAIL() << "no error";
    } catch (const UsageError& error) {
        const std::string message = error.what();
        EXPECT_TRUE(message.starts_with(std::string(GetParam().line) + " of the check file: "))
            << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    ResultCheck, CheckMalformed,
    testing::Values(
        MalformedCase{"Empty", "", "line 1"},
        MalformedCase{"ByteOrderMarkOnly", "\xEF\xBB\xBF", "line 1"},
        MalformedCase{"NoNameColumn", "mass\n1\n", "line 1"},
        MalformedCase{"NoKeyColumn", "name,group\nПетров Николай,1\n", "line 1"},
        MalformedCase{"ColumnTwice", "name,mass,Mass\n", "line 1"},
        MalformedCase{"FieldMissing", "name,mean_h,mass\nПетров Николай,31.46\n", "line 2"},
        MalformedCase{"FieldTooMany", "name,mass\nПетров Николай,211.71\nИванов,1,2\n", "line 3"},
        MalformedCase{"UnquotedDecimalComma", "name,mass\nПетров Николай,211,71\n", "line 2"},
        MalformedCase{"QuoteNotClosed", "name,mass\nПетров Николай,1\n\"Иванов\n,1\n", "line 3"},
        MalformedCase{"QuoteInsideAField", "name,mass\nПет\"ров,1\n", "line 2"},
        MalformedCase{"TextAfterAClosingQuote", "name,mass\n\"Петров\" Николай,1\n", "line 2"},
        MalformedCase{"NotUtf8", "name,mass\nПетров Николай,1\n\xD0\n", "line 3"},
        MalformedCase{"NotUtf8AfterCrLf", "name,mass\r\n\r\n\xC0\xAF,1\r\n", "line 3"},
        MalformedCase{"LineAfterAQuotedLineBreak", "name,mass\n\"a\r\nb\",1\nx,y\n", "line 4"},
        MalformedCase{"Letters", "name,mass\nx,abc\n", "line 2"},
        MalformedCase{"Exponent", "name,mass\nx,2e2\n", "line 2"},
        MalformedCase{"TwoMarks", "name,mass\nx,1.2.3\n", "line 2"},
        MalformedCase{"SignOnly", "name,mass\nx,-\n", "line 2"},
        MalformedCase{"PlusSign", "name,mass\nx,+1\n", "line 2"},
        MalformedCase{"NoIntegerDigits", "name,mass\nx,.5\n", "line 2"},
        MalformedCase{"NoFractionDigits", "name,mass\nx,5.\n", "line 2"},
        MalformedCase{"DigitGroups", "name;mass\nx;1 000\n", "line 2"},
        MalformedCase{"ThirtyOneDecimals", "name,mass\nx,0.0000000000000000000000000000001\n",
                      "line 2"},
        MalformedCase{"NameBeyondTheKeyRange",
                      "name,mass\nx,1\n" + std::string(200000, 'z') + ",1\n", "line 3"}),
    [](const testing::TestParamInfo<MalformedCase>& test) { return std::string(test.param.what); });

} // namespace
