/*
 * Keeps one current task and passes each typed answer to the judge for the step it is on. The
 * verdict then drives the step, the task's single entry in the score, and the wish handed back to
 * PracticeTasks after a slip. The step and the flags of a task start afresh in nextTask, while the
 * totals and slips run on for the session.
 */
#include "PracticeSession.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

PracticeStep FirstStep(const ReadingTask& task) {
    return task.zeroReading ? PracticeStep::ZeroReading : PracticeStep::Measurement;
}

} // namespace

// Members are set in the order they are declared, and each needs the one before: the task comes
// from tasks_, the first step from that task.
PracticeSession::PracticeSession(std::uint64_t seed, PracticeOptions options)
    : tasks_(seed, options)
    , task_(tasks_.next())
    , step_(FirstStep(task_)) {}

AnswerJudgement PracticeSession::check(std::string_view typed) {
    const bool zeroStep = step_ == PracticeStep::ZeroReading;
    const AnswerJudgement judgement =
        zeroStep ? JudgeZeroReading(typed, task_) : JudgeAnswer(typed, task_);
    switch (judgement.verdict) {
    case AnswerVerdict::NotANumber:
        break;
    case AnswerVerdict::Right:
        // A right zero reading leaves the task unscored, so the measurement can still decide it.
        if (zeroStep) {
            step_ = PracticeStep::Measurement;
        } else {
            score(true, {});
        }
        break;
    case AnswerVerdict::TooFewDecimals:
    case AnswerVerdict::TooManyDecimals:
        score(false, "цена деления");
        break;
    case AnswerVerdict::Wrong:
        // Has to come before score(), which sets taskScored_; after it no slip would reach the
        // next tasks.
        if (!taskScored_) {
            tasks_.favour(judgement.slip, task_.instrument);
        }
        score(false, SlipName(judgement.slip));
        break;
    }
    return judgement;
}

Decimal PracticeSession::revealAnswer() {
    // The empty slip counts the task as wrong without naming an error; a task already scored stays
    // as it was.
    score(false, {});
    if (step_ == PracticeStep::ZeroReading) {
        step_ = PracticeStep::Measurement;
        return *task_.zeroReading;
    }
    return ExpectedAnswer(task_);
}

void PracticeSession::hintShown() {
    hintShown_ = true;
}

void PracticeSession::nextTask() {
    task_ = tasks_.next();
    step_ = FirstStep(task_);
    ++taskNumber_;
    taskScored_ = false;
    hintShown_ = false;
}

void PracticeSession::score(bool right, std::string_view slip) {
    if (taskScored_) {
        return;
    }
    taskScored_ = true;
    ++scored_;
    if (right) {
        ++(hintShown_ ? rightWithHint_ : right_);
    }
    if (!slip.empty()) {
        ++slips_[std::string(slip)];
    }
}

std::string PracticeSession::scoreText() const {
    if (scored_ == 0) {
        return "Пока нет ответов";
    }
    std::string text =
        std::to_string(right_) + " из " + std::to_string(scored_) + " верно без подсказки";
    if (rightWithHint_ > 0) {
        text += ", " + std::to_string(rightWithHint_) + " — с подсказкой";
    }
    return text;
}

std::string PracticeSession::slipSummary() const {
    if (slips_.empty()) {
        return "Ошибок нет";
    }
    // The map gives the names in sorted order, and the stable sort keeps that order between equal
    // counts.
    std::vector<std::pair<std::string, int>> slips(slips_.begin(), slips_.end());
    std::stable_sort(slips.begin(), slips.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    std::string summary = "Ошибки: ";
    for (std::size_t i = 0; i < slips.size(); ++i) {
        if (i > 0) {
            summary += ", ";
        }
        summary += slips[i].first + " — " + std::to_string(slips[i].second);
    }
    return summary;
}
