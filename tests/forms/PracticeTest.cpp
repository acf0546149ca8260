/*
 * Drives the practice mode of the reading window as a student would, by clicking its buttons and
 * typing answers, and checks the labels, the picture and the session after each step. The tasks
 * differ from deal to deal, so the helpers derive the right or deliberately wrong answer from the
 * session's current task instead of using fixed numbers. A task with a zero reading asks for that
 * first and for the measurement second, so tests about the measurement must get past the zero step
 * before they answer. The score and the slips build up over the tasks of one practice session.
 */
#include "HintMarks.h"
#include "ReadingPrecision.h"
#include "ReadingWindowFixture.h"

#include <QTest>

namespace {

// Writes a value the way a student would type it for this instrument, with a decimal comma.
QString Typed(const ReadingTask& task, Decimal answer) {
    return QString::fromStdString(InstrumentReadingText(task.instrument, answer, ","));
}

// The answer to the measurement, already corrected for any zero reading. It depends on the task
// alone and not on the step, so during the zero step it is not what the window is asking for.
QString RightAnswer(ReadingWindow* window) {
    return Typed(window->session().task(), ExpectedAnswer(window->session().task()));
}

// One whole millimetre off: a slip on either instrument.
QString MillimetreOff(ReadingWindow* window) {
    Decimal answer = ExpectedAnswer(window->session().task());
    // Units count the last decimal place: with one decimal, 31,1 mm is 311 units and 10 more make
    // 32,1 mm; with two decimals a millimetre is 100 units.
    answer.units += answer.decimals == 1 ? 10 : 100;
    return Typed(window->session().task(), answer);
}

void Answer(ReadingWindow* window, const QString& typed) {
    // The Return key goes to whichever widget has the focus, so the box must have it; clearing
    // removes what an earlier attempt left behind.
    window->answerEdit->setFocus();
    window->answerEdit->clear();
    TypeText(window->answerEdit, typed);
    PressKey(Qt::Key_Return);
}

// A zero-error task's closed instrument read right, on to the measurement.
void PastTheZeroReading(ReadingWindow* window) {
    // Does nothing when the task starts at the measurement, so tests can call it on any task. The
    // zero reading may be dereferenced because the ZeroReading step belongs to tasks that have
    // one.
    const ReadingTask task = window->session().task();
    if (window->session().step() == PracticeStep::ZeroReading) {
        Answer(window, Typed(task, *task.zeroReading));
    }
}

// Starts each test with the reading window open on a grid cell and practice switched on, its first
// task dealt.
class Practice : public ReadingWindowTest {
protected:
    void SetUp() override {
        ReadingWindowTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with
        // window_ still null.
        ASSERT_TRUE(openOnCell(2, 1));
        window_ = readingWindow();
        QTest::mouseClick(window_->practiceButton, Qt::LeftButton);
        ASSERT_TRUE(window_->session().isPractising());
    }

    ReadingWindow* window_ = nullptr;
};

} // namespace

TEST_F(Practice, AsksForTheReadingAndDiagnosesAWrongAnswer) {
    EXPECT_TRUE(window_->windowTitle().startsWith("Тренировка — "));
    EXPECT_TRUE(window_->windowTitle().endsWith(", задание 1"));
    EXPECT_TRUE(window_->answerPanel->isVisible());
    // The value label would give the reading away, so it stays hidden while the task is open.
    EXPECT_TRUE(window_->valueLabel->isHidden());
    EXPECT_TRUE(window_->promptLabel->isVisible());
    EXPECT_TRUE(window_->previousButton->isHidden());
    EXPECT_TRUE(window_->newTaskButton->isVisible());
    EXPECT_EQ(window_->scoreLabel->text(), "Пока нет ответов");
    EXPECT_EQ(QApplication::focusWidget(), window_->answerEdit);

    // A wrong answer gets the slip, not the answer, and may be tried again.
    PastTheZeroReading(window_);
    // Worked out before answering, so the verdict can be searched for it below.
    const QString right = RightAnswer(window_);
    Answer(window_, MillimetreOff(window_));
    EXPECT_TRUE(window_->verdictLabel->text().startsWith("✗ Неверно: целые миллиметры"))
        << window_->verdictLabel->text().toStdString();
    EXPECT_FALSE(window_->verdictLabel->text().contains(right));
    EXPECT_TRUE(window_->valueLabel->isHidden());
    EXPECT_TRUE(window_->hintLabel->isHidden());
    Answer(window_, right);
    EXPECT_EQ(window_->verdictLabel->text(), "✓ Верно");
    // The first answer to the measurement settles the score: putting it right on the second try
    // leaves the task counted but not as right.
    EXPECT_EQ(window_->scoreLabel->text(), "0 из 1 верно без подсказки");
    EXPECT_EQ(window_->slipsLabel->text(), "Ошибки: целые миллиметры — 1");
}

