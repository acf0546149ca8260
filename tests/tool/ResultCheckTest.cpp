// Checking a class's submitted results: small check files, their reports.
#include "ResultCheck.h"

#include "ClassRoster.h"
#include "CommandLine.h"
#include "NameBytes.h"
#include "NameVariants.h"
#include "ReferenceMass.h"
#include "StudentReadings.h"
#include "ToolErrors.h"

#include <QString>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

// Writes small result tables as text, grades them, and compares verdicts, expected values, notes
// and the report's csv with what a teacher would give. KeyTexts writes the three values a student
// would hand in, its mass coming from the reference formula so that the grader is not measured
// against its own mass arithmetic; Record turns fields into csv lines for the input and for the
// wanted report alike. Five groups are parameterized, with a case struct, a fixture and a table,
// so that each case fails under its own name; the other tests build their classes of rows by hand.
// Notes are compared as Russian text, so a change of wording in the grader shows up here.
const std::string kFullHeader = "name,verdict,mean_h_submitted,mean_h_expected,mean_d_submitted,"
                                "mean_d_expected,mass_submitted,mass_expected,note\r\n";

// Units at `decimals` decimals written out with `mark`.
std::string DecimalText(std::string units, int decimals, char mark) {
    // The sign comes off before the padding and goes back at the end, so the steps between count
    // digits only.
    const bool negative = units.front() == '-';
    if (negative) {
        units.erase(0, 1);
    }
    // Pads until at least one digit stands before the mark: "3" at 2 decimals grows to "003" and
    // comes out as "0.03". With 0 decimals the loop stops at one digit.
    while (units.size() <= static_cast<std::size_t>(decimals)) {
        units.insert(0, 1, '0');
    }
    // A whole number gets no mark, so "212" at 0 decimals stays "212". Otherwise the mark goes in
    // counted from the right: "21171" at 2 decimals becomes "211.71".
    if (decimals > 0) {
        units.insert(units.size() - static_cast<std::size_t>(decimals), 1, mark);
    }
    return (negative ? "-" : "") + units;
}

// The units of an exact mean at more or fewer decimals, a half away from zero.
std::string MeanUnits(Decimal mean, int decimals) {
    std::string units = std::to_string(mean.units);
    // More decimals than the mean has only add zeros, which keeps the value exact: 3146 hundredths
    // at 3 decimals is "31460".
    if (decimals >= mean.decimals) {
        return units + std::string(static_cast<std::size_t>(decimals - mean.decimals), '0');
    }
    // One power of ten for each decimal dropped; adding half of it before the integer division
    // rounds. 31.46 at 1 decimal: divisor 10, (3146 + 5) / 10 = 315, that is 31.5. 31.028 at 2
    // decimals: (31028 + 5) / 10 = 3103, that is 31.03.
    std::int64_t divisor = 1;
    for (int i = decimals; i < mean.decimals; ++i) {
        divisor *= 10;
    }
    return std::to_string((mean.units + divisor / 2) / divisor); // means are positive
}

// Decimals at which KeyTexts writes the three values. The defaults show both means in full and the
// mass in hundredths of a gram: 31.46, 31.028 and 211.71 for "Петров Николай".
struct Decimals {
    int meanLength = 2;
    int meanDiameter = 3;
    int mass = 2;
};

// The key of `name` as a student who computes it right would write it.
std::vector<std::string> KeyTexts(const std::string& name, Decimals decimals = {},
                                  char mark = '.') {
    // The second argument asks for the answer key, which the next line dereferences. Where a test
    // needs just the readings, as baseOf further down does, it passes false and leaves the key
    // alone.
    const StudentReadings student = ComputeStudentReadings(name, true);
    const AnswerKey& key = *student.key;
    // The order is h, d, mass, and callers index the result by it. The mass is computed from the
    // unrounded means, not from the texts beside it. ReferenceMassUnits takes thousandths for d
    // and hundredths for h, so the units of the key's means can be passed on as they are only
    // while the key keeps d at 3 decimals and h at 2: 31028 and 3146 give 21171, written 211.71.
    return {
        DecimalText(MeanUnits(key.meanLength, decimals.meanLength), decimals.meanLength, mark),
        DecimalText(MeanUnits(key.meanDiameter, decimals.meanDiameter), decimals.meanDiameter,
                    mark),
        DecimalText(ReferenceMassUnits(key.meanDiameter.units, key.meanLength.units, decimals.mass),
                    decimals.mass, mark)};
}

