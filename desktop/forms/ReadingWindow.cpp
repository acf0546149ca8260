#include "ReadingWindow.h"

#include "AnswerJudgement.h"
#include "FormAccessibility.h"
#include "HandlerGuard.h"
#include "ReadingHint.h"
#include "ReadingPicture.h"
#include "ReadingWindowTexts.h"
#include "SettingInput.h"
#include "TextContrast.h"
#include "Utf8Text.h"

#include <QAction>
#include <algorithm>
#include <random>

std::optional<ReadingCell> ReadingCellAt(int col, int row) {
    const std::optional<Instrument> instrument = InstrumentOfGridRow(row);
    if (col < 1 || col > kMeasurements || !instrument) {
        return std::nullopt;
    }
    return ReadingCell{*instrument, col};
}

ReadingWindow::ReadingWindow(QWidget* parent)
    : QDialog(parent) {
    InstallFormAccessibility();
    setupUi(this);
    answerPanel->hide();
    hintLabel->hide();
    promptLabel->hide();
    newTaskButton->hide();
    zeroButton->hide();
    explanationLabel->hide();
    allRangesCheck->hide();
    allRangesCheck->setText(FromUtf8(std::string(kAllRangesText)));
    allRangesCheck->setAccessibleName(allRangesCheck->text());
    // Room for two lines of advice, so that the window does not jump
    // between a short verdict and a long one.
    verdictLabel->setMinimumHeight(2 * verdictLabel->fontMetrics().lineSpacing());
    // The window opens with the keys on its buttons, where Left and Right
    // step; the drawing, first in the tab order as it is first on the page,
    // keeps them for panning once it has the focus.
    nextButton->setFocus();

    // Left and Right step through the row's measurements from anywhere in
    // the window but the answer box, which keeps them for its cursor.
    for (const auto& [key, step] : {std::pair{Qt::Key_Left, -1}, std::pair{Qt::Key_Right, 1}}) {
        auto* move = new QAction(this);
        move->setShortcut(key);
        addAction(move);
        connect(move, &QAction::triggered, this,
                [this, by = step] { RunHandler([this, by] { moveBy(by); }); });
    }
    connect(previousButton, &QPushButton::clicked, this,
            [this] { RunHandler([this] { moveBy(-1); }); });
    connect(nextButton, &QPushButton::clicked, this, [this] { RunHandler([this] { moveBy(1); }); });
    connect(hintButton, &QPushButton::toggled, this,
            [this](bool shown) { RunHandler([this, shown] { showHint(shown); }); });
    connect(selfCheckButton, &QPushButton::toggled, this,
            [this](bool checking) { RunHandler([this, checking] { setChecking(checking); }); });
    connect(checkButton, &QPushButton::clicked, this,
            [this] { RunHandler([this] { checkAnswer(); }); });
    connect(revealButton, &QPushButton::clicked, this,
            [this] { RunHandler([this] { revealAnswer(); }); });
    connect(practiceButton, &QPushButton::toggled, this, [this](bool practising) {
        RunHandler([this, practising] { setPractising(practising); });
    });
    connect(newTaskButton, &QPushButton::clicked, this,
            [this] { RunHandler([this] { newTask(); }); });
    connect(zeroButton, &QPushButton::toggled, this,
            [this] { RunHandler([this] { showDrawing(); }); });
    connect(explanationButton, &QPushButton::toggled, this,
            [this] { RunHandler([this] { showExplanation(); }); });
    connect(allRangesCheck, &QCheckBox::toggled, this,
            [this](bool allRanges) { RunHandler([this, allRanges] { setAllRanges(allRanges); }); });

    settingPanel->hide();
    settingButton->hide();
    settingInput_ = new SettingInput(instrumentScroller, instrumentView, this);
    connect(settingButton, &QPushButton::toggled, this,
            [this](bool setting) { RunHandler([this, setting] { setSettingTasks(setting); }); });
    connect(settingInput_, &SettingInput::moved, this,
            [this] { RunHandler([this] { showSettingValue(); }); });
    connect(settingCheckButton, &QPushButton::clicked, this,
            [this] { RunHandler([this] { checkSetting(); }); });
}

void ReadingWindow::showReading(const Readings& readings, std::string decimalSeparator,
                                ReadingCell cell) {
    readings_ = readings;
    decimalSeparator_ = std::move(decimalSeparator);
    cell_ = cell;
    practiceButton->setChecked(false);
    refresh();
}

ReadingTask ReadingWindow::task() const {
    if (practice_) {
        return practice_->task();
    }
    return OwnReadingTask(readings_, cell_.instrument, cell_.measurement);
}

void ReadingWindow::moveBy(int step) {
    const int measurement = std::clamp(cell_.measurement + step, 1, kMeasurements);
    if (practice_ || measurement == cell_.measurement) {
        return;
    }
    cell_.measurement = measurement;
    refresh();
}

