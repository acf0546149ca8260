// The reading window and `--check` read a student's number alike: each text
// of the one table of typed texts (tests/support/typed-texts.json, which
// the page's tests read too) is judged as the window's answer to a caliper
// reading of 31,4 and read as a value of a handed-in results file, and both
// take it, with the same value, or both refuse it.
#include "AnswerJudgement.h"
#include "ResultCheck.h"
#include "SubmittedValue.h"
#include "TypedReading.h"
#include "UnicodeSpaces.h"

#include <QChar>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr ReadingTask kLength{Instrument::Caliper, {314, 1}, std::nullopt}; // 31,4

struct Value {
    std::string signedUnits; // as the tool writes them: "-314"
    int decimals;
};

struct TypedCase {
    std::string what;
    std::string text; // UTF-8
    std::optional<Value> value;
    AnswerVerdict window;
};

void PrintTo(const TypedCase& c, std::ostream* os) {
    *os << c.what;
}

std::vector<TypedCase> TypedTexts() {
    QFile file(TYPED_TEXTS);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << TYPED_TEXTS;
        return {};
    }
    const std::map<QString, AnswerVerdict> verdicts = {
        {"right", AnswerVerdict::Right},
        {"wrong", AnswerVerdict::Wrong},
        {"notANumber", AnswerVerdict::NotANumber},
        {"tooFewDecimals", AnswerVerdict::TooFewDecimals},
        {"tooManyDecimals", AnswerVerdict::TooManyDecimals}};
    std::vector<TypedCase> cases;
    for (const QJsonValue entry : QJsonDocument::fromJson(file.readAll())["cases"].toArray()) {
        const QJsonObject row = entry.toObject();
        TypedCase c{row["what"].toString().toStdString(), row["text"].toString().toStdString(),
                    std::nullopt, verdicts.at(row["window"].toString())};
        if (row["value"].isObject()) {
            const QJsonObject value = row["value"].toObject();
            c.value = Value{value["units"].toString().toStdString(), value["decimals"].toInt()};
        }
        cases.push_back(std::move(c));
    }
    return cases;
}

class TypedNumbers : public testing::TestWithParam<TypedCase> {};

} // namespace

TEST_P(TypedNumbers, ReadAlikeInTheWindowAndInTheCheck) {
    const TypedCase& c = GetParam();

    EXPECT_EQ(JudgeAnswer(c.text, kLength).verdict, c.window);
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
// in the table: the window refuses them on purpose, as no reading is
// written so.
INSTANTIATE_TEST_SUITE_P(Typed, TypedNumbers, testing::ValuesIn(TypedTexts()),
                         [](const testing::TestParamInfo<TypedCase>& test) {
                             return test.param.what;
                         });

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