// Quotes a field as csv requires when it holds a comma, a quote or a line break, and leaves others
// bare, since the reports are compared byte for byte. Петров, "Коля" becomes "Петров, ""Коля""",
// with its quotes doubled.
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

// Joins the fields with commas and ends the line with CR LF. The comma depends on text being there
// already, so the first field, here the student's name, has to be non-empty.
std::string Record(const std::vector<std::string>& fields) {
    std::string record;
    for (const std::string& field : fields) {
        record += (record.empty() ? "" : ",") + Field(field);
    }
    return record + "\r\n";
}

// Builds names with long runs of one letter. The repeated part is a string and not a char because
// a Cyrillic letter takes two bytes in UTF-8.
std::string Name(const char* prefix, const char* repeated, int times) {
    std::string name = prefix;
    for (int i = 0; i < times; ++i) {
        name += repeated;
    }
    return name;
}

// A student listed as `listed` who typed `typed` and computed its key right.
struct VerdictCase {
    // Doubles as the test's name in the suite, so it must be unique in its table and made of
    // letters and digits, as GoogleTest requires of parameter names.
    const char* what;
    std::string listed;
    // Decides the submitted values and appears nowhere in the file that is graded: the grader sees
    // the listed name and has to work out the slip from the numbers.
    std::string typed;
    const char* verdict;
    const char* note;
};

// GoogleTest finds this overload through the argument's type and prints the case by its short
// name. Without it a failure would show the struct as raw bytes.
void PrintTo(const VerdictCase& c, std::ostream* os) {
    *os << c.what;
}

class CheckVerdict : public testing::TestWithParam<VerdictCase> {};

// Grades a one-row file that pairs the listed name with the values of the typed one. The wanted
// report puts the typed name's values in the submitted columns and the listed name's in the
// expected ones, so a mix-up of the two fails the comparison.
TEST_P(CheckVerdict, OfTheNameTyped) {
    const VerdictCase& c = GetParam();
    const std::vector<std::string> submitted = KeyTexts(c.typed);
    const std::vector<std::string> expected = KeyTexts(c.listed);
    const std::string file = "name,mean_h,mean_d,mass\r\n" +
                             Record({c.listed, submitted[0], submitted[1], submitted[2]});
    EXPECT_EQ(GradesCsv(GradeSubmittedResults(file)),
              kFullHeader + Record({c.listed, c.verdict, submitted[0], expected[0], submitted[1],
                                    expected[1], submitted[2], expected[2], c.note}));
}

// The slips work through the sum of a name's Windows-1251 bytes, which explains several rows.
// Swapping the two words leaves the sum as it was, so it is plainly right. A capital made small
// adds 32, just as one more space does, and then the note has to offer both causes. A name already
// in small letters leaves only the spaces, and one made to start with capitals lowers the sum,
// which added spaces cannot do. The long runs of ё check that changing four of forty letters is
// found as well as changing them all.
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
    // The bytes count as signed: 0xB8 is 184 - 256 = -72 and 0xA8 is 168 - 256 = -88.
    const std::int64_t sum = 1000 * -72 + 1000 * -88;
    const std::vector<VariantSums> variants = VariantSumsOf(name);
    const auto yoAsYe = std::find_if(variants.begin(), variants.end(), [](const VariantSums& v) {
        return v.variant == NameVariant::YoAsYe;
    });
    // Has to be an ASSERT: the lines below read through the iterator, which must not happen when
    // no such variant was found.
    ASSERT_NE(yoAsYe, variants.end());
    // Each letter has ten possible counts of changes, 0 to 8 and all 1000, which makes 100 pairs.
    // The pair with nothing changed is the name itself and is left out.
    EXPECT_EQ(yoAsYe->sums.size(), 10u * 10u - 1u);
    // From Ё to Е the signed byte goes from -88 to -59, which is +29; from ё to е it goes from -72
    // to -27, which is +45. Both differences are positive, so the smallest sum has one Ё changed,
    // and the largest has all 2000 letters changed.
    EXPECT_EQ(yoAsYe->sums.front(), (VariantSum{sum + 29, 1})); // one Ё as Е
    EXPECT_EQ(yoAsYe->sums.back(), (VariantSum{sum + 1000 * 45 + 1000 * 29, 2000}));
    for (const VariantSums& variant : variants) {
        EXPECT_NE(variant.variant, NameVariant::YeAsYo); // no е to write as ё
        EXPECT_LE(variant.sums.size(), 100u);
    }
}

