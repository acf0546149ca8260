/*
 * Runs the practice loop: check judges a typed answer against the current task and passes the
 * outcome to score, which counts a task once until nextTask clears the flag. Slips are tallied by
 * their display text.
 */
#include "PracticeSession.h"

#include <algorithm>
#include <utility>
#include <vector>

// The first task is drawn from tasks_, so tasks_ must stay declared before task_: members are
// initialised in declaration order.
PracticeSession::PracticeSession(std::uint64_t seed)
    : tasks_(seed)
    , task_(tasks_.next()) {}

AnswerJudgement PracticeSession::check(std::string_view typed) {
    const AnswerJudgement judgement = JudgeAnswer(typed, task_);
    switch (judgement.verdict) {
    case AnswerVerdict::NotANumber:
        break;
    case AnswerVerdict::Right:
        score(true, {});
        break;
    case AnswerVerdict::TooFewDecimals:
    case AnswerVerdict::TooManyDecimals:
        score(false, "точность прибора");
        break;
    case AnswerVerdict::Wrong:
        score(false, SlipName(judgement.slip));
        break;
    }
    return judgement;
}

Decimal PracticeSession::revealAnswer() {
    // Changes nothing if the task is already scored; otherwise it counts as not right, with no
    // slip recorded.
    score(false, {});
    return ExpectedAnswer(task_);
}

void PracticeSession::nextTask() {
    task_ = tasks_.next();
    ++taskNumber_;
    taskScored_ = false;
}

void PracticeSession::score(bool right, std::string_view slip) {
    if (taskScored_)
        return;
    taskScored_ = true;
    ++scored_;
    if (right)
        ++right_;
    if (!slip.empty())
        ++slips_[std::string(slip)];
}

std::string PracticeSession::scoreText() const {
    if (scored_ == 0)
        return "Пока нет ответов";
    return std::to_string(right_) + " из " + std::to_string(scored_) + " верно";
}

std::string PracticeSession::slipSummary() const {
    if (slips_.empty())
        return "Ошибок нет";
    std::vector<std::pair<std::string, int>> slips(slips_.begin(), slips_.end());
    // The map supplies names in key order, and the stable sort keeps that order among equal
    // counts.
    std::stable_sort(slips.begin(), slips.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    std::string summary = "Ошибки: ";
    for (std::size_t i = 0; i < slips.size(); ++i) {
        if (i > 0)
            summary += ", ";
        summary += slips[i].first + " — " + std::to_string(slips[i].second);
    }
    return summary;
}
