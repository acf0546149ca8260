/*
 * Keeps the state of the reading window and turns it into a ReadingSessionView. The reading being
 * read comes from task(): the practice task when practice_ is set, otherwise the student's cell.
 * Actions change the state and, where another reading or task appears, go through showAfresh(),
 * which clears verdicts and the revealed answer and raises the count the view passes on. Setting
 * tasks live inside practice: setting_ is created only while practice_ exists and is dropped with
 * it. view() changes nothing, so it can be called after each action.
 */
#include "ReadingSession.h"

#include "ReadingHint.h"
#include "ReadingWindowTexts.h"

#include <algorithm>

std::optional<ReadingCell> ReadingCellAt(int col, int row) {
    const std::optional<Instrument> instrument = InstrumentOfGridRow(row);
    if (col < 1 || col > kMeasurements || !instrument) {
        return std::nullopt;
    }
    return ReadingCell{*instrument, col};
}

void ReadingSession::setReadings(const Readings& readings, std::string decimalSeparator) {
    // Stores the readings without resetting what shows: a verdict or a revealed answer stays until
    // showAfresh() runs.
    readings_ = readings;
    separator_ = std::move(decimalSeparator);
}

void ReadingSession::showCell(ReadingCell cell) {
    cell_ = cell;
    // The measurement is later used as an index less one into the readings, so it is brought
    // within 1 to kMeasurements here.
    cell_.measurement = std::clamp(cell_.measurement, 1, kMeasurements);
    // Practice must go before showAfresh(), which drops a setting task only when it finds no
    // practice.
    practice_.reset();
    showAfresh();
}

// Unlike showCell, leaves practice_ alone, so showAfresh() keeps the setting task too. The new
// cell waits behind the practice task until practice ends.
void ReadingSession::reopen(ReadingCell cell) {
    cell_ = cell;
    cell_.measurement = std::clamp(cell_.measurement, 1, kMeasurements);
    selfCheck_ = false;
    hint_ = false;
    showAfresh();
}

ReadingTask ReadingSession::task() const {
    if (practice_) {
        return practice_->task();
    }
    return OwnReadingTask(readings_, cell_.instrument, cell_.measurement);
}

bool ReadingSession::drawn() const {
    const ReadingTask current = task();
    return InstrumentHolds(current.instrument, current.reading);
}

bool ReadingSession::zeroStep() const {
    return practice_ && practice_->task().zeroReading &&
           practice_->step() == PracticeStep::ZeroReading;
}

// The closed instrument is read first; once its zero reading is in,
// «Нулевой отсчёт» shows it again.
bool ReadingSession::zeroShown() const {
    return practice_ && practice_->task().zeroReading && (zeroStep() || zeroAgain_);
}

// Order matters here: the setting task goes first, then the self-check is turned off for a reading
// that cannot be drawn, and only then is isChecking() asked whether the hint must go. Outside the
// check the hint stays on from one drawable reading to the next.
void ReadingSession::showAfresh() {
    // Setting a value belongs to practice and ends with it.
    if (!practice_) {
        setting_.reset();
    }
    // Where nothing is drawn there is nothing to read: the value stays shown.
    const bool holds = drawn();
    if (!holds) {
        selfCheck_ = false;
    }
    // A reading in the check is read afresh: nothing of the last one stays.
    if (isChecking() || !holds) {
        hint_ = false;
    }
    zeroAgain_ = false;
    revealed_.reset();
    verdict_.clear();
    verdictRight_ = false;
    settingVerdict_.clear();
    settingRight_ = false;
    ++shownAfresh_;
}

// Lighter than showAfresh(): the verdict or revealed answer for the zero reading has just been
// written and must stay visible while the drawing changes to the measurement. The count still
// rises, so the answer box is emptied.
void ReadingSession::showMeasurementStep() {
    zeroAgain_ = false;
    hint_ = false;
    ++shownAfresh_;
}

bool ReadingSession::move(int step) {
    // At the ends of the row clamping gives back the same measurement, which the next test reports
    // as no move: from 1, a step of −1 stays at 1 and returns false.
    const int measurement = std::clamp(cell_.measurement + step, 1, kMeasurements);
    if (practice_ || measurement == cell_.measurement) {
        return false;
    }
    cell_.measurement = measurement;
    showAfresh();
    return true;
}