// The name is typed with Latin e, o and H, one look-alike more than a slip may have. The bound is
// checked on the sums that are offered, so offering neither look-alike variant passes too.
TEST(NameVariants, ManyLookAlikesAreNoSlip) {
    // Two Latin letters for Cyrillic are a slip; three are not.
    const std::string name = NameToWindows1251("Пeтрoв Hиколай");
    for (const VariantSums& variant : VariantSumsOf(name)) {
        if (variant.variant == NameVariant::LatinForCyrillic ||
            variant.variant == NameVariant::CyrillicForLatin) {
            for (const VariantSum& sum : variant.sums) {
                EXPECT_LE(sum.changes, kMaxLookAlikeLetters);
            }
        }
    }
}

// One value of "Петров Николай" (h 31.46 mm, d 31.028 mm, 211.71234 g) judged
// alone: its verdict, the key as it should have been written, the note.
struct ValueCase {
    const char* what;
    // The column title, put into the header as it stands. The delimiter is ';', so a title such as
    // "Масса, г" stays a single field.
    const char* title;
    const char* submitted;
    const char* verdict;
    // The key at the precision and in the unit that suit the submitted value, with the record's
    // decimal mark. A plain "31" has no mark to follow, so its key is written with a point,
    // "31.5".
    const char* expected;
    const char* note;
};

void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.what;
}

class CheckValue : public testing::TestWithParam<ValueCase> {};

// The file has one value column and one row, so no other value can change the verdict, and a mass
// cannot be excused by the student's own means.
TEST_P(CheckValue, AsATeacherWould) {
    const ValueCase& c = GetParam();
    const GradedClass graded = GradeSubmittedResults("name;" + std::string(c.title) +
                                                     "\nПетров Николай;" + c.submitted + "\n");
    ASSERT_EQ(graded.records.size(), 1u);
    const GradedRecord& record = graded.records.front();
    EXPECT_EQ(VerdictToken(record.verdict), c.verdict);
    // The submitted text must come back as typed, with its unit, zeros and comma; only the
    // expected text is normalized.
    EXPECT_EQ(record.values.at(0).submitted, c.submitted);
    EXPECT_EQ(record.values.at(0).expected, c.expected);
    EXPECT_EQ(record.note, c.note);
}

