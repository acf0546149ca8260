// The reading window and `--check` read a student's number alike: each text
// is judged as the window's answer to a caliper reading of 31,4 and read as
// a value of a handed-in results file, and both take it, with the same
// value, or both refuse it.
#include "AnswerJudgement.h"
#include "ResultCheck.h"
#include "SubmittedValue.h"
#include "TypedReading.h"
#include "UnicodeSpaces.h"

#include <QChar>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr ReadingTask kLength{Instrument::Caliper, {314, 1}, std::nullopt}; // 31,4

struct Value {
    std::string signedUnits; // as the tool writes them: "-314"
    int decimals;
};

struct TypedCase {
    const char* what;
    std::string_view text; // UTF-8
    std::optional<Value> value;
};

void PrintTo(const TypedCase& c, std::ostream* os) {
    *os << c.what;
}

// What the window says of a value, for a task whose answer is 31,4.
AnswerVerdict WindowVerdict(const std::optional<Value>& value) {
    if (!value) {
        return AnswerVerdict::NotANumber;
    }
    if (value->decimals != 1) {
        return value->decimals < 1 ? AnswerVerdict::TooFewDecimals : AnswerVerdict::TooManyDecimals;
    }
    return value->signedUnits == "314" ? AnswerVerdict::Right : AnswerVerdict::Wrong;
}

class TypedNumbers : public testing::TestWithParam<TypedCase> {};

} // namespace

TEST_P(TypedNumbers, ReadAlikeInTheWindowAndInTheCheck) {
    const TypedCase& c = GetParam();

    EXPECT_EQ(JudgeAnswer(c.text, kLength).verdict, WindowVerdict(c.value));
    const std::optional<TypedReading> typed = ParseTypedReading(c.text);
    ASSERT_EQ(typed.has_value(), c.value.has_value());

    const SubmittedValue submitted = ReadSubmittedValue(c.text);
    const bool taken = !submitted.empty() && submitted.readable();
    ASSERT_EQ(taken, c.value.has_value()) << submitted.unreadable;
    if (!c.value) {
        return;
    }
    EXPECT_EQ(submitted.signedUnits(), c.value->signedUnits);
    EXPECT_EQ(submitted.decimals, c.value->decimals);
    ASSERT_TRUE(typed->units);
    EXPECT_EQ(std::to_string(*typed->units), c.value->signedUnits);
    EXPECT_EQ(typed->decimals, c.value->decimals);
}

// Units only the tool means (г, кг, м: a mass, a length in metres) are not
// here: the window refuses them on purpose, as no reading is written so.
INSTANTIATE_TEST_SUITE_P(
    Typed, TypedNumbers,
    testing::Values(
        TypedCase{"Comma", "31,4", Value{"314", 1}}, TypedCase{"FullStop", "31.4", Value{"314", 1}},
        TypedCase{"Unit", "31,4 мм", Value{"314", 1}},
        TypedCase{"UnitInCapitals", "31,4 ММ", Value{"314", 1}},
        TypedCase{"UnitCapitalFirst", "31,4 Мм", Value{"314", 1}},
        TypedCase{"UnitClose", "31,4мм", Value{"314", 1}},
        TypedCase{"LatinUnit", "31,4 mm", Value{"314", 1}},
        TypedCase{"LatinUnitInCapitals", "31.4MM", Value{"314", 1}},
        TypedCase{"UnitAfterNoBreakSpace", "31,4\u00a0мм", Value{"314", 1}},
        TypedCase{"MinusSign", "\u221231,4", Value{"-314", 1}},
        TypedCase{"HyphenMinus", "-31,4", Value{"-314", 1}},
        TypedCase{"MinusZero", "\u22120,0", Value{"0", 1}},
        TypedCase{"SpacesAround", " 31,4 ", Value{"314", 1}},
        TypedCase{"NoBreakAndNarrowSpacesAround", "\u00a031,4\u202f", Value{"314", 1}},
        TypedCase{"IdeographicSpaceAndTab", "\u300031,4\t", Value{"314", 1}},
        TypedCase{"LeadingZero", "031,4", Value{"314", 1}},
        TypedCase{"TwoDecimals", "31,40", Value{"3140", 2}},
        TypedCase{"NoDecimals", "31", Value{"31", 0}},
        TypedCase{"ThousandsGroup", "1 031,4", Value{"10314", 1}},
        TypedCase{"ThousandsAfterNoBreakSpace", "1\u00a0031,4", Value{"10314", 1}},
        TypedCase{"ThousandsAfterNarrowNoBreakSpace", "1\u202f031,4", Value{"10314", 1}},
        TypedCase{"ThousandsAfterThinSpace", "1\u2009031,4", Value{"10314", 1}},
        TypedCase{"TwoThousandsGroups", "10 959,29", Value{"1095929", 2}},
        TypedCase{"SpaceBeforeTheMark", "31 ,4", std::nullopt},
        TypedCase{"SpaceAfterTheMark", "31, 4", std::nullopt},
        TypedCase{"SpaceInsideAGroup", "3 1,4", std::nullopt},
        TypedCase{"GroupOfFour", "1 0314", std::nullopt},
        TypedCase{"SpaceAfterTheSign", "\u2212 31,4", std::nullopt},
        TypedCase{"PlusSign", "+31,4", std::nullopt}, TypedCase{"TwoSigns", "--31,4", std::nullopt},
        TypedCase{"TwoMarks", "31,4,5", std::nullopt},
        TypedCase{"CommaAndFullStop", "31,4.0", std::nullopt},
        TypedCase{"NothingAfterTheMark", "31,", std::nullopt},
        TypedCase{"NothingBeforeTheMark", ",4", std::nullopt},
        TypedCase{"OtherUnit", "31,4 см", std::nullopt},
        TypedCase{"UnitOfTwoScripts", "31,4 мm", std::nullopt},
        TypedCase{"Exponent", "3.14e1", std::nullopt},
        TypedCase{"ZeroWidthSpace", "31,4\u200b", std::nullopt},
        TypedCase{"Letters", "abc", std::nullopt}, TypedCase{"SignOnly", "\u2212", std::nullopt},
        TypedCase{"Empty", "", std::nullopt}, TypedCase{"OnlySpaces", " \u00a0 ", std::nullopt}),
    [](const testing::TestParamInfo<TypedCase>& test) { return std::string(test.param.what); });

// The same texts through the whole check of a results file.
TEST(TypedNumbers, GradedAsTheWindowJudgesThem) {
    const GradedClass graded = GradeSubmittedResults("name;mean_h;mass\n"
                                                     "Петров Николай;31,46 ММ;211,71 Г\n"
                                                     "Петров Николай;\u221231,46;211,71\n"
                                                     "Петров Николай;31 ,46;211,71\n");
    ASSERT_EQ(graded.records.size(), 3u);
    EXPECT_EQ(graded.records[0].verdict, Verdict::Right) << graded.records[0].note;
    EXPECT_EQ(graded.records[1].verdict, Verdict::Wrong) << graded.records[1].note;
    EXPECT_EQ(graded.records[2].verdict, Verdict::Unreadable) << graded.records[2].note;
    EXPECT_EQ(graded.records[2].note, "строка 4: среднее h «31 ,46» — не число");
}

// The tool's notion of a space is the one Qt had for it, so that titles and
// values are trimmed as before.
TEST(UnicodeSpaces, AreTheSpacesQtKnows) {
    for (char32_t codePoint = 0; codePoint <= 0x10ffff; ++codePoint) {
        ASSERT_EQ(IsUnicodeSpace(codePoint), QChar::isSpace(codePoint))
            << static_cast<unsigned>(codePoint);
    }
}
