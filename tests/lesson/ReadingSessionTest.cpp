/*
 * Plays short scripts of button presses on a ReadingSession and checks what its view then shows.
 * Each case starts a new session with the same readings, opened on the first caliper length. Do
 * turns an Act into calls on the session, and the test body compares the final view with the
 * fields the case names in Shown. Practice tasks are dealt by the session, so answers are worked
 * out from its current task and step at the moment the act runs. The order of acts matters:
 * setting a value, for one, needs practice switched on first.
 */
#include "ReadingSession.h"

#include "ReadingPrecision.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// What the student does in the reading window, one button or key at a time.
enum class Act {
    // Outside practice a move stops at the start of the row: Right, Left, Left ends on measurement
    // 1. In practice a move leaves the task, its verdict and the score alone.
    Left,
    Right,
    // Hides the reading and any hint, and opens the answer box. On a reading that no instrument
    // can hold the button is greyed and the value stays in view.
    CheckOn,
    CheckOff,
    // Outside the check the hint stays on over a move. Within it, the next reading starts without
    // one, and so do a new practice task and the measurement that follows a zero reading.
    HintOn,
    HintOff,
    AnswerRight, // the step's right answer typed and checked
    AnswerWrong, // one whole millimetre off
    // In the check this shows the value and keeps the answer box. In practice it also counts the
    // task as not right, and at the zero step it moves on to the measurement.
    Reveal,      // «Показать ответ»
    // Practice covers the student's reading without losing its place: Right, PracticeOn,
    // PracticeOff ends on length 2 again.
    PracticeOn,
    PracticeOff,
    NewTask,
    // The two kinds of task take different paths: a right answer to a plain task settles it, while
    // the first right answer to a zero-error task only leads on to the measurement. A case that
    // relies on one path has to deal for it.
    DealZeroTask,  // «Новое задание» until a task has a zero error
    DealPlainTask, // until one has none
    // Of use only once the zero step is over. Until then the button shows as pressed but greyed,
    // since the closed instrument is already on view.
    ZeroAgain,     // «Нулевой отсчёт» pressed in
    ExplanationOn,
    // Works only within practice; on its own it leaves the student's reading and its title in
    // place. Leaving practice ends it too.
    SettingOn,
    SettingOff,
    SetTheTarget, // the instrument moved to the value asked for
    CheckSetting,
    // Choosing a cell ends practice but keeps the check. Reopening, the act below, does the
    // reverse: it leaves the check and drops the hint, while practice goes on with its score.
    ShowDiameter5, // the lab window's cell of diameter 5 chosen
    ReopenDiameter2,
};

// The lengths, the last too long for any caliper, so that nothing draws it.
Readings StudentReadings() {
    Readings readings;
    // The values differ by a tenth, so the text shown tells which measurement is open: 31,0 is the
    // first and 31,2 the third. The last is 1000,1 mm.
    readings.lengths = {Decimal{310, 1}, Decimal{311, 1}, Decimal{312, 1}, Decimal{313, 1},
                        Decimal{10001, 1}};
    // 12,00 to 12,04 mm, so cell 2 must show 12,01. The fifth closes its row, where a case expects
    // the next button to be greyed.
    readings.diameters = {Decimal{1200, 2}, Decimal{1201, 2}, Decimal{1202, 2}, Decimal{1203, 2},
                          Decimal{1204, 2}};
    return readings;
}

// The comma has to match the separator given to setReadings in the test body, so that answers are
// typed the way the session writes its own values.
std::string Typed(Instrument instrument, Decimal value) {
    return InstrumentReadingText(instrument, value, ",");
}

// Gives the text that the current step accepts. At the zero step that is the zero reading itself,
// with its sign; otherwise it is what ExpectedAnswer gives for the task. The optional is
// dereferenced unchecked, which relies on a task at the zero step having a zero reading.
std::string RightAnswer(const ReadingSession& session) {
    const ReadingTask task = session.task();
    return Typed(task.instrument, session.step() == PracticeStep::ZeroReading
                                      ? *task.zeroReading
                                      : ExpectedAnswer(task));
}