INSTANTIATE_TEST_SUITE_P(
    ResultCheck, CheckValue,
    testing::Values(
        ValueCase{"LengthAsTheKey", "mean_h", "31,46", "right", "31,46", ""},
        ValueCase{"LengthToTheCaliper", "mean_h", "31,5", "right", "31,5", ""},
        ValueCase{"LengthTooCoarse", "mean_h", "31", "imprecise", "31.5",
                  "среднее h: нужна точность штангенциркуля, 0,1 мм"},
        ValueCase{"LengthOff", "mean_h", "31,47", "wrong", "31,46", ""},
        ValueCase{"LengthTruncated", "mean_h", "31,4", "wrong", "31,5", ""},
        ValueCase{"KeyFollowedByZeros", "mean_h", "31.4600", "right", "31.46", ""},
        ValueCase{"MoreDecimalsRoundingToTheKey", "mean_h", "31,464", "right", "31,46", ""},
        ValueCase{"LeadingZeros", "mean_h", "0031.46", "right", "31.46", ""},
        ValueCase{"LengthInMillimetres", "mean_h", "31,46 мм", "right", "31,46", ""},
        ValueCase{"LengthInLatinMillimetres", "mean_h", "31.46mm", "right", "31.46", ""},
        ValueCase{"LengthInMetres", "mean_h", "0,03146", "right", "0,03146", "среднее h: в СИ"},
        ValueCase{"LengthInMetresWritten", "mean_h", "0,0315 м", "right", "0,0315",
                  "среднее h: в СИ"},
        ValueCase{"LengthInMetresTooCoarse", "mean_h", "0,031 m", "imprecise", "0,0315",
                  "среднее h: в СИ, нужна точность штангенциркуля, 0,1 мм"},
        ValueCase{"LengthInGrams", "mean_h", "31,46 г", "wrong", "31,46",
                  "среднее h: единица «г» не подходит, здесь мм"},
        ValueCase{"LengthInCentimetres", "mean_h", "3,146", "wrong", "31,46",
                  "среднее h: «3,146» по величине не подходит ни к мм, ни к м"},
        ValueCase{"Negative", "mean_h", "-31,46", "wrong", "31,46", ""},
        ValueCase{"DiameterAsTheKey", "mean_d", "31,028", "right", "31,028", ""},
        ValueCase{"DiameterToTheMicrometer", "mean_d", "31,03", "right", "31,03", ""},
        ValueCase{"DiameterToTheCaliper", "mean_d", "31,0", "imprecise", "31,03",
                  "среднее d: нужна точность микрометра, 0,01 мм"},
        ValueCase{"DiameterInWholeMillimetres", "mean_d", "31", "imprecise", "31.03",
                  "среднее d: нужна точность микрометра, 0,01 мм"},
        ValueCase{"DiameterTruncated", "mean_d", "31,02", "wrong", "31,03", ""},
        ValueCase{"DiameterInMetres", "mean_d", "0,031028", "right", "0,031028", "среднее d: в СИ"},
        ValueCase{"MassAsTheKey", "mass", "211,71", "right", "211,71", ""},
        ValueCase{"MassWithATrailingZero", "mass", "211,710", "right", "211,71", ""},
        ValueCase{"MassInGrams", "mass", "211,71 г", "right", "211,71", ""},
        ValueCase{"MassInLatinGrams", "mass", "211.71g", "right", "211.71", ""},
        ValueCase{"MassThreeFigures", "mass", "212", "right", "212", ""},
        ValueCase{"MassTwoFigures", "mass", "0,21 кг", "imprecise", "0,212",
                  "масса: в СИ, нужны три значащие цифры"},
        ValueCase{"MassInKilograms", "mass", "0,21171", "right", "0,21171", "масса: в СИ"},
        ValueCase{"MassInKilogramsWritten", "mass", "0,21171 кг", "right", "0,21171",
                  "масса: в СИ"},
        ValueCase{"MassOneOff", "mass", "211,72", "wrong", "211,71", ""},
        ValueCase{"MassOfMoreDecimals", "mass", "211,7123", "right", "211,71", ""},
        ValueCase{"MassOfMoreDecimalsOff", "mass", "211,715", "wrong", "211,71", ""},
        ValueCase{"MassInMillimetres", "mass", "211,71 мм", "wrong", "211,71",
                  "масса: единица «мм» не подходит, здесь г"},
        ValueCase{"MassInGramsWrittenAsKilograms", "mass", "211,71 кг", "wrong", "211,71",
                  "масса: «211,71 кг» по величине не подходит к кг"},
        ValueCase{"MassInTensOfGrams", "mass", "21,171", "wrong", "211,71",
                  "масса: «21,171» по величине не подходит ни к г, ни к кг"},
        ValueCase{"Missing", "mass", "", "wrong", "211.71", "масса: нет значения"},
        ValueCase{"RussianTitle", "Масса, г", "211,71", "right", "211,71", ""}),
    [](const testing::TestParamInfo<ValueCase>& test) { return std::string(test.param.what); });

// A row whose values cannot be read is graded `unreadable` with its line;
// the rows around it are graded as usual.
struct UnreadableCase {
    const char* what;
    // The whole line as it stands in the file, without its line break.
    std::string record;
    // The note without its "строка 3: " prefix, which the test puts in front.
    std::string note;
};

void PrintTo(const UnreadableCase& c, std::ostream* os) {
    *os << c.what;
}

class CheckUnreadable : public testing::TestWithParam<UnreadableCase> {};

TEST_P(CheckUnreadable, AloneInItsRow) {
    const GradedClass graded =
        GradeSubmittedResults("name;mean_h;mass\nПетров Николай;31,46;211,71\n" +
                              GetParam().record + "\nИванов Иван;29,46;173,52\n");
    ASSERT_EQ(graded.records.size(), 3u);
    EXPECT_EQ(graded.records[0].verdict, Verdict::Right);
    EXPECT_EQ(graded.records[1].verdict, Verdict::Unreadable);
    EXPECT_EQ(graded.records[1].line, 3u);
    EXPECT_EQ(graded.records[1].note, "строка 3: " + GetParam().note);
    EXPECT_EQ(graded.records[2].verdict, Verdict::Right);
}

