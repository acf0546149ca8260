#pragma once

#include "InstrumentScales.h"
#include "InstrumentSetting.h"
#include "PracticeSession.h"
#include "ReadingPicture.h"
#include "ReadingTask.h"
#include "Readings.h"
#include "SettingSession.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Which reading a cell of the lab window's grid holds: row 1 the lengths,
// read on the caliper, row 2 the diameters, on the micrometer; columns 1 to 5
// the measurements. Any other cell holds none.
struct ReadingCell {
    Instrument instrument = Instrument::Caliper;
    int measurement = 1; // 1 to kMeasurements
};
std::optional<ReadingCell> ReadingCellAt(int col, int row);

// A button or a box of the reading window: whether it shows, can be
// pressed, and is pressed in (checked).
struct SessionControl {
    bool visible = true;
    bool enabled = true;
    bool checked = false;

    friend bool operator==(const SessionControl&, const SessionControl&) = default;
};

// Everything the reading window shows, in UTF-8: the desktop window and
// the web page lay it out and nothing more.
struct ReadingSessionView {
    std::string title;

    SessionControl previousButton;
    SessionControl nextButton;
    SessionControl selfCheckButton;
    SessionControl practiceButton;
    SessionControl newTaskButton;
    SessionControl hintButton;
    SessionControl zeroButton;
    SessionControl explanationButton;
    SessionControl allRangesBox;
    SessionControl settingButton;

    // The reading, "Отсчёт: 31,4 мм", or the answer once asked for.
    bool valueShown = true;
    std::string value;
    // The answer box with «Проверить» and «Показать ответ».
    bool answerShown = false;
    // The last judgement, cleared with each reading shown afresh.
    std::string verdict;
    bool verdictRight = false;

    bool hintShown = false;
    std::string hint;
    bool promptShown = false;
    std::string prompt;
    bool explanationShown = false;
    std::string explanation;
    // Practice's own row: its score and slips.
    bool scoreShown = false;
    std::string score;
    std::string slips;

    // What is drawn: the instrument at `drawnReading`, closed on nothing or
    // on the cylinder, with the hint's marks or without; and its accessible
    // name, which hides the reading while it is read for the check.
    Instrument drawnInstrument = Instrument::Caliper;
    Decimal drawnReading;
    Jaws jaws = Jaws::OnCylinder;
    bool drawingHint = false;
    std::string drawingName;

    // A task of setting a value, in practice's place: its panel with the
    // value the instrument reads and the check's verdict.
    bool settingShown = false;
    std::string settingValue;
    std::string settingVerdict;
    bool settingRight = false;

    // Counts the readings shown afresh: when it changes, the answer box is
    // emptied and the drawing opens where the reading is read.
    int shownAfresh = 0;
};

// The reading window's lesson, the same on the desktop and on the page. It
// holds the student's readings and the one it shows; Left and Right move
// along the row. In the self-check the student types what they read and a
// wrong answer gets the likely slip; the answer comes only when asked for.
// Practice («Тренировка») deals random tasks on both instruments and keeps
// the score; a zero-error task asks for the closed instrument's zero
// reading first. «Установить отсчёт» turns practice to setting a value on
// the instrument. Each action is followed by view(), which says what shows.
class ReadingSession {
public:
    // The readings, with the decimal separator the grid wrote them with.
    void setReadings(const Readings& readings, std::string decimalSeparator);

    // The window stays open beside the grid: a cell chosen there shows its
    // reading, ending practice; the check stays on or off.
    void showCell(ReadingCell cell);
    // The dialog over the grid, closed and opened again: practice under way
    // goes on, and the reading shows when it ends, out of the check, without
    // the hint.
    void reopen(ReadingCell cell);

    // The row's measurement `step` away, within the row; none in practice.
    // Whether another reading shows.
    bool move(int step);
    void setChecking(bool checking);
    void setHint(bool shown);
    // A zero-error task's closed instrument shown again once its zero reading is in.
    void setZeroShown(bool shown);
    void setExplanation(bool shown);
    void setAllRanges(bool allRanges);
    // Practice starts with tasks dealt from `seed`, or ends on the student's reading.
    void setPractising(bool practising, std::uint64_t seed = 0);
    void nextTask();
    // The typed answer to the reading or the task's step, judged.
    AnswerJudgement check(std::string_view typed);
    void reveal();
    // Setting tasks from `seed` in practice's place, or back to practice's task.
    void setSettingTasks(bool setting, std::uint64_t seed = 0);
    // The student moved the instrument being set (through setting()).
    void settingMoved();
    void checkSetting();

    ReadingSessionView view() const;

    // The reading being read: the student's own, or the practice task.
    ReadingTask task() const;
    bool isChecking() const { return practice_.has_value() || selfCheck_; }
    bool isPractising() const { return practice_.has_value(); }
    PracticeStep step() const { return practice_ ? practice_->step() : PracticeStep::Measurement; }
    // The value being set; null unless a setting task is under way.
    InstrumentSetting* setting() { return setting_ ? &setting_->setting() : nullptr; }
    const InstrumentSetting* setting() const { return setting_ ? &setting_->setting() : nullptr; }
    // The practice under way; null outside it.
    const PracticeSession* practice() const { return practice_ ? &*practice_ : nullptr; }

private:
    // The reading or task shown afresh: nothing of the last one stays.
    void showAfresh();
    // Past a zero-error task's zero reading: the measurement, read afresh.
    void showMeasurementStep();
    bool drawn() const;
    bool zeroStep() const;
    bool zeroShown() const;

    Readings readings_;
    std::string separator_ = ",";
    ReadingCell cell_;
    bool selfCheck_ = false;
    bool hint_ = false;
    bool zeroAgain_ = false;
    bool explanation_ = false;
    bool allRanges_ = false;
    std::optional<PracticeSession> practice_;
    std::optional<SettingSession> setting_;
    std::optional<std::string> revealed_;
    std::string verdict_;
    bool verdictRight_ = false;
    std::string settingVerdict_;
    bool settingRight_ = false;
    int shownAfresh_ = 0;
};