// Builds a wrong answer that is still written to the instrument's precision, so the fault lies in
// the millimetres and not in the format. A case relies on this when it expects the verdict about
// whole millimetres.
std::string MillimetreOff(const ReadingSession& session) {
    const ReadingTask task = session.task();
    Decimal answer =
        session.step() == PracticeStep::ZeroReading ? *task.zeroReading : ExpectedAnswer(task);
    // One millimetre is 10 units at one decimal and 100 at two: 310 tenths become 320, or 32,0,
    // and 1201 hundredths become 1301, or 13,01. Other numbers of decimals are not provided for.
    answer.units += answer.decimals == 1 ? 10 : 100;
    return Typed(task.instrument, answer);
}

// Carries out one act on the session. It returns void because the ASSERT macros used here leave
// the function with a plain return. The switch has no default, so a compiler can warn when a new
// Act is not handled.
void Do(ReadingSession& session, Act act) {
    // Practice and setting tasks both start from this fixed seed, so a run does not depend on the
    // clock or on chance.
    constexpr std::uint64_t kSeed = 2027;
    switch (act) {
    case Act::Left:
        session.move(-1);
        return;
    case Act::Right:
        session.move(1);
        return;
    case Act::CheckOn:
    case Act::CheckOff:
        // The paired acts share a body, and the comparison turns the act into the flag: CheckOn
        // gives true, CheckOff false.
        session.setChecking(act == Act::CheckOn);
        return;
    case Act::HintOn:
    case Act::HintOff:
        session.setHint(act == Act::HintOn);
        return;
    case Act::AnswerRight:
        // The answer is worked out now and not in the table, since the task and its step are known
        // only after the earlier acts have run.
        session.check(RightAnswer(session));
        return;
    case Act::AnswerWrong:
        session.check(MillimetreOff(session));
        return;
    case Act::Reveal:
        session.reveal();
        return;
    case Act::PracticeOn:
    case Act::PracticeOff:
        session.setPractising(act == Act::PracticeOn, kSeed);
        return;
    case Act::NewTask:
        session.nextTask();
        return;
    case Act::DealZeroTask:
    case Act::DealPlainTask:
        // Deals until the task has a zero reading, or has none, as the act asks. A current task
        // that already fits is kept and nothing is dealt; a case that goes from a zero-error task
        // to a plain one is therefore sure of a new task. The limit of 100 keeps the loop from
        // running for ever.
        for (int dealt = 0;
             dealt < 100 && session.task().zeroReading.has_value() != (act == Act::DealZeroTask);
             ++dealt) {
            session.nextTask();
        }
        // Reports a search that ran out of tries here, and not later as a puzzling difference in
        // the view.
        ASSERT_EQ(session.task().zeroReading.has_value(), act == Act::DealZeroTask);
        return;
    case Act::ZeroAgain:
        session.setZeroShown(true);
        return;
    case Act::ExplanationOn:
        session.setExplanation(true);
        return;
    case Act::SettingOn:
    case Act::SettingOff:
        session.setSettingTasks(act == Act::SettingOn, kSeed);
        return;
    // The braces give the pointer its own scope; without them the case labels below would jump
    // past its initialisation, which C++ does not allow.
    case Act::SetTheTarget: {
        InstrumentSetting* setting = session.setting();
        // The session has a setting only while a setting task is on, so a script that leaves out
        // SettingOn stops here and does not dereference null.
        ASSERT_NE(setting, nullptr);
        // Moves by the whole difference at once: from 1200 to a target of 1250 is a step of 50.
        // Subtracting bare units relies on both values having the same number of decimals.
        setting->step(setting->target().units - setting->value().units);
        // The setting was changed through the pointer, so the session is told separately that the
        // instrument has moved.
        session.settingMoved();
        return;
    }
    case Act::CheckSetting:
        session.checkSetting();
        return;
    case Act::ShowDiameter5:
        session.showCell({Instrument::Micrometer, 5});
        return;
    case Act::ReopenDiameter2:
        session.reopen({Instrument::Micrometer, 2});
        return;
    }
}