void ReadingWindow::refresh() {
    const ReadingTask current = task();
    setWindowTitle(FromUtf8(practice_
                                ? PracticeWindowTitle(current.instrument, practice_->taskNumber())
                                : ReadingWindowTitle(current.instrument, cell_.measurement)));
    previousButton->setVisible(!practice_);
    nextButton->setVisible(!practice_);
    selfCheckButton->setVisible(!practice_);
    newTaskButton->setVisible(practice_.has_value());
    previousButton->setEnabled(cell_.measurement > 1);
    nextButton->setEnabled(cell_.measurement < kMeasurements);
    scoreLabel->setVisible(practice_.has_value());
    slipsLabel->setVisible(practice_.has_value());
    allRangesCheck->setVisible(practice_.has_value());
    // Practice's own controls have a row of their own, so that the window's
    // buttons still fit an 800-pixel screen.
    practicePanel->setVisible(practice_.has_value());
    showExplanation();

    valueLabel->setText(
        FromUtf8(ReadingValueText(current.instrument, current.reading, decimalSeparator_)));

    // Where nothing is drawn there is nothing to read: the value stays shown.
    const bool drawn = InstrumentHolds(current.instrument, current.reading);
    if (!drawn) {
        const QSignalBlocker quiet(selfCheckButton);
        selfCheckButton->setChecked(false);
    }
    selfCheckButton->setEnabled(drawn);

    // A reading in the check is read afresh: nothing of the last one stays.
    const bool checking = isChecking();
    if (checking || !drawn) {
        const QSignalBlocker quiet(hintButton);
        hintButton->setChecked(false);
    }
    showDrawing();
    answerEdit->clear();
    verdictLabel->clear();
    valueLabel->setVisible(!checking);
    answerPanel->setVisible(checking);
    // The view that pans is named too: it has the focus while it pans.
    const QString name = FromUtf8(
        ReadingDrawingName(current.instrument, current.reading, decimalSeparator_, checking));
    instrumentView->setAccessibleName(name);
    instrumentScroller->setAccessibleName(name);
    showSetting();
}

bool ReadingWindow::zeroShown() const {
    if (!practice_ || !practice_->task().zeroReading) {
        return false;
    }
    return practice_->step() == PracticeStep::ZeroReading || zeroButton->isChecked();
}

void ReadingWindow::clearZeroShown() {
    const QSignalBlocker quiet(zeroButton);
    zeroButton->setChecked(false);
}

void ReadingWindow::showDrawing() {
    // A setting task draws its own value (showSetting).
    if (setting_ && practice_) {
        return;
    }
    const ReadingTask current = task();
    const PracticeStep step = practice_ ? practice_->step() : PracticeStep::Measurement;
    // The closed instrument is read first; once its zero reading is in,
    // «Нулевой отсчёт» shows it again.
    const bool zeroStep = current.zeroReading && step == PracticeStep::ZeroReading;
    zeroButton->setVisible(current.zeroReading.has_value());
    zeroButton->setEnabled(!zeroStep);
    const bool closed = zeroShown();
    {
        const QSignalBlocker quiet(zeroButton);
        zeroButton->setChecked(closed);
    }
    // The closed instrument holds nothing between its jaws.
    instrumentScroller->showReading(current.instrument,
                                    closed ? *current.zeroReading : current.reading,
                                    closed ? Jaws::Closed : Jaws::OnCylinder);
    promptLabel->setVisible(practice_.has_value());
    promptLabel->setText(FromUtf8(
        PracticePrompt(current.instrument, current.zeroReading.has_value(), step, closed)));
    // The hint explains what is drawn: the closed instrument or the measurement.
    hintLabel->setText(FromUtf8(closed ? ZeroReadingHintText(current, decimalSeparator_)
                                       : ReadingHintText(current, decimalSeparator_)));
    hintButton->setEnabled(instrumentView->hasDrawing());
    showHint(hintButton->isChecked());
}

void ReadingWindow::showHint(bool shown) {
    instrumentView->setHintShown(shown);
    hintLabel->setVisible(shown);
    if (shown && practice_) {
        practice_->hintShown();
    }
}

void ReadingWindow::showExplanation() {
    explanationLabel->setText(
        FromUtf8(InstrumentExplanationText(task().instrument, decimalSeparator_)));
    explanationLabel->setVisible(explanationButton->isChecked());
}

void ReadingWindow::setAllRanges(bool allRanges) {
    if (practice_) {
        practice_->setOptions({allRanges});
    }
}

void ReadingWindow::setChecking(bool checking) {
    refresh();
    if (checking) {
        answerEdit->setFocus();
    }
}

void ReadingWindow::setPractising(bool practising) {
    if (practising == practice_.has_value()) {
        return;
    }
    if (practising) {
        practice_.emplace(std::random_device{}(), PracticeOptions{allRangesCheck->isChecked()});
        clearZeroShown();
    } else {
        practice_.reset();
    }
    showScore();
    {
        const QSignalBlocker quiet(selfCheckButton);
        selfCheckButton->setChecked(false);
    }
    refresh();
    if (practising) {
        answerEdit->setFocus();
    }
}