void ReadingSession::setChecking(bool checking) {
    // Practice is always a check, so the switch has no effect there. Turning the self-check off is
    // allowed even where nothing is drawn.
    if (practice_ || (checking && !drawn())) {
        return;
    }
    selfCheck_ = checking;
    showAfresh();
}

void ReadingSession::setHint(bool shown) {
    // Hiding the hint always goes through; showing it needs a drawn reading and no setting task.
    if (shown && (setting_ || !drawn())) {
        return;
    }
    hint_ = shown;
    // Practice is told each time the hint is asked for, since it keeps its own account of the
    // task.
    if (shown && practice_) {
        practice_->hintShown();
    }
}

void ReadingSession::setZeroShown(bool shown) {
    // During the zero step the closed instrument is on show already, so the switch does nothing
    // until that step is over.
    if (!practice_ || !practice_->task().zeroReading || zeroStep()) {
        return;
    }
    zeroAgain_ = shown;
}

void ReadingSession::setExplanation(bool shown) {
    explanation_ = shown;
}

// Kept in the session as well, so that practice started later begins with the same choice;
// practice under way gets it at once.
void ReadingSession::setAllRanges(bool allRanges) {
    allRanges_ = allRanges;
    if (practice_) {
        practice_->setOptions({allRanges});
    }
}

void ReadingSession::setPractising(bool practising, std::uint64_t seed) {
    // Asking for the state already in force changes nothing: a second start keeps the current
    // tasks and ignores the new seed.
    if (practising == practice_.has_value()) {
        return;
    }
    if (practising) {
        practice_.emplace(seed, PracticeOptions{allRanges_});
    } else {
        practice_.reset();
    }
    selfCheck_ = false;
    showAfresh();
}

void ReadingSession::nextTask() {
    // Setting tasks are tested first because practice_ is also set while they run; its own task
    // must stay where it was.
    if (setting_) {
        setting_->nextTask();
    } else if (practice_) {
        practice_->nextTask();
    } else {
        return;
    }
    showAfresh();
}

AnswerJudgement ReadingSession::check(std::string_view typed) {
    // The task and its step are taken before the answer is judged, because practice_->check may
    // move on to the measurement. The verdict is then worded for the instrument the answer was
    // given on.
    const ReadingTask current = task();
    const bool wasZeroStep = zeroStep();
    const AnswerJudgement judgement =
        practice_ ? practice_->check(typed) : JudgeAnswer(typed, current);
    verdict_ = JudgementText(judgement, current.instrument, separator_);
    verdictRight_ = judgement.verdict == AnswerVerdict::Right;
    // A zero step that is still open after the check leaves the closed instrument on show, so the
    // student can try again.
    if (wasZeroStep && !zeroStep()) {
        showMeasurementStep();
    }
    return judgement;
}

void ReadingSession::reveal() {
    // As in check, the step is noted first: revealing moves a zero-error task on, and the text
    // must name the zero reading and not the measurement.
    const ReadingTask current = task();
    const bool wasZeroStep = zeroStep();
    const Decimal answer = practice_ ? practice_->revealAnswer() : ExpectedAnswer(current);
    revealed_ = wasZeroStep ? ZeroAnswerText(current.instrument, answer, separator_)
                            : AnswerText(current.instrument, answer, separator_);
    if (wasZeroStep) {
        showMeasurementStep();
    }
}

void ReadingSession::setSettingTasks(bool setting, std::uint64_t seed) {
    // Setting tasks cannot start outside practice. Ending them leaves practice_ as it was, so its
    // task returns, shown afresh.
    if (setting == setting_.has_value() || (setting && !practice_)) {
        return;
    }
    if (setting) {
        setting_.emplace(seed);
    } else {
        setting_.reset();
    }
    showAfresh();
}

void ReadingSession::settingMoved() {
    // A verdict stands for the value it was given on.
    settingVerdict_.clear();
    settingRight_ = false;
}

void ReadingSession::checkSetting() {
    if (!setting_) {
        return;
    }
    // The verdict text and the flag are both taken from the value as it stands now; settingMoved()
    // clears them together.
    settingVerdict_ = SettingVerdictText(setting_->setting(), separator_);
    settingRight_ = setting_->setting().isSet();
}

