/*
 * Feeds a ReportSession the readings, method choices, typed figures and hint requests that a
 * dialog would send, then compares the view it returns with texts written out by hand. One table
 * of cases drives a single parameterized test; two plain tests cover the method texts with the
 * given instrument errors, and the change from one student to another. The expected figures all
 * rest on one fixed set of readings. ProcessReadings works out the key again under the session's
 * own method, so the search for leaked answers follows whatever option a case picks. Each test
 * builds its own session, so none depends on another having run.
 */
#include "ReportSession.h"

#include "ReportSheet.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

// The report dialog's session for «Петров Николай»: what the student types
// is judged entry by entry, with follow-through and the named slips, under
// the method chosen; a hint puts the student's own numbers in its formula;
// no verdict and no hint tells a step's answer.

namespace {

// A reading is a whole number with its count of decimals: {314, 1} is 31,4 mm and {3102, 2} is
// 31,02 mm. The lengths average 157,3 / 5 = 31,46 and the diameters 155,14 / 5 = 31,028. Changing
// any of the ten values invalidates the typed figures and texts below.
Readings Petrov() {
    Readings readings;
    readings.lengths = {{{314, 1}, {311, 1}, {317, 1}, {317, 1}, {314, 1}}};
    readings.diameters = {{{3102, 2}, {3101, 2}, {3100, 2}, {3107, 2}, {3104, 2}}};
    return readings;
}

using S = ReportStep;
using V = StepVerdict;
using P = ProcessingSlip;

// A step's enum value doubles as its entry number in the session. The tests also count on
// MeanLength being 0, because they read it back as entries[0].
constexpr int Entry(ReportStep step) {
    return static_cast<int>(step);
}
constexpr int kLine = kResultLineEntry;

// The whole sheet typed right under the default method.
const std::vector<std::pair<int, std::string>> kRightSheet = {
    {Entry(S::MeanLength), "31,46"},
    {Entry(S::SumOfSquaresLength), "0,252"},
    {Entry(S::DeviationOfMeanLength), "0,1122"},
    {Entry(S::RandomErrorLength), "0,312"},
    {Entry(S::InstrumentErrorLength), "0,1"},
    {Entry(S::TotalErrorLength), "0,328"},
    {Entry(S::RelativeErrorLength), "1,04"},
    {Entry(S::MeanDiameter), "31,028"},
    {Entry(S::SumOfSquaresDiameter), "0,003080"},
    {Entry(S::DeviationOfMeanDiameter), "0,01241"},
    {Entry(S::RandomErrorDiameter), "0,0345"},
    {Entry(S::InstrumentErrorDiameter), "0,01"},
    {Entry(S::TotalErrorDiameter), "0,0359"},
    {Entry(S::RelativeErrorDiameter), "0,116"},
    {Entry(S::Volume), "23,788"},
    {Entry(S::Mass), "211,71"},
    {Entry(S::RelativeError), "1,07"},
    {Entry(S::MassError), "2,26"},
    {kLine, "m = (211,7 ± 2,3) г, ε = 1,1 %, P = 0,95"}};

// The same with Student's coefficient forgotten for h, and every later
// figure computed on from the student's own Δh сл.
const std::vector<std::pair<int, std::string>> kSlipCarriedForward = {
    {Entry(S::MeanLength), "31,46"},
    {Entry(S::SumOfSquaresLength), "0,252"},
    {Entry(S::DeviationOfMeanLength), "0,1122"},
    {Entry(S::RandomErrorLength), "0,1122"},
    {Entry(S::InstrumentErrorLength), "0,1"},
    {Entry(S::TotalErrorLength), "0,150"},
    {Entry(S::RelativeErrorLength), "0,477"},
    {Entry(S::RelativeErrorDiameter), "0,116"},
    {Entry(S::Mass), "211,71"},
    {Entry(S::RelativeError), "0,530"},
    {Entry(S::MassError), "1,12"},
    {kLine, "m = (211,7 ± 1,1) г, ε = 0,53 %, P = 0,95"}};

// A row that leaves slip out still asserts that no slip was named, since the field is compared for
// every row; textHas is compared only when it is set.
struct Expected {
    int entry;
    StepVerdict verdict;
    ProcessingSlip slip = P::None;
    const char* textHas = nullptr; // in the verdict's text, when given
};

// Brace lists fill the fields in this order, so a new field belongs at the end or every row must
// change. An omitted rightEntries stays -1, which no real count can be, and that leaves 0 free to
// mean that nothing typed is right.
struct SessionCase {
    const char* name;
    std::vector<std::pair<MethodOption, int>> method;
    std::vector<std::pair<int, std::string>> typed;
    std::vector<Expected> verdicts;
    std::vector<std::pair<int, std::string>> hints; // an entry's whole hint
    int rightEntries = -1;                          // checked when given
};

class ReportSessionCases : public testing::TestWithParam<SessionCase> {};

TEST_P(ReportSessionCases, VerdictsAndHints) {
    const SessionCase& c = GetParam();
    ReportSession session;
    // Readings go in before anything is typed, because a change of student clears the typed
    // figures and the hints.
    session.setReadings(Petrov(), ",", "Петров Николай");
    for (const auto& [option, choice] : c.method) {
        session.setMethodChoice(option, choice);
    }
    for (const auto& [entry, text] : c.typed) {
        session.type(entry, text);
    }
    // Every hint is switched on, not only those a case spells out, so that the search for leaked
    // figures at the end has each step's hint to look through.
    for (int entry = 0; entry < kReportEntries; ++entry) {
        session.setHint(entry, true);
    }
    const ReportSessionView view = session.view();
    for (const Expected& expected : c.verdicts) {
        // An entry number outside the view makes at() throw, which fails the case instead of
        // reading past the end. The trace then adds the symbol and the typed text to any failure
        // in this pass.
        const ReportEntryView& entry = view.entries.at(static_cast<std::size_t>(expected.entry));
        SCOPED_TRACE(entry.symbol + ": " + entry.typed);
        EXPECT_TRUE(entry.judged);
        EXPECT_EQ(entry.verdict, expected.verdict) << entry.verdictText;
        EXPECT_EQ(entry.slip, expected.slip) << entry.verdictText;
        if (expected.textHas) {
            EXPECT_NE(entry.verdictText.find(expected.textHas), std::string::npos)
                << entry.verdictText;
        }
    }
    for (const auto& [entry, hint] : c.hints) {
        EXPECT_EQ(view.entries.at(static_cast<std::size_t>(entry)).hint, hint);
    }
    // The sheet must be finished exactly when each entry is right: the slip case, with eleven
    // right, has to report false.
    if (c.rightEntries >= 0) {
        EXPECT_EQ(view.rightEntries, c.rightEntries);
        EXPECT_EQ(view.finished, c.rightEntries == kReportEntries);
    }
    // Nothing shown tells a step's figure: not a verdict, not a hint (but
    // Δпр's, which is the method's own value).
    const ReportSheet sheet = ProcessReadings(Petrov(), session.method());
    // The key depends on the method, which is why it was computed from session.method(): Δh is
    // 0,328 in quadrature but 0,412 as a linear sum. Searching for the default figure would miss a
    // leak under another option.
    for (int i = 0; i < kReportSteps; ++i) {
        const ReportStep step = kAllReportSteps[static_cast<std::size_t>(i)];
        // The dereference relies on these readings giving a value at every step; readings of zero
        // would leave some steps empty.
        const std::string key = ShownText(*sheet.shown[static_cast<std::size_t>(i)], ",");
        const ReportEntryView& entry = view.entries[static_cast<std::size_t>(i)];
        EXPECT_EQ(entry.verdictText.find(key), std::string::npos) << entry.verdictText;
        // Only the hint is exempt for these two steps; their verdict texts have already been
        // searched above.
        if (step != S::InstrumentErrorLength && step != S::InstrumentErrorDiameter) {
            EXPECT_EQ(entry.hint.find(key), std::string::npos) << entry.hint;
        }
    }
}

// The two typed sheets are copied in while globals are initialised, so they must stay defined
// above this table. In the slip case Δh сл is 0,1122 instead of 0,312; then √(0,1122² + 0,1²) =
// 0,150 and 0,150 / 31,46 = 0,477 %, and so on down to Δm = 1,12, all right by the student's own
// figures. A hint uses a typed figure even when it is only Imprecise, as 31,03 is against 31,028,
// and keeps the symbol where nothing was typed. With the density's error ε grows to about 1,2 %,
// so 1,07 turns Wrong.
const std::vector<SessionCase> kSessionCases = {
    {"WholeSheetRight",
     {},
     kRightSheet,
     {{Entry(S::MeanLength), V::Right, P::None, "верно"},
      {Entry(S::MassError), V::Right},
      {kLine, V::Right}},
     {},
     kReportEntries},
    {"NothingTypedIsNotJudged", {}, {{Entry(S::MeanLength), "  "}}, {}, {}, 0},
    {"SlipCarriedForwardMarksOnlyTheSlip",
     {},
     kSlipCarriedForward,
     {{Entry(S::RandomErrorLength), V::Wrong, P::StudentCoefficientForgotten, "Стьюдента"},
      {Entry(S::TotalErrorLength), V::Right, P::None, "по своим Δh сл и Δh пр"},
      {Entry(S::RelativeErrorLength), V::Right, P::None, "по своему Δh"},
      {Entry(S::RelativeError), V::Right, P::None, "по своим"},
      {Entry(S::MassError), V::Right, P::None, "по своему ε"},
      {kLine, V::Right}},
     {{Entry(S::TotalErrorLength),
       "Полная погрешность: Δh = √(Δh сл² + Δh пр²) = √(0,1122² + 0,1²)"}},
     static_cast<int>(kSlipCarriedForward.size()) - 1},
    {"ResultLineRightButForItsRounding",
     {},
     {{kLine, "m = (211,71 ± 2,26) г, ε = 1,07 %, P = 0,95"}},
     {{kLine, V::Rounding}},
     {}},
    {"HintsPutTheStudentsNumbersIn",
     {},
     {{Entry(S::SumOfSquaresLength), "0,252"},
      {Entry(S::MeanDiameter), "31,03"},
      {Entry(S::Mass), "211,71"},
      {Entry(S::RelativeError), "1,07"}},
     {{Entry(S::MeanDiameter), V::Imprecise}},
     {{Entry(S::DeviationOfMeanLength),
       "Среднее квадратичное отклонение среднего: S⟨h⟩ = √(Σ(Δh)² / (n(n − 1))) = √(0,252 / 20)"},
      {Entry(S::DeviationOfMeanDiameter),
       "Среднее квадратичное отклонение среднего: S⟨d⟩ = √(Σ(Δd)² / (n(n − 1))) = √(Σ(Δd)² / 20)"},
      {Entry(S::MeanLength), "Среднее арифметическое: ⟨h⟩ = (h₁ + h₂ + h₃ + h₄ + h₅) / n = "
                             "(31,4 + 31,1 + 31,7 + 31,7 + 31,4) / 5"},
      {Entry(S::Volume), "Объём цилиндра: V = π⟨d⟩²⟨h⟩ / 4 = π · 31,03² · ⟨h⟩ / 4 мм³; "
                         "1 см³ = 1000 мм³"},
      {Entry(S::MassError),
       "Абсолютная погрешность массы, ε в долях: Δm = ε · m = 1,07 / 100 · 211,71"},
      {kLine, "Результат: m = (m ± Δm) г, ε = … %, P = 0,95. Δm округляют до двух значащих "
              "цифр, если первая из них 1 или 2, иначе до одной, m — до того же разряда, ε — до "
              "двух значащих цифр"}}},
    {"LinearSumChosen",
     {{MethodOption::Combination, 1}},
     {{Entry(S::RandomErrorLength), "0,312"},
      {Entry(S::InstrumentErrorLength), "0,1"},
      {Entry(S::TotalErrorLength), "0,412"},
      {Entry(S::TotalErrorDiameter), "0,0359"}},
     {{Entry(S::TotalErrorLength), V::Right}, {Entry(S::TotalErrorDiameter), V::Wrong}},
     {{Entry(S::TotalErrorLength),
       "Полная погрешность, линейная сумма: Δh = Δh сл + Δh пр = 0,312 + 0,1"}}},
    {"QuadratureAskedLinearSumTyped",
     {},
     {{Entry(S::RandomErrorLength), "0,312"},
      {Entry(S::InstrumentErrorLength), "0,1"},
      {Entry(S::TotalErrorLength), "0,412"}},
     {{Entry(S::TotalErrorLength), V::Wrong, P::LinearSumForQuadrature}},
     {}},
    {"ConfidenceOf99",
     {{MethodOption::Confidence, 2}},
     {{Entry(S::DeviationOfMeanLength), "0,1122"}, {Entry(S::RandomErrorLength), "0,312"}},
     {{Entry(S::RandomErrorLength), V::Wrong}},
     {{Entry(S::RandomErrorLength), "Случайная погрешность, t — коэффициент Стьюдента для n = 5 "
                                    "и P = 0,99: Δh сл = t · S⟨h⟩ = 4,60 · 0,1122"}}},
    {"HalfTheDivision",
     {{MethodOption::InstrumentError, 1}},
     {{Entry(S::InstrumentErrorLength), "0,05"}, {Entry(S::InstrumentErrorDiameter), "0,1"}},
     {{Entry(S::InstrumentErrorLength), V::Right}, {Entry(S::InstrumentErrorDiameter), V::Wrong}},
     {{Entry(S::InstrumentErrorDiameter),
       "Приборная погрешность — половина цены деления микрометра: Δd пр = 0,01 / 2"}}},
    {"PermittedErrorOfTheInstrument",
     {{MethodOption::InstrumentError, 2}},
     {{Entry(S::InstrumentErrorDiameter), "0,004"}},
     {{Entry(S::InstrumentErrorDiameter), V::Right}},
     {}},
    {"DensityWithItsError",
     {{MethodOption::DensityError, 1}},
     {{Entry(S::RelativeErrorLength), "1,04"},
      {Entry(S::RelativeErrorDiameter), "0,116"},
      {Entry(S::RelativeError), "1,07"}},
     {{Entry(S::RelativeError), V::Wrong}},
     {{Entry(S::RelativeError), "Относительная погрешность массы: ε = √(εh² + (2εd)² + "
                                "(Δρ / ρ · 100 %)²) = √(1,04² + (2 · 0,116)² + "
                                "(0,05 / 8,9 · 100 %)²)"}}},
};

INSTANTIATE_TEST_SUITE_P(Petrov, ReportSessionCases, testing::ValuesIn(kSessionCases),
                         [](const testing::TestParamInfo<SessionCase>& param) {
                             // googletest builds the test's name from this text, so each case's
                             // name must be unique in the table, not empty, and made of ASCII
                             // letters and digits.
                             return param.param.name;
                         });

// The method is shown as chosen, and a given instrument error is read as
// typed or refused.
TEST(ReportSessionMethod, ChoicesShownAndGivenErrorsRead) {
    ReportSession session;
    session.setReadings(Petrov(), ",", "Петров Николай");
    // Pins the defaults that the other cases lean on when their method list is empty; a changed
    // default shows up here first.
    EXPECT_EQ(session.view().methodText,
              "P = 0,95, t = 2,78; Δпр — цена деления; сложение в квадратуре; ρ — точно; две "
              "цифры в Δm при первой 1 или 2");
    EXPECT_FALSE(session.view().givenErrorsShown);
    // Choices are positions in an option's list. Position 2 of the instrument error is the given
    // one, and choosing it is what makes the fields for given errors appear.
    session.setMethodChoice(MethodOption::InstrumentError, 2);
    session.setMethodChoice(MethodOption::Rounding, 1);
    // The unit may be typed along with the number and is dropped on reading: the view gives back
    // 0,002 alone.
    EXPECT_TRUE(session.setGivenError(Instrument::Micrometer, "0,002 мм"));
    // Text with no number, zero and a negative are each refused, and a refusal must leave the
    // stored value alone: the caliper's error still reads 0,1 below.
    EXPECT_FALSE(session.setGivenError(Instrument::Caliper, "abc"));
    EXPECT_FALSE(session.setGivenError(Instrument::Caliper, "0"));
    EXPECT_FALSE(session.setGivenError(Instrument::Caliper, "-0,1"));
    const ReportSessionView view = session.view();
    EXPECT_TRUE(view.givenErrorsShown);
    EXPECT_EQ(view.givenCaliperError, "0,1");
    EXPECT_EQ(view.givenMicrometerError, "0,002");
    EXPECT_EQ(view.options[static_cast<std::size_t>(MethodOption::InstrumentError)].chosen, 2);
    EXPECT_EQ(view.options[static_cast<std::size_t>(MethodOption::Rounding)].chosen, 1);
    EXPECT_EQ(view.options[static_cast<std::size_t>(MethodOption::Confidence)].choices.at(2),
              "0,99 (t = 4,60)");
    // Readings are shown with their own decimals: {311, 1} as 31,1 and {3107, 2} as 31,07.
    EXPECT_EQ(view.lengths[1], "31,1");
    EXPECT_EQ(view.diameters[3], "31,07");
    // A position past the option's last choice must throw, not fall back to the nearest one.
    EXPECT_THROW(session.setMethodChoice(MethodOption::Combination, 2), std::out_of_range);
}

} // namespace

