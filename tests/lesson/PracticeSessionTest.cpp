#include "PracticeSession.h"

#include "ReadingPrecision.h"

#include <gtest/gtest.h>
#include <string>

namespace {

std::string Text(const ReadingTask& task, Decimal value) {
    return InstrumentReadingText(task.instrument, value, ",");
}

// The right answer to the step the session is at.
std::string RightAnswer(const PracticeSession& session) {
    const ReadingTask& task = session.task();
    return Text(task, session.step() == PracticeStep::ZeroReading ? *task.zeroReading
                                                                  : ExpectedAnswer(task));
}

// Past a zero-error task's zero reading, answered right.
void ToMeasurement(PracticeSession& session) {
    if (session.step() == PracticeStep::ZeroReading) {
        ASSERT_EQ(session.check(RightAnswer(session)).verdict, AnswerVerdict::Right);
    }
}

// The right answer one whole millimetre off: a slip on either instrument.
std::string MillimetreOff(const PracticeSession& session) {
    Decimal answer = ExpectedAnswer(session.task());
    answer.units += answer.decimals == 1 ? 10 : 100;
    return Text(session.task(), answer);
}

// A seed's first task with a zero error, and one without.
PracticeSession SessionAt(std::uint64_t seed, bool zeroError) {
    PracticeSession session(seed);
    while (session.task().zeroReading.has_value() != zeroError) {
        session.nextTask();
    }
    return session;
}

} // namespace

TEST(PracticeSession, ScoresEachTaskByItsFirstNumber) {
    PracticeSession session(11);
    EXPECT_EQ(session.scoreText(), "Пока нет ответов");

    // Nothing typed is no answer; a right answer counts.
    ToMeasurement(session);
    EXPECT_EQ(session.check("").verdict, AnswerVerdict::NotANumber);
    EXPECT_EQ(session.check(RightAnswer(session)).verdict, AnswerVerdict::Right);
    EXPECT_EQ(session.scoreText(), "1 из 1 верно без подсказки");

    // A wrong first answer counts, and the right one after it does not.
    session.nextTask();
    EXPECT_EQ(session.taskNumber(), 2);
    ToMeasurement(session);
    EXPECT_EQ(session.check(MillimetreOff(session)).verdict, AnswerVerdict::Wrong);
    EXPECT_EQ(session.check(RightAnswer(session)).verdict, AnswerVerdict::Right);
    EXPECT_EQ(session.scoreText(), "1 из 2 верно без подсказки");

    // Asking for the answer first counts as not right.
    session.nextTask();
    ToMeasurement(session);
    EXPECT_EQ(session.revealAnswer(), ExpectedAnswer(session.task()));
    session.check(RightAnswer(session));
    EXPECT_EQ(session.scoreText(), "1 из 3 верно без подсказки");

    // Moving on without an answer leaves the score.
    session.nextTask();
    session.nextTask();
    EXPECT_EQ(session.scoreText(), "1 из 3 верно без подсказки");
    EXPECT_EQ(session.taskNumber(), 5);
}

TEST(PracticeSession, CountsATaskAnsweredAfterItsHintApart) {
    PracticeSession session(13);
    const struct {
        bool hint;
        bool right;
        const char* score;
    } tasks[] = {
        {false, true, "1 из 1 верно без подсказки"},
        {true, true, "1 из 2 верно без подсказки, 1 — с подсказкой"},
        {true, false, "1 из 3 верно без подсказки, 1 — с подсказкой"},
        {false, true, "2 из 4 верно без подсказки, 1 — с подсказкой"},
    };
    for (const auto& t : tasks) {
        if (t.hint) {
            session.hintShown();
        }
        ToMeasurement(session);
        session.check(t.right ? RightAnswer(session) : MillimetreOff(session));
        EXPECT_EQ(session.scoreText(), t.score);
        EXPECT_EQ(session.right() + session.rightWithHint() <= session.scored(), true);
        session.nextTask();
    }
}

TEST(PracticeSession, AsksForTheZeroReadingBeforeTheMeasurement) {
    PracticeSession session = SessionAt(2026, true);
    const ReadingTask task = session.task();
    ASSERT_EQ(session.step(), PracticeStep::ZeroReading);
    // The measurement's answer is not the zero reading: it is judged as one.
    const std::string measured = Text(task, ExpectedAnswer(task));
    EXPECT_EQ(session.check(measured).verdict, AnswerVerdict::Wrong);
    EXPECT_EQ(session.step(), PracticeStep::ZeroReading);
    EXPECT_EQ(session.scoreText(), "0 из 1 верно без подсказки");
    // Right at last: on to the measurement, the score as it was.
    EXPECT_EQ(session.check(Text(task, *task.zeroReading)).verdict, AnswerVerdict::Right);
    EXPECT_EQ(session.step(), PracticeStep::Measurement);
    EXPECT_EQ(session.check(measured).verdict, AnswerVerdict::Right);
    EXPECT_EQ(session.scoreText(), "0 из 1 верно без подсказки");

    // Both steps right at the first try: a right task.
    session.nextTask();
    while (!session.task().zeroReading) {
        session.nextTask();
    }
    EXPECT_EQ(session.check(RightAnswer(session)).verdict, AnswerVerdict::Right);
    EXPECT_EQ(session.scored(), 1) << "the zero reading alone scores nothing";
    EXPECT_EQ(session.check(RightAnswer(session)).verdict, AnswerVerdict::Right);
    EXPECT_EQ(session.scoreText(), "1 из 2 верно без подсказки");

    // The zero reading shown when asked moves on, and the task is not right.
    session.nextTask();
    while (!session.task().zeroReading) {
        session.nextTask();
    }
    EXPECT_EQ(session.revealAnswer(), *session.task().zeroReading);
    EXPECT_EQ(session.step(), PracticeStep::Measurement);
    EXPECT_EQ(session.scoreText(), "1 из 3 верно без подсказки");

    // A task without a zero error has its measurement only.
    EXPECT_EQ(SessionAt(2026, false).step(), PracticeStep::Measurement);
}

TEST(PracticeSession, SummarisesTheSlipsMostFrequentFirst) {
    PracticeSession session = SessionAt(12, false);
    EXPECT_EQ(session.slipSummary(), "Ошибок нет");
    session.check(MillimetreOff(session));
    session.nextTask();
    ToMeasurement(session);
    session.check(MillimetreOff(session));
    session.nextTask();
    ToMeasurement(session);
    // Too few decimals: the whole millimetres alone.
    session.check(std::to_string(ExpectedAnswer(session.task()).units / 100));
    EXPECT_EQ(session.slipSummary(), "Ошибки: целые миллиметры — 2, цена деления — 1");
}

TEST(PracticeSession, FollowsASlipWithTasksThatTestIt) {
    // The sign of a zero reading lost: the next two tasks on that instrument
    // have a zero reading below zero.
    PracticeSession session = SessionAt(7, true);
    const ReadingTask task = session.task();
    Decimal sign = *task.zeroReading;
    sign.units = -sign.units;
    EXPECT_EQ(session.check(Text(task, sign)).slip, ReadingSlip::ZeroReadingSign);
    for (int later = 0; later < 2; ++later) {
        session.nextTask();
        EXPECT_EQ(session.task().instrument, task.instrument);
        ASSERT_TRUE(session.task().zeroReading.has_value());
        EXPECT_LT(session.task().zeroReading->units, 0);
    }
}