TEST_F(Practice, KeepsTheScoreOverFiveTasks) {
    for (int task = 1; task <= 5; ++task) {
        EXPECT_TRUE(window_->windowTitle().endsWith(", задание " + QString::number(task)));
        PastTheZeroReading(window_);
        // Only the third task is answered wrong, hence 4 out of 5. The last click deals a sixth
        // task, which does not count because nothing has been answered in it.
        Answer(window_, task == 3 ? MillimetreOff(window_) : RightAnswer(window_));
        QTest::mouseClick(window_->newTaskButton, Qt::LeftButton);
        // Each task is read afresh.
        EXPECT_EQ(window_->answerEdit->text(), "");
        EXPECT_EQ(window_->verdictLabel->text(), "");
    }
    EXPECT_EQ(window_->scoreLabel->text(), "4 из 5 верно без подсказки");
}

// A task right only with the hint is not right without it.
TEST_F(Practice, CountsTheTasksAnsweredWithTheHintApart) {
    for (int task = 1; task <= 3; ++task) {
        PastTheZeroReading(window_);
        // Tasks 1 and 3 use the hint, which gives 1 right without it and 2 with it. Task 2 also
        // shows that a hint opened for one task does not carry over to the next.
        if (task != 2) {
            QTest::mouseClick(window_->hintButton, Qt::LeftButton);
        }
        Answer(window_, RightAnswer(window_));
        EXPECT_EQ(window_->verdictLabel->text(), "✓ Верно");
        QTest::mouseClick(window_->newTaskButton, Qt::LeftButton);
    }
    EXPECT_EQ(window_->scoreLabel->text(), "1 из 3 верно без подсказки, 2 — с подсказкой");
}

TEST_F(Practice, ShowsTheAnswerOnlyWhenAskedAndCountsItNotRight) {
    PastTheZeroReading(window_);
    const QString right = RightAnswer(window_);
    QTest::mouseClick(window_->revealButton, Qt::LeftButton);
    EXPECT_TRUE(window_->valueLabel->isVisible());
    EXPECT_EQ(window_->valueLabel->text(), "Ответ: " + right + " мм");
    // Asking for the answer uses the task up: it counts as one of 1 without anything having been
    // typed.
    EXPECT_EQ(window_->scoreLabel->text(), "0 из 1 верно без подсказки");
    QTest::mouseClick(window_->newTaskButton, Qt::LeftButton);
    EXPECT_TRUE(window_->valueLabel->isHidden());
}