// The same student's report opened again keeps what was typed; another
// student's starts afresh under the same method.
TEST(ReportSessionStudent, AnotherStudentStartsAfresh) {
    ReportSession session;
    session.setReadings(Petrov(), ",", "Петров Николай");
    session.setMethodChoice(MethodOption::Combination, 1);
    session.type(Entry(S::MeanLength), "31,46");
    session.setHint(Entry(S::MeanLength), true);
    session.setReadings(Petrov(), ",", "Петров Николай");
    EXPECT_EQ(session.typed(Entry(S::MeanLength)), "31,46");
    EXPECT_TRUE(session.view().entries[0].hintShown);

    Readings other = Petrov();
    // The first length becomes 32,4 mm, so the second report differs in its readings as well as in
    // its name.
    other.lengths[0] = {324, 1};
    session.setReadings(other, ",", "Иванов Пётр");
    EXPECT_EQ(session.typed(Entry(S::MeanLength)), "");
    const ReportSessionView view = session.view();
    EXPECT_FALSE(view.entries[0].judged);
    EXPECT_FALSE(view.entries[0].hintShown);
    // The method belongs to the session and not to the student: the linear sum chosen earlier is
    // still in force, while the typed text, the verdict and the hint are gone.
    EXPECT_EQ(session.method().combination, Combination::LinearSum);
    EXPECT_EQ(view.name, "Иванов Пётр");
}