// Fills the view for the reading task first, then lets a setting task overwrite the fields that
// differ. The conditions are read once at the top so that all fields describe the same moment.
ReadingSessionView ReadingSession::view() const {
    const ReadingTask current = task();
    const bool practising = practice_.has_value();
    const bool checking = isChecking();
    const bool holds = drawn();
    const bool closed = zeroShown();
    const bool zeroError = current.zeroReading.has_value();

    ReadingSessionView view;
    view.title = practising ? PracticeWindowTitle(current.instrument, practice_->taskNumber())
                            : ReadingWindowTitle(current.instrument, cell_.measurement);
    // Each control lists visible, enabled and checked in that order. The arrows vanish in practice
    // and are disabled at the ends of the row.
    view.previousButton = {!practising, !practising && cell_.measurement > 1, false};
    view.nextButton = {!practising, !practising && cell_.measurement < kMeasurements, false};
    view.selfCheckButton = {!practising, holds, selfCheck_};
    view.practiceButton = {true, true, practising};
    view.newTaskButton = {practising, true, false};
    view.hintButton = {true, holds, hint_};
    view.zeroButton = {zeroError, !zeroStep(), closed};
    view.explanationButton = {true, true, explanation_};
    view.allRangesBox = {practising, true, allRanges_};
    view.settingButton = {practising, true, setting_.has_value()};

    // In the check the value is hidden until the answer is revealed; the revealed text then takes
    // the place of the reading.
    view.valueShown = !checking || revealed_.has_value();
    view.value =
        revealed_ ? *revealed_ : ReadingValueText(current.instrument, current.reading, separator_);
    view.answerShown = checking;
    view.verdict = verdict_;
    view.verdictRight = verdictRight_;

    // The hint explains what is drawn: the closed instrument or the measurement.
    view.hintShown = hint_;
    view.hint =
        closed ? ZeroReadingHintText(current, separator_) : ReadingHintText(current, separator_);
    view.promptShown = practising;
    view.prompt =
        practising ? PracticePrompt(current.instrument, zeroError, step(), closed) : std::string();
    view.explanationShown = explanation_;
    view.explanation = InstrumentExplanationText(current.instrument, separator_);
    view.scoreShown = practising;
    view.score = practising ? practice_->scoreText() : std::string();
    view.slips = practising ? practice_->slipSummary() : std::string();

    // The closed instrument holds nothing between its jaws.
    view.drawnInstrument = current.instrument;
    // `closed` is true only for a task with a zero reading, which the dereference relies on.
    view.drawnReading = closed ? *current.zeroReading : current.reading;
    view.jaws = closed ? Jaws::Closed : Jaws::OnCylinder;
    view.drawingHint = hint_;
    view.drawingName =
        ReadingDrawingName(current.instrument, current.reading, separator_, checking);
    view.shownAfresh = shownAfresh_;

    // Must come after the fields above, since it replaces what they took from the practice task.
    // The new-task button is left as it is, because nextTask() deals the next setting task while
    // one is under way.
    if (setting_) {
        // The closed instrument at the value it reads, with nothing of the
        // reading task: no answer, hint or zero reading.
        const InstrumentSetting& setting = setting_->setting();
        view.title = SettingWindowTitle(setting.instrument(), setting_->taskNumber());
        view.valueShown = false;
        view.answerShown = false;
        view.hintButton = {true, false, false};
        view.hintShown = false;
        view.zeroButton = {false, true, false};
        view.promptShown = true;
        view.prompt = SettingTaskText(setting, separator_) + ". " +
                      SettingHowTo(setting.instrument(), separator_);
        view.drawnInstrument = setting.instrument();
        view.drawnReading = setting.value();
        view.jaws = Jaws::Closed;
        view.drawingHint = false;
        view.settingShown = true;
        view.settingValue = SettingAnnouncement(setting, separator_);
        // The value being set is no secret, so the drawing's accessible name announces it.
        view.drawingName = view.settingValue;
        view.settingVerdict = settingVerdict_;
        view.settingRight = settingRight_;
    }
    return view;
}