TEST_F(Practice, AsksForTheZeroReadingOfTheClosedInstrumentFirst) {
    // Not every task has a zero reading, so new ones are dealt until one does; the limit ends the
    // loop, and the assertion below then fails the test instead of letting it hang.
    for (int dealt = 0; !window_->session().task().zeroReading && dealt < 100; ++dealt) {
        QTest::mouseClick(window_->newTaskButton, Qt::LeftButton);
    }
    // A copy, which the expected texts and pictures below are built from while the session moves
    // on.
    const ReadingTask task = window_->session().task();
    ASSERT_TRUE(task.zeroReading.has_value());
    // Either instrument may have been dealt, so each expected text is chosen by this flag.
    const bool caliper = task.instrument == Instrument::Caliper;
    ASSERT_EQ(window_->session().step(), PracticeStep::ZeroReading);
    EXPECT_TRUE(window_->zeroButton->isVisible());
    EXPECT_TRUE(window_->zeroButton->isChecked());
    EXPECT_FALSE(window_->zeroButton->isEnabled()) << "the measurement comes after the zero";
    EXPECT_TRUE(window_->promptLabel->text().startsWith(caliper ? "Губки сомкнуты. Запишите "
                                                                : "Винт доведён до упора. "))
        << window_->promptLabel->text().toStdString();
    // The closed instrument: its zero reading, and nothing between the jaws.
    const InstrumentView* view = window_->instrumentView;
    // Drawn at the view's own size, since the SVG text is compared character for character.
    const std::string closed = ReadingSvg(task.instrument, *task.zeroReading, view->width(),
                                          view->height(), false, Jaws::Closed);
    EXPECT_EQ(view->picture().svg, closed);
    // Its own hint, in words, ending on the zero reading.
    const QString zero = Typed(task, *task.zeroReading);
    EXPECT_TRUE(window_->hintButton->isEnabled());
    // Checked before the click as well, so the marks found afterwards are known to come from the
    // hint.
    EXPECT_FALSE(ShowsHintMarks(window_->instrumentView->grab().toImage()));
    QTest::mouseClick(window_->hintButton, Qt::LeftButton);
    EXPECT_TRUE(ShowsHintMarks(window_->instrumentView->grab().toImage()))
        << "the closed instrument's lines marked";
    EXPECT_TRUE(window_->hintLabel->text().startsWith(caliper ? "Губки сомкнуты: нуль нониуса "
                                                              : "Винт доведён до упора: нуль "
                                                                "барабана "));
    EXPECT_TRUE(window_->hintLabel->text().endsWith((caliper ? "h₀ = " : "d₀ = ") + zero + " мм"));
    // Turns the hint off again, so the picture comparisons further on see the instrument without
    // marks.
    QTest::mouseClick(window_->hintButton, Qt::LeftButton);

    // A zero reading with its sign lost is diagnosed as such.
    Decimal sign = *task.zeroReading;
    // A zero reading of -0,3 would be typed as 0,3. This relies on the reading not being zero, as
    // zero with its sign flipped would be the right answer.
    sign.units = -sign.units;
    Answer(window_, Typed(task, sign));
    EXPECT_TRUE(window_->verdictLabel->text().startsWith("✗ Неверно: знак нулевого отсчёта"))
        << window_->verdictLabel->text().toStdString();
    // A wrong answer must not move the task on to the measurement.
    EXPECT_EQ(window_->session().step(), PracticeStep::ZeroReading);

    // Right: the measurement, to be corrected for it.
    Answer(window_, zero);
    EXPECT_EQ(window_->verdictLabel->text(), "✓ Верно");
    EXPECT_EQ(window_->session().step(), PracticeStep::Measurement);
    EXPECT_EQ(window_->answerEdit->text(), "");
    // The window lays itself out afresh for the step's texts.
    QApplication::processEvents();
    // The view's width and height are read again here, because the new layout may have changed
    // them.
    EXPECT_EQ(view->picture().svg,
              ReadingSvg(task.instrument, task.reading, view->width(), view->height(), false));
    EXPECT_TRUE(window_->promptLabel->text().contains(caliper ? "h = h′ − h₀" : "d = d′ − d₀"));
    EXPECT_TRUE(window_->zeroButton->isEnabled());
    EXPECT_FALSE(window_->zeroButton->isChecked());
    EXPECT_EQ(window_->zeroButton->text(), "Нулевой отсчёт");
    // «Нулевой отсчёт» shows the closed instrument again, with its hint.
    QTest::mouseClick(window_->zeroButton, Qt::LeftButton);
    EXPECT_EQ(view->picture().svg, closed);
    QTest::mouseClick(window_->zeroButton, Qt::LeftButton);
    // The raw reading, not corrected for the zero: the verdict must name the forgotten correction
    // and give its formula.
    Answer(window_, Typed(task, task.reading));
    EXPECT_EQ(window_->verdictLabel->text(),
              QString::fromUtf8(caliper ? "✗ Неверно: учтите нулевой отсчёт: h = h′ − h₀"
                                        : "✗ Неверно: учтите нулевой отсчёт: d = d′ − d₀"));
    Answer(window_, RightAnswer(window_));
    EXPECT_EQ(window_->verdictLabel->text(), "✓ Верно");
    // The sign slip, the first of this task, is the only one listed; the uncorrected reading typed
    // afterwards adds nothing to the tally.
    EXPECT_EQ(window_->slipsLabel->text(), "Ошибки: знак нулевого отсчёта — 1");
}