// What the window shows after the last action; only what a case names is
// compared.
struct Shown {
    // Fields named Start are compared as prefixes, so a case can leave out what depends on the
    // task dealt. An empty optional skips its comparison. The defaults let a case name just a few
    // fields, but C++20 wants those in the order declared here.
    std::optional<std::string> titleStart = std::nullopt;
    std::optional<bool> value = std::nullopt;
    std::optional<std::string> valueStart = std::nullopt;
    std::optional<bool> answer = std::nullopt;
    // Compares the view's shownAfresh count before and after the last act. A wrong answer leaves
    // the count alone; a new reading or step changes it.
    std::optional<bool> answerEmptied = std::nullopt; // the last action showed a reading afresh
    std::optional<std::string> verdictStart = std::nullopt;
    // Covers the hint's text and its marks on the drawing, which have to agree.
    std::optional<bool> hint = std::nullopt;
    std::optional<SessionControl> hintButton = std::nullopt;
    std::optional<SessionControl> selfCheck = std::nullopt;
    std::optional<SessionControl> previous = std::nullopt;
    std::optional<SessionControl> next = std::nullopt;
    std::optional<SessionControl> newTask = std::nullopt;
    std::optional<SessionControl> zero = std::nullopt;
    // Holds for the caliper and the micrometer alike, since a practice task may use either.
    std::optional<bool> closedInstrument = std::nullopt;
    std::optional<bool> prompt = std::nullopt;
    std::optional<bool> explanation = std::nullopt;
    // Compared whole, unlike the texts above. The total counts every task answered, and a right
    // answer given with the hint goes to a count of its own: "0 из 1 верно без подсказки, 1 — с
    // подсказкой".
    std::optional<std::string> score = std::nullopt;
    std::optional<bool> setting = std::nullopt;
    std::optional<std::string> settingVerdictStart = std::nullopt;
    // Guards against the answer leaking through the drawing's name while the student is still
    // being asked for it.
    std::optional<bool> readingNamed = std::nullopt; // the drawing's name tells the reading
};

struct SessionCase {
    const char* name;
    // Played in order on a new session. An empty list checks the state in which the window opens.
    std::vector<Act> acts;
    Shown shown;
};

// Has to share a namespace with SessionCase for GoogleTest to find it; a failure then gives the
// case's name in place of the bytes of the whole script.
void PrintTo(const SessionCase& c, std::ostream* os) {
    *os << c.name;
}

// The flags stand for visible, enabled and checked, in that order, and a comparison takes in all
// three.
const SessionControl kShown{true, true, false};
const SessionControl kPressed{true, true, true};
const SessionControl kGreyed{true, false, false};
// Hidden but still enabled. A control that is hidden and disabled is a different value, so the
// cases write that one out, as for the previous and next buttons in practice.
const SessionControl kHidden{false, true, false};

// EXPECT_PRED2 needs something it can call with two arguments, and prints both when the check
// fails; starts_with, being a member, does not fit directly.
bool StartsWith(const std::string& text, const std::string& start) {
    return text.starts_with(start);
}

class ReadingSessionCases : public testing::TestWithParam<SessionCase> {};

} // namespace

// A control named in a failure as it shows.
void PrintTo(const SessionControl& control, std::ostream* os) {
    *os << (control.visible ? "visible" : "hidden") << (control.enabled ? " enabled" : " greyed")
        << (control.checked ? " checked" : "");
}

