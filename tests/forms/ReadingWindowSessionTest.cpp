// The reading window shows what its session (ReadingSession.h) says, after
// every action a student takes through its buttons: the rules are the
// lesson's, tested there by a table of cases; this is the guard that the
// window keeps none of its own and drops none of them.

#include "HintMarks.h"
#include "ReadingWindowFixture.h"

#include <QTest>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The session gives its texts as UTF-8 in std::string and the widgets hold QString, so each
// expected text is converted before it is compared.
QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// Compares isHidden() and not isVisible(), because isHidden() tells of the button itself: a button
// in a hidden panel is not reported as hidden unless it was hidden on its own. The checked state
// is left out for a button that cannot be checked, whose isChecked() is false whatever the session
// says.
void ExpectControl(const QAbstractButton* button, const SessionControl& control) {
    SCOPED_TRACE(button->objectName().toStdString());
    EXPECT_EQ(!button->isHidden(), control.visible);
    EXPECT_EQ(button->isEnabled(), control.enabled);
    if (button->isCheckable()) {
        EXPECT_EQ(button->isChecked(), control.checked);
    }
}

// The text counts only while the label is shown; a hidden label may keep the text it had before.
void ExpectLabel(const QLabel* label, bool shown, const std::string& text) {
    SCOPED_TRACE(label->objectName().toStdString());
    EXPECT_EQ(!label->isHidden(), shown);
    if (shown) {
        EXPECT_EQ(label->text(), Text(text));
    }
}

// Takes one copy of the session's view and holds the widgets against it, so no rule of the lesson
// is repeated here. It changes nothing in the window and can be called after any step.
void ExpectShowsTheSession(ReadingWindow* window) {
    const ReadingSessionView view = window->session().view();
    EXPECT_EQ(window->windowTitle(), Text(view.title));
    ExpectControl(window->previousButton, view.previousButton);
    ExpectControl(window->nextButton, view.nextButton);
    ExpectControl(window->selfCheckButton, view.selfCheckButton);
    ExpectControl(window->practiceButton, view.practiceButton);
    ExpectControl(window->newTaskButton, view.newTaskButton);
    ExpectControl(window->hintButton, view.hintButton);
    ExpectControl(window->zeroButton, view.zeroButton);
    ExpectControl(window->explanationButton, view.explanationButton);
    ExpectControl(window->allRangesCheck, view.allRangesBox);
    ExpectControl(window->settingButton, view.settingButton);

    ExpectLabel(window->valueLabel, view.valueShown, view.value);
    EXPECT_EQ(!window->answerPanel->isHidden(), view.answerShown);
    // Compared without asking whether the answer panel is shown: when the session has no verdict
    // the label must be empty, not left with the last one.
    EXPECT_EQ(window->verdictLabel->text(), Text(view.verdict));
    ExpectLabel(window->hintLabel, view.hintShown, view.hint);
    ExpectLabel(window->promptLabel, view.promptShown, view.prompt);
    ExpectLabel(window->explanationLabel, view.explanationShown, view.explanation);
    EXPECT_EQ(!window->practicePanel->isHidden(), view.scoreShown);
    ExpectLabel(window->scoreLabel, view.scoreShown, view.score);
    ExpectLabel(window->slipsLabel, view.scoreShown, view.slips);
    EXPECT_EQ(!window->settingPanel->isHidden(), view.settingShown);
    if (view.settingShown) {
        EXPECT_EQ(window->settingValueLabel->text(), Text(view.settingValue));
        EXPECT_EQ(window->settingVerdictLabel->text(), Text(view.settingVerdict));
    }

    // The drawing, with the hint's marks or without, and its name.
    const InstrumentView* drawing = window->instrumentView;
    EXPECT_EQ(drawing->accessibleName(), Text(view.drawingName));
    // A reading the instrument cannot hold has no picture to compare. For the others the SVG is
    // made again at the widget's present size, so the strings agree only if the window passed on
    // the same instrument, reading, hint and jaws.
    if (InstrumentHolds(view.drawnInstrument, view.drawnReading)) {
        EXPECT_EQ(drawing->picture().svg,
                  ReadingSvg(view.drawnInstrument, view.drawnReading, drawing->width(),
                             drawing->height(), view.drawingHint, view.jaws));
    }
    // Looks at the painted pixels too: the marks have to reach the widget, not just the SVG text.
    EXPECT_EQ(ShowsHintMarks(window->instrumentView->grab().toImage()), view.drawingHint);
}

