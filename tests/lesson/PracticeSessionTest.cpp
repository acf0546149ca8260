#include "PracticeSession.h"

#include "ReadingPrecision.h"

#include <gtest/gtest.h>
#include <string>

namespace {

std::string RightAnswer(const PracticeSession& session) {
    return InstrumentReadingText(session.task().instrument, ExpectedAnswer(session.task()), ",");
}

// The right answer one whole millimetre off: a slip on either instrument.
std::string MillimetreOff(const PracticeSession& session) {
    Decimal answer = ExpectedAnswer(session.task());
    answer.units += answer.decimals == 1 ? 10 : 100;
    return InstrumentReadingText(session.task().instrument, answer, ",");
}

} // namespace

TEST(PracticeSession, ScoresEachTaskByItsFirstNumber) {
    PracticeSession session(11);
    EXPECT_EQ(session.scoreText(), "Пока нет ответов");

    // Nothing typed is no answer; a right answer counts.
    EXPECT_EQ(session.check("").verdict, AnswerVerdict::NotANumber);
    EXPECT_EQ(session.check(RightAnswer(session)).verdict, AnswerVerdict::Right);
    EXPECT_EQ(session.scoreText(), "1 из 1 верно");

    // A wrong first answer counts, and the right one after it does not.
    session.nextTask();
    EXPECT_EQ(session.taskNumber(), 2);
    EXPECT_EQ(session.check(MillimetreOff(session)).verdict, AnswerVerdict::Wrong);
    EXPECT_EQ(session.check(RightAnswer(session)).verdict, AnswerVerdict::Right);
    EXPECT_EQ(session.scoreText(), "1 из 2 верно");

    // Asking for the answer first counts as not right.
    session.nextTask();
    EXPECT_EQ(session.revealAnswer(), ExpectedAnswer(session.task()));
    session.check(RightAnswer(session));
    EXPECT_EQ(session.scoreText(), "1 из 3 верно");

    // Moving on without an answer leaves the score.
    session.nextTask();
    session.nextTask();
    EXPECT_EQ(session.scoreText(), "1 из 3 верно");
    EXPECT_EQ(session.taskNumber(), 5);
}

TEST(PracticeSession, SummarisesTheSlipsMostFrequentFirst) {
    PracticeSession session(12);
    EXPECT_EQ(session.slipSummary(), "Ошибок нет");
    session.check(MillimetreOff(session));
    session.nextTask();
    session.check(MillimetreOff(session));
    session.nextTask();
    // Too few decimals: the whole millimetres alone.
    session.check(std::to_string(ExpectedAnswer(session.task()).units / 100));
    EXPECT_EQ(session.slipSummary(), "Ошибки: целые миллиметры — 2, точность прибора — 1");
}