TEST_P(ReadingSessionCases, ShowWhatTheDialogsRulesSay) {
    const SessionCase& c = GetParam();
    // A session for this case alone, so no score, hint or mode carries over from another.
    ReadingSession session;
    // The readings go in before a cell is shown, so that the first cell has a value to open on.
    session.setReadings(StudentReadings(), ",");
    session.showCell({Instrument::Caliper, 1});
    // Gives the count a starting value for a case without acts, where the loop below never runs.
    int afresh = session.view().shownAfresh;
    for (const Act act : c.acts) {
        // Taken again before each act, so after the loop it holds the count from just before the
        // last one. Changes made by earlier acts thus do not count as emptying the box.
        afresh = session.view().shownAfresh;
        Do(session, act);
    }
    // Read once after the whole script, so the checks below all describe the same moment.
    const ReadingSessionView view = session.view();
    const Shown& s = c.shown;
    if (s.titleStart) {
        EXPECT_PRED2(StartsWith, view.title, *s.titleStart);
    }
    if (s.value) {
        EXPECT_EQ(view.valueShown, *s.value) << "value";
    }
    if (s.valueStart) {
        EXPECT_PRED2(StartsWith, view.value, *s.valueStart);
    }
    if (s.answer) {
        EXPECT_EQ(view.answerShown, *s.answer) << "answer box";
    }
    if (s.answerEmptied) {
        EXPECT_EQ(view.shownAfresh != afresh, *s.answerEmptied) << "answer box emptied";
    }
    if (s.verdictStart) {
        EXPECT_PRED2(StartsWith, view.verdict, *s.verdictStart);
    }
    if (s.hint) {
        EXPECT_EQ(view.hintShown, *s.hint) << "hint";
        EXPECT_EQ(view.drawingHint, *s.hint) << "hint's marks";
    }
    if (s.hintButton) {
        EXPECT_EQ(view.hintButton, *s.hintButton) << "«Подсказка»";
    }
    if (s.selfCheck) {
        EXPECT_EQ(view.selfCheckButton, *s.selfCheck) << "«Проверить себя»";
    }
    if (s.previous) {
        EXPECT_EQ(view.previousButton, *s.previous) << "previous";
    }
    if (s.next) {
        EXPECT_EQ(view.nextButton, *s.next) << "next";
    }
    if (s.newTask) {
        EXPECT_EQ(view.newTaskButton, *s.newTask) << "«Новое задание»";
    }
    if (s.zero) {
        EXPECT_EQ(view.zeroButton, *s.zero) << "«Нулевой отсчёт»";
    }
    if (s.closedInstrument) {
        EXPECT_EQ(view.jaws == Jaws::Closed, *s.closedInstrument) << "closed instrument";
    }
    if (s.prompt) {
        EXPECT_EQ(view.promptShown, *s.prompt) << "prompt";
    }
    if (s.explanation) {
        EXPECT_EQ(view.explanationShown, *s.explanation) << "explanation";
    }
    if (s.score) {
        EXPECT_EQ(view.score, *s.score);
    }
    if (s.setting) {
        EXPECT_EQ(view.settingShown, *s.setting) << "setting panel";
        // The panel and the object behind it must come and go together: a panel in view without a
        // setting would have nothing to move.
        EXPECT_EQ(session.setting() != nullptr, *s.setting);
    }
    if (s.settingVerdictStart) {
        EXPECT_PRED2(StartsWith, view.settingVerdict, *s.settingVerdictStart);
    }
    if (s.readingNamed) {
        // The drawing's name holds these words when the reading is hidden, so not finding them
        // means that the reading is told.
        EXPECT_EQ(view.drawingName.find("отсчёт скрыт") == std::string::npos, *s.readingNamed)
            << view.drawingName;
    }
}