TEST_F(Practice, ShowsTheZeroReadingWhenAskedAndMovesOnToTheMeasurement) {
    for (int dealt = 0; !window_->session().task().zeroReading && dealt < 100; ++dealt) {
        QTest::mouseClick(window_->newTaskButton, Qt::LeftButton);
    }
    const ReadingTask task = window_->session().task();
    ASSERT_TRUE(task.zeroReading.has_value());
    // Pressed during the zero step, this reveals the zero reading only, not the measurement, yet
    // the task is already scored as not right.
    QTest::mouseClick(window_->revealButton, Qt::LeftButton);
    EXPECT_EQ(window_->valueLabel->text(),
              QString::fromUtf8(task.instrument == Instrument::Caliper ? "Нулевой отсчёт: h₀ = "
                                                                       : "Нулевой отсчёт: d₀ = ") +
                  Typed(task, *task.zeroReading) + " мм");
    EXPECT_EQ(window_->session().step(), PracticeStep::Measurement);
    EXPECT_EQ(window_->scoreLabel->text(), "0 из 1 верно без подсказки");
}

TEST_F(Practice, DealsTheCoursesInstrumentsUnlessEveryRangeIsAskedFor) {
    EXPECT_TRUE(window_->allRangesCheck->isVisible());
    EXPECT_FALSE(window_->allRangesCheck->isChecked());
    EXPECT_EQ(window_->allRangesCheck->text(), "Все пределы измерений");
    // True when the range the reading falls in ends above 150 mm for the caliper or 50 mm for the
    // micrometer. The range is dereferenced unchecked, so every dealt reading must lie in one.
    const auto beyondTheCourse = [](const ReadingTask& task) {
        return task.instrument == Instrument::Caliper ? CaliperRangeFor(task.reading)->toMm > 150
                                                      : MicrometerRangeFor(task.reading)->toMm > 50;
    };
    // The task is checked before the click, so the one dealt at the start of practice is included.
    for (int dealt = 0; dealt < 30; ++dealt) {
        EXPECT_FALSE(beyondTheCourse(window_->session().task()));
        QTest::mouseClick(window_->newTaskButton, Qt::LeftButton);
    }
    QTest::mouseClick(window_->allRangesCheck, Qt::LeftButton);
    int beyond = 0;
    for (int dealt = 0; dealt < 30; ++dealt) {
        // Here the click comes first, so each counted task was dealt with the box ticked.
        QTest::mouseClick(window_->newTaskButton, Qt::LeftButton);
        beyond += beyondTheCourse(window_->session().task()) ? 1 : 0;
    }
    // A low bar for 30 tasks, leaving room for the mix to vary from run to run.
    EXPECT_GT(beyond, 5);
}

TEST_F(Practice, ExplainsTheDivisionValueOfTheInstrumentShown) {
    EXPECT_TRUE(window_->explanationLabel->isHidden());
    QTest::mouseClick(window_->explanationButton, Qt::LeftButton);
    EXPECT_TRUE(window_->explanationLabel->isVisible());
    // The explanation stays open from task to task, and its text must follow the instrument of the
    // task now shown.
    for (int dealt = 0; dealt < 6; ++dealt) {
        const bool caliper = window_->session().task().instrument == Instrument::Caliper;
        EXPECT_TRUE(window_->explanationLabel->text().startsWith(
            caliper ? "Цена деления основной шкалы — 1 мм." : "Шаг винта 0,5 мм"))
            << window_->explanationLabel->text().toStdString();
        QTest::mouseClick(window_->newTaskButton, Qt::LeftButton);
    }
    QTest::mouseClick(window_->explanationButton, Qt::LeftButton);
    EXPECT_TRUE(window_->explanationLabel->isHidden());
}

TEST_F(Practice, EndsOnTheStudentsOwnReading) {
    // The same button that started practice in SetUp ends it.
    QTest::mouseClick(window_->practiceButton, Qt::LeftButton);
    EXPECT_FALSE(window_->session().isPractising());
    // The window is back on the cell that SetUp opened, with the student's own value and the
    // controls that practice had hidden.
    EXPECT_EQ(window_->windowTitle(), "Штангенциркуль — длина, измерение 2");
    EXPECT_EQ(window_->valueLabel->text(), "Отсчёт: 31,1 мм");
    EXPECT_TRUE(window_->valueLabel->isVisible());
    EXPECT_TRUE(window_->answerPanel->isHidden());
    EXPECT_TRUE(window_->nextButton->isVisible());
}
