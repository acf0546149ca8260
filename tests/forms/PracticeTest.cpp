/*
 * Plays the reading window's practice mode as a student does: type an answer, read the verdict,
 * ask for the next task or for the answer. The fixture opens the window on a grid cell and
 * switches practice on. The tests don't fix which task is dealt: the helpers take the current task
 * from the window and work out a right or a wrong answer from it, so the checks hold for whatever
 * comes up.
 */
#include "ReadingPrecision.h"
#include "ReadingWindowFixture.h"

#include <QTest>

namespace {

// Each value the tests type passes through here, so it carries the instrument's own format and a
// decimal comma.
QString Typed(const ReadingTask& task, Decimal answer) {
    return QString::fromStdString(InstrumentReadingText(task.instrument, answer, ","));
}

// Worked out from the task on show at the time of the call, so the text is out of date once a new
// task is dealt.
QString RightAnswer(ReadingWindow* window) {
    return Typed(window->task(), ExpectedAnswer(window->task()));
}

// One whole millimetre off: a slip on either instrument.
QString MillimetreOff(ReadingWindow* window) {
    Decimal answer = ExpectedAnswer(window->task());
    // Units count the last decimal place. With one decimal, 31,1 is 311 units and adding 10 gives
    // 32,1; with two, 31,02 is 3102 and adding 100 gives 32,02.
    answer.units += answer.decimals == 1 ? 10 : 100;
    return Typed(window->task(), answer);
}

void Answer(ReadingWindow* window, const QString& typed) {
    window->answerEdit->setFocus();
    // A wrong answer may still be in the box, and a second try would be typed onto it.
    window->answerEdit->clear();
    TypeText(window->answerEdit, typed);
    PressKey(Qt::Key_Return);
}

class Practice : public ReadingWindowTest {
protected:
    void SetUp() override {
        ReadingWindowTest::SetUp();
        ASSERT_TRUE(OpenOnCell(2, 1));
        // Fetched only after OpenOnCell, because the lab window creates the reading window when it
        // first opens one.
        window_ = Window();
        QTest::mouseClick(window_->practiceButton, Qt::LeftButton);
        ASSERT_TRUE(window_->isPractising());
    }

    // Not owned: the window is a child of Form2.
    ReadingWindow* window_ = nullptr;
};

} // namespace

TEST_F(Practice, AsksForTheReadingAndDiagnosesAWrongAnswer) {
    EXPECT_TRUE(window_->windowTitle().startsWith("Тренировка — "));
    EXPECT_TRUE(window_->windowTitle().endsWith(", задание 1"));
    EXPECT_TRUE(window_->answerPanel->isVisible());
    EXPECT_TRUE(window_->valueLabel->isHidden());
    EXPECT_TRUE(window_->promptLabel->isVisible());
    EXPECT_TRUE(window_->previousButton->isHidden());
    EXPECT_TRUE(window_->newTaskButton->isVisible());
    EXPECT_EQ(window_->scoreLabel->text(), "Пока нет ответов");
    EXPECT_EQ(QApplication::focusWidget(), window_->answerEdit);

    // A wrong answer gets the slip, not the answer, and may be tried again.
    const QString right = RightAnswer(window_);
    Answer(window_, MillimetreOff(window_));
    EXPECT_TRUE(window_->verdictLabel->text().startsWith("✗ Неверно: целые миллиметры"))
        << window_->verdictLabel->text().toStdString();
    EXPECT_FALSE(window_->verdictLabel->text().contains(right));
    EXPECT_TRUE(window_->valueLabel->isHidden());
    EXPECT_TRUE(window_->hintLabel->isHidden());
    Answer(window_, right);
    EXPECT_EQ(window_->verdictLabel->text(), "✓ Верно");
    // The first try decides the score. The right answer that follows leaves it at 0 of 1, and the
    // slip stays listed.
    EXPECT_EQ(window_->scoreLabel->text(), "0 из 1 верно");
    EXPECT_EQ(window_->slipsLabel->text(), "Ошибки: целые миллиметры — 1");
}