// Each row breaks one rule of the number format or of the row's shape. The header fixes ';' as the
// delimiter, so a row written with commas is a single field against three. Two bad values are both
// named, joined by "; ". In the last case the values are fine and it is the name, 200000 letters
// long, that is refused.
INSTANTIATE_TEST_SUITE_P(
    ResultCheck, CheckUnreadable,
    testing::Values(
        UnreadableCase{"Letters", "Петров Николай;31,46;abc", "масса «abc» — не число"},
        UnreadableCase{"Exponent", "Петров Николай;31,46;2e2", "масса «2e2» — не число"},
        UnreadableCase{"TwoMarks", "Петров Николай;1.2.3;211,71", "среднее h «1.2.3» — не число"},
        UnreadableCase{"SignOnly", "Петров Николай;-;211,71", "среднее h «-» — не число"},
        UnreadableCase{"PlusSign", "Петров Николай;+31,46;211,71", "среднее h «+31,46» — не число"},
        UnreadableCase{"NoIntegerDigits", "Петров Николай;,5;211,71", "среднее h «,5» — не число"},
        UnreadableCase{"NoFractionDigits", "Петров Николай;31,;211,71",
                       "среднее h «31,» — не число"},
        UnreadableCase{"BrokenDigitGroup", "Петров Николай;31,46;2 11,71",
                       "масса «2 11,71» — не число"},
        UnreadableCase{"UnknownUnit", "Петров Николай;3,146 см;211,71",
                       "среднее h «3,146 см» — неизвестная единица «см»: пишите г, кг, мм или м"},
        UnreadableCase{"ThirtyOneDecimals",
                       "Петров Николай;31,46;0.0000000000000000000000000000001",
                       "масса «0.0000000000000000000000000000001» — больше 30 знаков после "
                       "запятой"},
        UnreadableCase{"UnquotedDecimalComma", "Петров Николай,31,46,211,71",
                       "полей в строке: 1, в заголовке: 3"},
        UnreadableCase{"FieldMissing", "Петров Николай;31,46", "полей в строке: 2, в заголовке: 3"},
        UnreadableCase{"TwoReasons", "Петров Николай;x;y",
                       "среднее h «x» — не число; масса «y» — не число"},
        UnreadableCase{"NameBeyondTheKeyRange", std::string(200000, 'z') + ";1;1",
                       "имя слишком длинное для точного ключа"}),
    [](const testing::TestParamInfo<UnreadableCase>& test) {
        return std::string(test.param.what);
    });

TEST(ResultCheck, MassOfTheStudentsOwnMeans) {
    // 8.9 * pi * 3.103^2 * 3.146 / 4 = 211.74 g: the mean diameter rounded to
    // the micrometer's 0.01 mm, far inside the measurement's uncertainty.
    struct Case {
        // The h and d fields already joined by the file's delimiter.
        const char* means;
        const char* mass;
        Verdict verdict;
        const char* note;
    };
    // With 31,5 and 31,03 the student's own mass is 8.9 * pi * 3.103^2 * 3.15 / 4 = 212.01, so
    // 212,0 is right although the key is 211.71. The second row's 211,7 is the key itself to one
    // decimal, so the own means go unmentioned. In the last row a coarse d meets a wrong mass, and
    // the wrong value decides the row's verdict.
    const Case cases[] = {
        {"31,46;31,03", "211,74", Verdict::Right, "масса: верна по своим средним h и d"},
        {"31,46;31,03", "211,7", Verdict::Right, ""},
        {"31,5;31,03", "212,0", Verdict::Right, "масса: верна по своим средним h и d"},
        {"0,03146;0,03103", "0,21174", Verdict::Right,
         "среднее h: в СИ; среднее d: в СИ; масса: в СИ; масса: верна по своим средним h и d"},
        // Means that are not right, or too coarse, give no mass of their own.
        {"31,5;31,04", "212,7", Verdict::Wrong, ""},
        {"31,46;31", "211,5", Verdict::Wrong, "среднее d: нужна точность микрометра, 0,01 мм"},
    };
    for (const Case& c : cases) {
        const GradedClass graded =
            GradeSubmittedResults("name;mean_h;mean_d;mass\nПетров Николай;" +
                                  std::string(c.means) + ";" + c.mass + "\n");
        ASSERT_EQ(graded.records.size(), 1u);
        EXPECT_EQ(graded.records[0].verdict, c.verdict) << c.means << " " << c.mass;
        EXPECT_EQ(graded.records[0].note, c.note) << c.means << " " << c.mass;
    }
}