// The cases go from the student's own readings through practice and zero-error tasks to setting a
// value. Those for a zero-error task first ask for one with DealZeroTask, then follow its two
// steps: a wrong zero reading stays on the closed instrument, while a right or revealed one opens
// the measurement with the hint off. Scores in practice count tasks and not steps, so revealing
// the zero reading already gives "0 из 1". The lambda makes test names from the case names, which
// must therefore be unique.
INSTANTIATE_TEST_SUITE_P(
    ReadingSession, ReadingSessionCases,
    testing::Values(
        // The student's own readings.
        SessionCase{"OpensOnTheReading",
                    {},
                    {.titleStart = "Штангенциркуль — длина, измерение 1",
                     .value = true,
                     .valueStart = "Отсчёт: 31,0 мм",
                     .answer = false,
                     .hint = false,
                     .hintButton = kShown,
                     .selfCheck = kShown,
                     .previous = kGreyed,
                     .next = kShown,
                     .newTask = kHidden,
                     .zero = SessionControl{false, true, false},
                     .prompt = false,
                     .explanation = false,
                     .score = "",
                     .setting = false,
                     .readingNamed = true}},
        SessionCase{"RightMovesAlongTheRow",
                    {Act::Right, Act::Right},
                    {.titleStart = "Штангенциркуль — длина, измерение 3",
                     .valueStart = "Отсчёт: 31,2 мм",
                     .previous = kShown,
                     .next = kShown}},
        SessionCase{"TheRowEndsAtItsFirstMeasurement",
                    {Act::Right, Act::Left, Act::Left},
                    {.titleStart = "Штангенциркуль — длина, измерение 1", .previous = kGreyed}},
        SessionCase{"HintShowsAndStaysOnAMove",
                    {Act::HintOn, Act::Right},
                    {.hint = true, .hintButton = kPressed}},
        SessionCase{"CheckingHidesTheHint",
                    {Act::HintOn, Act::CheckOn},
                    {.value = false,
                     .answer = true,
                     .hint = false,
                     .hintButton = kShown,
                     .selfCheck = kPressed,
                     .readingNamed = false}},
        SessionCase{"HintMayBeAskedForInTheCheck",
                    {Act::CheckOn, Act::HintOn},
                    {.hint = true, .hintButton = kPressed}},
        SessionCase{"AReadingInTheCheckIsReadAfresh",
                    {Act::CheckOn, Act::HintOn, Act::AnswerWrong, Act::Right},
                    {.value = false,
                     .answer = true,
                     .answerEmptied = true,
                     .verdictStart = "",
                     .hint = false}},
        SessionCase{"AWrongAnswerGetsTheSlipNotTheAnswer",
                    {Act::CheckOn, Act::AnswerWrong},
                    {.value = false,
                     .answerEmptied = false,
                     .verdictStart = "✗ Неверно: целые миллиметры",
                     .readingNamed = false}},
        SessionCase{"TheAnswerShowsWhenAskedFor",
                    {Act::CheckOn, Act::Reveal},
                    {.value = true, .valueStart = "Ответ: 31,0 мм", .answer = true}},
        SessionCase{"LeavingTheCheckShowsTheReadingAgain",
                    {Act::CheckOn, Act::Reveal, Act::CheckOff},
                    {.value = true,
                     .valueStart = "Отсчёт: 31,0 мм",
                     .answer = false,
                     .selfCheck = kShown,
                     .readingNamed = true}},
        SessionCase{"NothingToReadWhereNoInstrumentHoldsIt",
                    {Act::Right, Act::Right, Act::Right, Act::HintOn, Act::CheckOn, Act::Right},
                    {.titleStart = "Штангенциркуль — длина, измерение 5",
                     .value = true,
                     .answer = false,
                     .hint = false,
                     .hintButton = kGreyed,
                     .selfCheck = kGreyed,
                     .next = kGreyed}},
        SessionCase{"TheExplanationStaysOverMoves",
                    {Act::ExplanationOn, Act::Right, Act::PracticeOn},
                    {.explanation = true}},
        SessionCase{"AChosenCellKeepsTheCheck",
                    {Act::CheckOn, Act::ShowDiameter5},
                    {.titleStart = "Микрометр — диаметр, измерение 5",
                     .value = false,
                     .answer = true,
                     .answerEmptied = true,
                     .selfCheck = kPressed,
                     .next = kGreyed}},
        SessionCase{"ReopenedOutOfTheCheckWithoutTheHint",
                    {Act::CheckOn, Act::HintOn, Act::ReopenDiameter2},
                    {.titleStart = "Микрометр — диаметр, измерение 2",
                     .value = true,
                     .valueStart = "Отсчёт: 12,01 мм",
                     .hint = false,
                     .selfCheck = kShown}},
        // Practice.
        SessionCase{"PracticeAsksForTheReading",
                    {Act::HintOn, Act::PracticeOn},
                    {.titleStart = "Тренировка — ",
                     .value = false,
                     .answer = true,
                     .hint = false,
                     .selfCheck = SessionControl{false, true, false},
                     .previous = SessionControl{false, false, false},
                     .next = SessionControl{false, false, false},
                     .newTask = kShown,
                     .prompt = true,
                     .score = "Пока нет ответов",
                     .setting = false,
                     .readingNamed = false}},
        SessionCase{"LeftAndRightKeepThePracticeTask",
                    {Act::PracticeOn, Act::AnswerWrong, Act::Right},
                    {.titleStart = "Тренировка — ",
                     .verdictStart = "✗ Неверно",
                     .score = "0 из 1 верно без подсказки"}},
        SessionCase{"ATaskReadWithTheHintCountsApart",
                    {Act::PracticeOn, Act::DealPlainTask, Act::HintOn, Act::AnswerRight},
                    {.verdictStart = "✓ Верно",
                     .hint = true,
                     .score = "0 из 1 верно без подсказки, 1 — с подсказкой"}},
        SessionCase{
            "ANewTaskIsReadAfresh",
            {Act::PracticeOn, Act::DealPlainTask, Act::HintOn, Act::AnswerRight, Act::NewTask},
            {.titleStart = "Тренировка — ",
             .answerEmptied = true,
             .verdictStart = "",
             .hint = false}},
        SessionCase{
            "TheAnswerAskedForCountsNotRight",
            {Act::PracticeOn, Act::DealPlainTask, Act::Reveal},
            {.value = true, .valueStart = "Ответ: ", .score = "0 из 1 верно без подсказки"}},
        SessionCase{"PracticeEndsOnTheStudentsReading",
                    {Act::Right, Act::PracticeOn, Act::PracticeOff},
                    {.titleStart = "Штангенциркуль — длина, измерение 2",
                     .value = true,
                     .answer = false,
                     .selfCheck = kShown,
                     .newTask = kHidden,
                     .prompt = false,
                     .score = ""}},
        SessionCase{"AChosenCellEndsPractice",
                    {Act::PracticeOn, Act::ShowDiameter5},
                    {.titleStart = "Микрометр — диаметр, измерение 5", .newTask = kHidden}},
        SessionCase{"PracticeGoesOnWhenReopened",
                    {Act::PracticeOn, Act::AnswerWrong, Act::ReopenDiameter2},
                    {.titleStart = "Тренировка — ", .score = "0 из 1 верно без подсказки"}},
        // A zero-error task: the closed instrument's zero reading first.
        SessionCase{"TheClosedInstrumentIsReadFirst",
                    {Act::PracticeOn, Act::DealZeroTask},
                    {.hintButton = kShown,
                     .zero = SessionControl{true, false, true},
                     .closedInstrument = true}},
        SessionCase{"AWrongZeroReadingStaysOnTheClosedInstrument",
                    {Act::PracticeOn, Act::DealZeroTask, Act::AnswerWrong},
                    {.answerEmptied = false,
                     .verdictStart = "✗ Неверно",
                     .zero = SessionControl{true, false, true},
                     .closedInstrument = true}},
        SessionCase{"ARightZeroReadingMovesOnToTheMeasurement",
                    {Act::PracticeOn, Act::DealZeroTask, Act::HintOn, Act::AnswerRight},
                    {.value = false,
                     .answerEmptied = true,
                     .verdictStart = "✓ Верно",
                     .hint = false,
                     .zero = kShown,
                     .closedInstrument = false}},
        SessionCase{"TheZeroReadingAskedForShowsAndMovesOn",
                    {Act::PracticeOn, Act::DealZeroTask, Act::Reveal},
                    {.value = true,
                     .valueStart = "Нулевой отсчёт: ",
                     .answerEmptied = true,
                     .zero = kShown,
                     .closedInstrument = false,
                     .score = "0 из 1 верно без подсказки"}},
        SessionCase{"TheClosedInstrumentShowsAgainWhenAsked",
                    {Act::PracticeOn, Act::DealZeroTask, Act::AnswerRight, Act::ZeroAgain},
                    {.zero = kPressed, .closedInstrument = true}},
        SessionCase{"ANewTaskShowsItsMeasurement",
                    {Act::PracticeOn, Act::DealZeroTask, Act::AnswerRight, Act::ZeroAgain,
                     Act::DealPlainTask},
                    {.zero = SessionControl{false, true, false}, .closedInstrument = false}},
        // Setting a value, in practice's place.
        SessionCase{"SettingTakesThePracticeTasksPlace",
                    {Act::PracticeOn, Act::DealZeroTask, Act::SettingOn},
                    {.titleStart = "Установка отсчёта — ",
                     .value = false,
                     .answer = false,
                     .hint = false,
                     .hintButton = kGreyed,
                     .zero = SessionControl{false, true, false},
                     .closedInstrument = true,
                     .prompt = true,
                     .setting = true}},
        SessionCase{"ASettingCheckedStandsUntilTheInstrumentMoves",
                    {Act::PracticeOn, Act::SettingOn, Act::CheckSetting},
                    {.settingVerdictStart = "✗"}},
        SessionCase{"TheTargetSetIsRight",
                    {Act::PracticeOn, Act::SettingOn, Act::CheckSetting, Act::SetTheTarget},
                    {.settingVerdictStart = ""}},
        SessionCase{"TheTargetSetAndCheckedIsRight",
                    {Act::PracticeOn, Act::SettingOn, Act::SetTheTarget, Act::CheckSetting},
                    {.settingVerdictStart = "✓"}},
        SessionCase{"SettingEndsOnThePracticeTask",
                    {Act::PracticeOn, Act::SettingOn, Act::SettingOff},
                    {.titleStart = "Тренировка — ", .answer = true, .setting = false}},
        SessionCase{"SettingEndsWithPractice",
                    {Act::PracticeOn, Act::SettingOn, Act::PracticeOff},
                    {.titleStart = "Штангенциркуль — длина, измерение 1", .setting = false}},
        SessionCase{"NoSettingOutOfPractice",
                    {Act::SettingOn},
                    {.titleStart = "Штангенциркуль — длина, измерение 1", .setting = false}}),
    [](const testing::TestParamInfo<SessionCase>& test) { return std::string(test.param.name); });
