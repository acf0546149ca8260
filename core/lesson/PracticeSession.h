#pragma once

#include "AnswerJudgement.h"
#include "PracticeTasks.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// A run of practice tasks with its score. A zero-error task has two steps:
// the closed instrument's zero reading, then the measurement corrected for
// it; a right zero reading, or one shown when asked, moves to the second.
//
// A task counts once: wrong by the first answer of either step that is a
// number and wrong (its slip noted; a precision fault counts as wrong too),
// or by asking for an answer before giving one; otherwise by the last step's
// first number. A task answered right after its hint was shown is right with
// the hint, counted apart. Further tries after a wrong answer are for
// learning and do not change the score. A slip makes the next tasks test it.
class PracticeSession {
public:
    explicit PracticeSession(std::uint64_t seed, PracticeOptions options = {});

    const ReadingTask& task() const { return task_; }
    int taskNumber() const { return taskNumber_; }
    PracticeStep step() const { return step_; }

    // Judges the answer to the step, and moves on from a right zero reading.
    AnswerJudgement check(std::string_view typed);
    // The answer to the step to show, once the student has asked for it:
    // the zero reading, which moves on to the measurement, or the corrected
    // measurement.
    Decimal revealAnswer();
    // The student has seen the hint of this task.
    void hintShown();
    void nextTask();
    // The options for the tasks dealt from now on.
    void setOptions(PracticeOptions options) { tasks_.setOptions(options); }
    PracticeOptions options() const { return tasks_.options(); }

    int scored() const { return scored_; }
    int right() const { return right_; }
    int rightWithHint() const { return rightWithHint_; }

    // "3 из 5 верно без подсказки", "3 из 5 верно без подсказки, 1 — с
    // подсказкой"; "Пока нет ответов" before the first.
    std::string scoreText() const;
    // "Ошибки: целые миллиметры — 2, нулевой отсчёт не учтён — 1", the most
    // frequent first; "Ошибок нет" when none was made.
    std::string slipSummary() const;

private:
    void score(bool right, std::string_view slip);

    PracticeTasks tasks_;
    ReadingTask task_;
    PracticeStep step_ = PracticeStep::Measurement;
    int taskNumber_ = 1;
    bool taskScored_ = false;
    bool hintShown_ = false;
    int scored_ = 0;
    int right_ = 0;
    int rightWithHint_ = 0;
    std::map<std::string, int> slips_;
};