// Shared readings go by the names, not by the values handed in: "Петров Николай" is still listed
// beside "Сидорова Анна" although his row holds another student's key. "Егоров Петр", who handed
// in the values for 31, is not listed, because his own name gives other readings.
TEST(ResultCheck, CopiedKeysAndSharedReadings) {
    // Петров Николай, Сидорова Анна and Соколов Андрей have a = 31; Иванов
    // Иван has 29 (h 29.46, d 29.028, 173.52 g).
    const GradedClass graded = GradeSubmittedResults("name;mean_h;mean_d;mass\n"
                                                     "Петров Николай;29,46;29,028;173,52\n"
                                                     "Иванов Иван;29,46;29,028;173,52\n"
                                                     "Сидорова Анна;31,46;31,028;211,71\n"
                                                     "Егоров Петр;31,46;31,028;211,71\n"
                                                     "Соколов Андрей;31,5;31,03;211,7\n");
    ASSERT_EQ(graded.records.size(), 5u);
    const auto verdictAndNote = [&](std::size_t i) {
        // The space is there even when the note is empty, hence "right " below.
        return std::string(VerdictToken(graded.records[i].verdict)) + " " + graded.records[i].note;
    };
    EXPECT_EQ(verdictAndNote(0), "wrong совпадает с ключом: Иванов Иван; одинаковые показания: "
                                 "Сидорова Анна, Соколов Андрей");
    // The owner of the copied key gets no remark; being copied from does not show in the row.
    EXPECT_EQ(verdictAndNote(1), "right ");
    EXPECT_EQ(verdictAndNote(2), "right одинаковые показания: Петров Николай, Соколов Андрей");
    // A classmate's key that a variant of the name gives too: the slip, not
    // a copy, since a student who typed the name so is innocent.
    EXPECT_EQ(verdictAndNote(3), "variant е записана как ё");
    EXPECT_EQ(verdictAndNote(4), "right одинаковые показания: Петров Николай, Сидорова Анна");
}

TEST(ResultCheck, EveryCopyOfAClassmatesKeyIsWrongUnlessASlipInTheNameGivesIt) {
    // Thirty common names, each handing in the key of the next classmate
    // whose readings differ. A copy is wrong, and names the classmate, unless
    // a slip in the student's own name gives the same readings: then it may
    // be innocent, and is a variant. So with a roster of the same names.
    const std::vector<std::string> names = {
        "Иванов Иван",       "Смирнов Алексей",   "Кузнецов Дмитрий", "Попов Сергей",
        "Васильев Андрей",   "Петров Николай",    "Соколов Михаил",   "Михайлов Артём",
        "Новиков Павел",     "Фёдоров Егор",      "Морозов Илья",     "Волков Кирилл",
        "Алексеев Максим",   "Лебедев Роман",     "Семёнов Пётр",     "Егоров Денис",
        "Павлова Анна",      "Козлова Мария",     "Степанова Елена",  "Николаева Ольга",
        "Орлова Татьяна",    "Андреева Юлия",     "Макарова Наталья", "Никитина Ирина",
        "Захарова Светлана", "Зайцева Екатерина", "Соловьёва Дарья",  "Борисова Алёна",
        "Яковлева Ксения",   "Григорьева Софья"};
    // Names whose copied key is also the key of a slip in the name, with the start of the note
    // wanted. The table belongs to the list above and to its order, which decides whose key each
    // student hands in; adding, removing or moving a name can change it.
    const std::map<std::string, std::string> givenBySlip = {
        {"Михайлов Артём", "ё записана как е"},
        {"Фёдоров Егор", "добавлены пробелы по краям"},
        {"Семёнов Пётр", "изменён регистр первой буквы слова или добавлены пробелы по краям"},
        {"Егоров Денис", "е записана как ё"},
        {"Макарова Наталья", "изменён регистр первой буквы слова или добавлены пробелы по краям"},
        {"Борисова Алёна", "изменён регистр первой буквы слова или добавлены пробелы по краям"},
    };
    const auto baseOf = [](const std::string& name) {
        return ComputeStudentReadings(name, false).readings.baseReading;
    };
    std::string file = "name;mean_h;mean_d;mass\n";
    std::string rosterText;
    std::map<std::string, std::string> copied;
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::size_t other = (i + 1) % names.size();
        // Skips classmates with the same readings, whose key would simply be right for this
        // student. The index wraps round, and the loop ends because the names do not all share one
        // base reading.
        while (baseOf(names[other]) == baseOf(names[i])) {
            other = (other + 1) % names.size();
        }
        // Keyed by name, as is the table of slips, so the thirty names have to be distinct.
        copied[names[i]] = names[other];
        const std::vector<std::string> key = KeyTexts(names[other]);
        file += names[i] + ";" + key[0] + ";" + key[1] + ";" + key[2] + "\n";
        rosterText += names[i] + "\n";
    }
    const ClassRoster roster = ReadClassRoster(rosterText, "roster");
    // The cast gives both list items one pointer type; a bare nullptr beside &roster would leave
    // the loop's list without a type to deduce. The null pointer stands for grading without a
    // roster.
    for (const ClassRoster* withRoster : {static_cast<const ClassRoster*>(nullptr), &roster}) {
        const GradedClass graded = GradeSubmittedResults(file, withRoster);
        // Holds in both rounds, since each student of the roster has a row and no row for an
        // absent one is added.
        ASSERT_EQ(graded.records.size(), names.size());
        for (const GradedRecord& record : graded.records) {
            const auto slip = givenBySlip.find(record.name);
            if (slip != givenBySlip.end()) {
                EXPECT_EQ(record.verdict, Verdict::Variant) << record.name << ": " << record.note;
                // Compared as a beginning, since a note may go on with further remarks.
                EXPECT_TRUE(record.note.starts_with(slip->second)) << record.name;
                continue;
            }
            EXPECT_EQ(record.verdict, Verdict::Wrong) << record.name << ": " << record.note;
            EXPECT_TRUE(record.note.starts_with("совпадает с ключом: ")) << record.name;
            // The classmate is named, or among the more than a note names.
            EXPECT_TRUE(record.note.find(copied[record.name]) != std::string::npos ||
                        record.note.find(" и ещё ") != std::string::npos)
                << record.name << ": " << record.note;
        }
    }
}

