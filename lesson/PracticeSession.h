#pragma once

#include "AnswerJudgement.h"
#include "PracticeTasks.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// A run of practice tasks with its score. A task counts once, by the first
// answer that is a number: right, or wrong with its slip noted (a precision
// fault counts as wrong too). Asking for the answer before giving one counts
// the task as not right. Further tries after a wrong answer are for
// learning and do not change the score.
class PracticeSession {
public:
    explicit PracticeSession(std::uint64_t seed);

    const ReadingTask& task() const { return task_; }
    int taskNumber() const { return taskNumber_; }

    AnswerJudgement check(std::string_view typed);
    // The answer to show, once the student has asked for it.
    Decimal revealAnswer();
    void nextTask();

    int scored() const { return scored_; }
    int right() const { return right_; }

    // "7 из 10 верно"; "Пока нет ответов" before the first.
    std::string scoreText() const;
    // "Ошибки: целые миллиметры — 2, нуль прибора не учтён — 1", the most
    // frequent first; "Ошибок нет" when none was made.
    std::string slipSummary() const;

private:
    void score(bool right, std::string_view slip);

    PracticeTasks tasks_;
    ReadingTask task_;
    int taskNumber_ = 1;
    bool taskScored_ = false;
    int scored_ = 0;
    int right_ = 0;
    std::map<std::string, int> slips_;
};