TEST_F(Practice, KeepsTheScoreOverFiveTasks) {
    for (int task = 1; task <= 5; ++task) {
        EXPECT_TRUE(window_->windowTitle().endsWith(", задание " + QString::number(task)));
        Answer(window_, task == 3 ? MillimetreOff(window_) : RightAnswer(window_));
        // The click after the fifth answer deals a sixth task, which stays unanswered and so must
        // not enter the final 4 of 5.
        QTest::mouseClick(window_->newTaskButton, Qt::LeftButton);
        // Each task is read afresh.
        EXPECT_EQ(window_->answerEdit->text(), "");
        EXPECT_EQ(window_->verdictLabel->text(), "");
    }
    EXPECT_EQ(window_->scoreLabel->text(), "4 из 5 верно");
}

TEST_F(Practice, ShowsTheAnswerOnlyWhenAskedAndCountsItNotRight) {
    const QString right = RightAnswer(window_);
    QTest::mouseClick(window_->revealButton, Qt::LeftButton);
    EXPECT_TRUE(window_->valueLabel->isVisible());
    EXPECT_EQ(window_->valueLabel->text(), "Ответ: " + right + " мм");
    // Asking for the answer uses up the task: it counts among those done, but not as right.
    EXPECT_EQ(window_->scoreLabel->text(), "0 из 1 верно");
    QTest::mouseClick(window_->newTaskButton, Qt::LeftButton);
    EXPECT_TRUE(window_->valueLabel->isHidden());
}

TEST_F(Practice, ShowsTheClosedInstrumentFirstForAZeroErrorTask) {
    // Not every task has a zero error, so new ones are dealt until one does. The limit of 100
    // makes the assertion below fail instead of looping forever.
    for (int dealt = 0; !window_->task().zeroReading && dealt < 100; ++dealt)
        QTest::mouseClick(window_->newTaskButton, Qt::LeftButton);
    // A copy, so the pictures and answers below are all compared against this one task.
    const ReadingTask task = window_->task();
    ASSERT_TRUE(task.zeroReading.has_value());
    EXPECT_TRUE(window_->zeroButton->isVisible());
    EXPECT_TRUE(window_->zeroButton->isChecked());
    EXPECT_TRUE(window_->promptLabel->text().startsWith("Прибор закрыт"));
    EXPECT_FALSE(window_->hintButton->isEnabled());
    // The closed instrument: its zero reading, and nothing between the jaws.
    const InstrumentView* view = window_->instrumentView;
    EXPECT_EQ(view->picture().svg, ReadingSvg(task.instrument, *task.zeroReading, view->width(),
                                              view->height(), false, Jaws::Closed));

    // Then the measurement, to be corrected for it.
    QTest::mouseClick(window_->zeroButton, Qt::LeftButton);
    EXPECT_EQ(view->picture().svg,
              ReadingSvg(task.instrument, task.reading, view->width(), view->height(), false));
    EXPECT_TRUE(window_->promptLabel->text().startsWith("Запишите измерение с поправкой"));
    EXPECT_TRUE(window_->hintButton->isEnabled());
    // The reading as it stands, without the correction. With 12,4 read and 0,2 on the closed
    // instrument the answer would be 12,2, and typing 12,4 is the slip diagnosed here.
    Answer(window_, Typed(task, task.reading));
    EXPECT_EQ(window_->verdictLabel->text(),
              "✗ Неверно: учтите нуль прибора: вычтите отсчёт закрытого прибора");
    Answer(window_, RightAnswer(window_));
    EXPECT_EQ(window_->verdictLabel->text(), "✓ Верно");
}

TEST_F(Practice, EndsOnTheStudentsOwnReading) {
    // The same button that started practice ends it.
    QTest::mouseClick(window_->practiceButton, Qt::LeftButton);
    EXPECT_FALSE(window_->isPractising());
    EXPECT_EQ(window_->windowTitle(), "Штангенциркуль — длина, измерение 2");
    // The fixture opened column 2, row 1, which is the second length of the student's name: 31,1.
    EXPECT_EQ(window_->valueLabel->text(), "Отсчёт: 31,1 мм");
    EXPECT_TRUE(window_->valueLabel->isVisible());
    EXPECT_TRUE(window_->answerPanel->isHidden());
    EXPECT_TRUE(window_->nextButton->isVisible());
}