struct FormatCase {
    const char* what;
    std::string file;
    // The complete report, CR LF line ends included, compared byte for byte.
    std::string report;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.what;
}

class CheckFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(CheckFormat, Report) {
    EXPECT_EQ(GradesCsv(GradeSubmittedResults(GetParam().file)), GetParam().report);
}

// The same graded row in its two spellings. The report is comma-delimited, so values with a
// decimal comma come back in quotes and values with a point do not.
const std::string kRightPoint = "Петров Николай,right,31.46,31.46,31.028,31.028,211.71,211.71,\r\n";
const std::string kRightComma = "Петров Николай,right,\"31,46\",\"31,46\",\"31,028\",\"31,028\","
                                "\"211,71\",\"211,71\",\r\n";
// The report has a pair of columns for a value the file holds and none for the others.
const std::string kMassHeader = "name,verdict,mass_submitted,mass_expected,note\r\n";
const std::string kRightMass = "Петров Николай,right,\"211,71\",\"211,71\",\r\n";

// Covers what is forgiven in a file's layout. The delimiter is taken from the file, a "sep=;" line
// and blank lines are passed over, titles are matched without regard to case or surrounding
// spaces, and value columns keep the file's order after the name. Spaces around a value are
// dropped, while those around a name count unless every delimiter has them. A row of empty fields
// is skipped, yet ",-0.00" is graded, as the student with the empty name. The last line needs no
// line break.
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
        FormatCase{"Tabs", "name\tmass\nПетров Николай\t211,71\n", kMassHeader + kRightMass},
        FormatCase{"SpreadsheetSeparatorLine", "sep=;\r\nname;mass\r\nПетров Николай;211,71\r\n",
                   kMassHeader + kRightMass},
        FormatCase{"BlankLinesBeforeTheHeader", "\n ;; \r\n\t\nname;mass\nПетров Николай;211,71\n",
                   kMassHeader + kRightMass},
        FormatCase{"RussianTitlesAnyCaseAndOrderKept",
                   "Масса ;\xC2\xA0ФИО\xC2\xA0;СРЕДНЕЕ H\n211,71;Петров Николай;31,46\n",
                   "name,verdict,mass_submitted,mass_expected,mean_h_submitted,mean_h_expected,"
                   "note\r\n"
                   "Петров Николай,right,\"211,71\",\"211,71\",\"31,46\",\"31,46\",\r\n"},
        FormatCase{"EmptyTitlesOfEmptyColumns", "name;;mass;\nПетров Николай;;211,71;\n",
                   kMassHeader + kRightMass},
        FormatCase{"SpacesAroundEveryDelimiter", "name ; mass\nПетров Николай ; 211,71\n",
                   kMassHeader + kRightMass},
        // Otherwise the name's spaces are its own: a = 24, 98.71 g.
        FormatCase{"SpacesAroundValuesButNotNames", "name;mass\n Петров Николай ;  211,71 \n",
                   kMassHeader + " Петров Николай ,variant,\"211,71\",\"98,71\",убраны пробелы "
                                 "по краям\r\n"},
        FormatCase{"BlankLinesAndRecordsSkipped",
                   "name,mass\n\nПетров Николай,211.71\n,\n\t\r\n , \nПетров Николай,211.7",
                   kMassHeader + "Петров Николай,right,211.71,211.71,\r\n"
                                 "Петров Николай,right,211.7,211.7,\r\n"},
        FormatCase{"LoneCarriageReturns", "name,mass\rПетров Николай,211.71\r",
                   kMassHeader + "Петров Николай,right,211.71,211.71,\r\n"},
        // A missing value's key takes the decimal mark of the record, or else of the file.
        FormatCase{"MissingValueExpectedAsTheKey", "name;mean_h;mass\nПетров Николай;;211,71\n",
                   "name,verdict,mean_h_submitted,mean_h_expected,mass_submitted,mass_expected,"
                   "note\r\nПетров Николай,wrong,,\"31,46\",\"211,71\",\"211,71\",среднее h: нет "
                   "значения\r\n"},
        FormatCase{"MissingValueMarkOfTheFile",
                   "name;mean_h;mass\nПетров Николай;31,46;211,71\nПетров Николай;;212\n",
                   "name,verdict,mean_h_submitted,mean_h_expected,mass_submitted,mass_expected,"
                   "note\r\nПетров Николай,right,\"31,46\",\"31,46\",\"211,71\",\"211,71\",\r\n"
                   "Петров Николай,wrong,,\"31,46\",212,212,среднее h: нет значения\r\n"},
        // The empty name: d 0.028 mm, h 0.46 mm, 0.0000025 g.
        FormatCase{"NegativeZero", "name,mass\n,-0.00\n",
                   kMassHeader + ",imprecise,-0.00,0.00000252,масса: нужны три значащие цифры\r\n"},
        FormatCase{"HeaderOnly", "name,mass\n", kMassHeader}),
    [](const testing::TestParamInfo<FormatCase>& test) { return std::string(test.param.what); });