void ReadingWindow::newTask() {
    if (setting_) {
        setting_->nextTask();
        refresh();
        instrumentScroller->setFocus();
        return;
    }
    if (!practice_) {
        return;
    }
    practice_->nextTask();
    clearZeroShown();
    refresh();
    answerEdit->setFocus();
}

void ReadingWindow::showNextStep() {
    // The zero reading is in: the measurement, to be read afresh.
    clearZeroShown();
    hintButton->setChecked(false);
    answerEdit->clear();
    showDrawing();
}

void ReadingWindow::checkAnswer() {
    const ReadingTask current = task();
    const std::string typed = answerEdit->text().toStdString();
    const bool zeroStep = practice_ && practice_->step() == PracticeStep::ZeroReading;
    const AnswerJudgement judgement =
        practice_ ? practice_->check(typed) : JudgeAnswer(typed, current);
    showVerdict(FromUtf8(JudgementText(judgement, current.instrument, decimalSeparator_)),
                judgement.verdict == AnswerVerdict::Right);
    if (zeroStep && practice_->step() == PracticeStep::Measurement) {
        showNextStep();
    }
    showScore();
    answerEdit->setFocus();
}

void ReadingWindow::revealAnswer() {
    const ReadingTask current = task();
    const bool zeroStep = practice_ && practice_->step() == PracticeStep::ZeroReading;
    const Decimal answer = practice_ ? practice_->revealAnswer() : ExpectedAnswer(current);
    valueLabel->setText(FromUtf8(zeroStep
                                     ? ZeroAnswerText(current.instrument, answer, decimalSeparator_)
                                     : AnswerText(current.instrument, answer, decimalSeparator_)));
    valueLabel->show();
    if (zeroStep) {
        showNextStep();
    }
    showScore();
}

void ReadingWindow::showVerdict(const QString& text, bool right) {
    QPalette palette = verdictLabel->palette();
    palette.setColor(QPalette::WindowText, VerdictColour(right, palette.color(QPalette::Window)));
    verdictLabel->setPalette(palette);
    verdictLabel->setText(text);
}

void ReadingWindow::showScore() {
    if (!practice_) {
        scoreLabel->clear();
        slipsLabel->clear();
        return;
    }
    scoreLabel->setText(FromUtf8(practice_->scoreText()));
    slipsLabel->setText(FromUtf8(practice_->slipSummary()));
}

// Setting a value belongs to practice: its tasks take the practice task's
// place until «Установить отсчёт» is released or practice ends.
void ReadingWindow::setSettingTasks(bool setting) {
    if (setting == setting_.has_value()) {
        return;
    }
    if (setting) {
        setting_.emplace(std::random_device{}());
    } else {
        setting_.reset();
    }
    refresh();
    if (setting) {
        instrumentScroller->setFocus();
    }
}

void ReadingWindow::showSetting() {
    if (!practice_) {
        setting_.reset();
    }
    const bool setting = setting_.has_value();
    settingButton->setVisible(practice_.has_value());
    {
        const QSignalBlocker quiet(settingButton);
        settingButton->setChecked(setting);
    }
    settingPanel->setVisible(setting);
    settingInput_->setSetting(setting ? &setting_->setting() : nullptr);
    if (instrumentScroller->isSettingMode() != setting) {
        instrumentScroller->setSettingMode(setting);
    }
    if (!setting) {
        return;
    }
    const InstrumentSetting& current = setting_->setting();
    setWindowTitle(FromUtf8(SettingWindowTitle(current.instrument(), setting_->taskNumber())));
    answerPanel->hide();
    valueLabel->hide();
    zeroButton->hide();
    hintButton->setChecked(false);
    hintButton->setEnabled(false);
    promptLabel->show();
    promptLabel->setText(FromUtf8(SettingTaskText(current, decimalSeparator_) + ". " +
                                  SettingHowTo(current.instrument(), decimalSeparator_)));
    // A new task opens where the reading is read; moves keep the view put.
    instrumentScroller->showReading(current.instrument(), current.value(), Jaws::Closed);
    showSettingValue();
}

// The closed instrument, with nothing between its jaws, at the value it
// reads now; a screen reader hears the value as it changes.
void ReadingWindow::showSettingValue() {
    const InstrumentSetting& current = setting_->setting();
    instrumentScroller->redrawReading(current.instrument(), current.value(), Jaws::Closed);
    const QString announcement = FromUtf8(SettingAnnouncement(current, decimalSeparator_));
    settingValueLabel->setText(announcement);
    settingValueLabel->setAccessibleName(announcement);
    instrumentView->setAccessibleName(announcement);
    instrumentScroller->setAccessibleName(announcement);
    // A verdict stands for the value it was given on.
    settingVerdictLabel->clear();
}

void ReadingWindow::checkSetting() {
    const InstrumentSetting& current = setting_->setting();
    QPalette palette = settingVerdictLabel->palette();
    palette.setColor(QPalette::WindowText,
                     VerdictColour(current.isSet(), palette.color(QPalette::Window)));
    settingVerdictLabel->setPalette(palette);
    settingVerdictLabel->setText(FromUtf8(SettingVerdictText(current, decimalSeparator_)));
    instrumentScroller->setFocus();
}