using Press = std::function<void(ReadingWindow*)>;

// A button of the window by its name in the form; a hidden one is not there
// to be pressed.
Press Click(const char* button) {
    // Keeps only the name, since the cases are built before there is a window; the button is
    // looked up when the step runs. A failed ASSERT_NE leaves this function alone, and the test
    // goes on to compare the session.
    return [button](ReadingWindow* window) {
        auto* pressed = window->findChild<QAbstractButton*>(QString::fromLatin1(button));
        ASSERT_NE(pressed, nullptr) << button;
        if (!pressed->isHidden()) {
            QTest::mouseClick(pressed, Qt::LeftButton);
        }
    };
}

// Clears the box first, so that an earlier answer is not joined to the new one. Unlike Click it
// does not look whether the controls are hidden, so the steps before it have to bring up the
// answer box.
Press Answer(const QString& typed) {
    return [typed](ReadingWindow* window) {
        window->answerEdit->clear();
        TypeText(window->answerEdit, typed);
        QTest::mouseClick(window->checkButton, Qt::LeftButton);
    };
}

struct WindowCase {
    const char* name;
    // The column is x and the row is y, as openOnCell takes them.
    QPoint cell;
    // Run in order in one window, so each step starts from the state the steps before it left.
    std::vector<Press> presses;
};

void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name;
}

class ShowsTheSession : public ReadingWindowTest, public testing::WithParamInterface<WindowCase> {};

} // namespace

// Compares after opening and again after every press, not just at the end, so the trace names the
// first step at which the window and its session part.
TEST_P(ShowsTheSession, AfterEveryPress) {
    const WindowCase& c = GetParam();
    ASSERT_TRUE(openOnCell(c.cell.x(), c.cell.y()));
    ReadingWindow* window = readingWindow();
    {
        SCOPED_TRACE("opened");
        ExpectShowsTheSession(window);
    }
    int step = 0;
    for (const Press& press : c.presses) {
        press(window);
        // Counted from 1: in CheckingHidesTheHint "after press 2" is the state once
        // selfCheckButton was clicked.
        SCOPED_TRACE("after press " + std::to_string(++step));
        ExpectShowsTheSession(window);
    }
}

// The order of the presses matters. In AReadingInTheCheckIsReadAfresh the window opens on
// measurement 3, goes on to 4, then back to 3 and 2, with an answer typed before the first move.
// The case names become part of the test names, so they must be unique and hold letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    ReadingWindow, ShowsTheSession,
    testing::Values(
        WindowCase{"CheckingHidesTheHint", {1, 1}, {Click("hintButton"), Click("selfCheckButton")}},
        WindowCase{"AReadingInTheCheckIsReadAfresh",
                   {3, 2},
                   {Click("selfCheckButton"), Click("hintButton"), Answer("3"), Click("nextButton"),
                    Click("previousButton"), Click("previousButton")}},
        WindowCase{"TheAnswerAskedForAndTheCheckLeft",
                   {5, 1},
                   {Click("selfCheckButton"), Answer("31,4"), Click("revealButton"),
                    Click("selfCheckButton"), Click("hintButton"), Click("explanationButton")}},
        WindowCase{"PracticeItsTasksAndItsEnd",
                   {2, 1},
                   {Click("hintButton"), Click("practiceButton"), Click("hintButton"), Answer("3"),
                    Click("revealButton"), Click("newTaskButton"), Click("zeroButton"),
                    Click("allRangesCheck"), Click("newTaskButton"), Click("newTaskButton"),
                    Click("explanationButton"), Click("practiceButton")}},
        WindowCase{"ZeroReadingsAcrossTasks",
                   {1, 2},
                   {Click("practiceButton"), Click("revealButton"), Click("zeroButton"),
                    Click("newTaskButton"), Click("revealButton"), Click("zeroButton"),
                    Click("zeroButton"), Click("newTaskButton"), Click("revealButton"),
                    Click("newTaskButton"), Click("revealButton")}},
        WindowCase{"SettingInPracticesPlace",
                   {2, 2},
                   {Click("practiceButton"), Click("settingButton"), Click("settingCheckButton"),
                    Click("newTaskButton"), Click("settingButton"), Click("settingButton"),
                    Click("practiceButton")}}),
    [](const testing::TestParamInfo<WindowCase>& test) { return std::string(test.param.name); });