struct MalformedCase {
    const char* what;
    std::string file;
    const char* message;
};

void PrintTo(const MalformedCase& c, std::ostream* os) {
    *os << c.what;
}

class CheckMalformed : public testing::TestWithParam<MalformedCase> {};

// A fault in the file as a whole must end in an InputError, unlike a bad row, which becomes a
// record. FAIL leaves the test at once when nothing is thrown, and an exception of another type is
// not caught here and fails the test too.
TEST_P(CheckMalformed, NamesTheLine) {
    try {
        GradesCsv(GradeSubmittedResults(GetParam().file));
        FAIL() << "no error";
    } catch (const InputError& error) {
        const std::string message = error.what();
        EXPECT_TRUE(message.starts_with(GetParam().message)) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    ResultCheck, CheckMalformed,
    testing::Values(
        MalformedCase{"Empty", "", "line 1 of the check file: no header"},
        MalformedCase{"ByteOrderMarkOnly", "\xEF\xBB\xBF", "line 1 of the check file: no header"},
        MalformedCase{"BlankLinesOnly", "\n;;\n", "line 3 of the check file: no header"},
        MalformedCase{"BlankLineWithoutItsBreak", "\n ", "line 2 of the check file: no header"},
        MalformedCase{"NoNameColumn", "mass\n1\n", "line 1 of the check file: the header has no"},
        MalformedCase{"NoKeyColumn", "\nname\nПетров Николай\n",
                      "line 2 of the check file: the header has none"},
        MalformedCase{"UnknownTitle", "name,group,mass\nПетров Николай,1,1\n",
                      "line 1 of the check file: the column title \"group\" is not known; the "
                      "titles known are name, ФИО, имя, фамилия и имя; mean_h, среднее h, "
                      "среднее h, мм; mean_d, среднее d, среднее d, мм; mass, масса, масса, г"},
        MalformedCase{"ColumnTwice", "name,mass,Масса\n",
                      "line 1 of the check file: the column mass appears twice"},
        MalformedCase{"QuoteNotClosed", "name,mass\nПетров Николай,1\n\"Иванов\n,1\n",
                      "line 3 of the check file: a quoted field is not closed"},
        MalformedCase{"QuoteInsideAField", "name,mass\nПет\"ров,1\n", "line 2"},
        MalformedCase{"TextAfterAClosingQuote", "name,mass\n\"Петров\" Николай,1\n", "line 2"},
        MalformedCase{"NotUtf8", "name,mass\nПетров Николай,1\n\xD0\n",
                      "line 3 of the check file: not valid UTF-8"},
        MalformedCase{"NotUtf8AfterCrLf", "name,mass\r\n\r\n\xC0\xAF,1\r\n", "line 3"},
        MalformedCase{"LineAfterAQuotedLineBreak", "name,mass\n\"a\r\nb\",1\n\"x\n",
                      "line 4 of the check file: a quoted field is not closed"}),
    [](const testing::TestParamInfo<MalformedCase>& test) { return std::string(test.param.what); });

} // namespace
