/*
 * Connects the window's controls to a reading session and redraws the window from what the session
 * reports. Signals from the controls go through act(), which runs one session call and then
 * display(). display() takes a single view from the session and copies it into the buttons, labels
 * and setting input, and last into the drawing through displayDrawing(). The widgets therefore
 * hold no lesson state of their own, apart from the text being typed and the drawing's pan
 * position. The drawn... fields remember what was last drawn, so that an unchanged drawing is left
 * alone.
 */
#include "ReadingWindow.h"

#include "FormAccessibility.h"
#include "HandlerGuard.h"
#include "ReadingWindowTexts.h"
#include "TextContrast.h"
#include "Utf8Text.h"

#include <QAction>
#include <QSignalBlocker>
#include <random>

namespace {

void Show(QAbstractButton* button, const SessionControl& control) {
    button->setVisible(control.visible);
    button->setEnabled(control.enabled);
    if (button->isCheckable()) {
        // setChecked emits toggled when the state changes, and that signal is connected to act().
        // Unblocked, showing the session's state would send it back as a student's action and
        // enter display() again from within itself.
        const QSignalBlocker quiet(button);
        button->setChecked(control.checked);
    }
}

// Joins two draws into 64 bits, one in the upper half and one in the lower: 1 above and 2 below
// give 0x100000002. The seed comes from the system's random source, so practice takes nothing from
// ProgramRandom.
std::uint64_t FreshSeed() {
    std::random_device device;
    return (std::uint64_t{device()} << 32) | device();
}

} // namespace

ReadingWindow::ReadingWindow(QWidget* parent)
    : QDialog(parent) {
    // Installed before setupUi creates the widgets, so that none of them can be given an
    // accessible interface without the factory being asked.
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
        // The step is copied into the lambda because the pairs in the loop's list are gone once
        // the loop ends, while the action lives on with the window.
        connect(move, &QAction::triggered, this,
                [this, by = step] { act([this, by] { session_.move(by); }); });
    }
    connect(previousButton, &QPushButton::clicked, this,
            [this] { act([this] { session_.move(-1); }); });
    connect(nextButton, &QPushButton::clicked, this, [this] { act([this] { session_.move(1); }); });
    connect(hintButton, &QPushButton::toggled, this,
            [this](bool shown) { act([this, shown] { session_.setHint(shown); }); });
    connect(selfCheckButton, &QPushButton::toggled, this, [this](bool checking) {
        act([this, checking] { session_.setChecking(checking); });
        // act() returns normally even when the session call throws, so the session is asked
        // whether checking really began before the answer box takes the focus.
        if (checking && session_.isChecking()) {
            answerEdit->setFocus();
        }
    });
    connect(checkButton, &QPushButton::clicked, this, [this] {
        act([this] { session_.check(answerEdit->text().toStdString()); });
        answerEdit->setFocus();
    });
    connect(revealButton, &QPushButton::clicked, this,
            [this] { act([this] { session_.reveal(); }); });
    connect(practiceButton, &QPushButton::toggled, this, [this](bool practising) {
        // A seed is drawn at each toggle, on or off, so every practice run is dealt from a new
        // one.
        act([this, practising] { session_.setPractising(practising, FreshSeed()); });
        if (practising) {
            answerEdit->setFocus();
        }
    });
    connect(newTaskButton, &QPushButton::clicked, this, [this] {
        act([this] { session_.nextTask(); });
        // A non-null setting means that the new task is to set a value, so the keys go to the
        // drawing; otherwise the student has a reading to type.
        if (session_.setting() != nullptr) {
            instrumentScroller->setFocus();
        } else {
            answerEdit->setFocus();
        }
    });
    connect(zeroButton, &QPushButton::toggled, this,
            [this](bool shown) { act([this, shown] { session_.setZeroShown(shown); }); });
    connect(explanationButton, &QPushButton::toggled, this,
            [this](bool shown) { act([this, shown] { session_.setExplanation(shown); }); });
    connect(allRangesCheck, &QCheckBox::toggled, this, [this](bool allRanges) {
        act([this, allRanges] { session_.setAllRanges(allRanges); });
    });

    settingPanel->hide();
    settingButton->hide();
    // Has to exist before the first display(), which uses the pointer without a null check.
    settingInput_ = new SettingInput(instrumentScroller, instrumentView, this);
    connect(settingButton, &QPushButton::toggled, this, [this](bool setting) {
        act([this, setting] { session_.setSettingTasks(setting, FreshSeed()); });
        if (setting && session_.setting() != nullptr) {
            instrumentScroller->setFocus();
        }
    });
    connect(settingInput_, &SettingInput::moved, this,
            [this] { act([this] { session_.settingMoved(); }); });
    connect(settingCheckButton, &QPushButton::clicked, this, [this] {
        act([this] { session_.checkSetting(); });
        instrumentScroller->setFocus();
    });
}

void ReadingWindow::showReading(const Readings& readings, std::string decimalSeparator,
                                ReadingCell cell) {
    // The readings go in before the cell that picks one of them. This runs outside act(), so an
    // exception reaches the caller instead of the error handler.
    session_.setReadings(readings, std::move(decimalSeparator));
    session_.showCell(cell);
    display();
}

// Runs the action and the redisplay under one guard. If the action throws, display() is skipped,
// the window keeps showing the previous view, and the failure goes to the installed handler.
// Capturing the action by reference is enough because RunHandler calls it before returning.
template <typename Action> void ReadingWindow::act(Action action) {
    RunHandler([this, &action] {
        action();
        display();
    });
}

void ReadingWindow::display() {
    // One view serves the whole pass, so the controls, texts and drawing all describe the same
    // moment of the session.
    const ReadingSessionView view = session_.view();
    setWindowTitle(FromUtf8(view.title));
    Show(previousButton, view.previousButton);
    Show(nextButton, view.nextButton);
    Show(selfCheckButton, view.selfCheckButton);
    Show(practiceButton, view.practiceButton);
    Show(newTaskButton, view.newTaskButton);
    Show(hintButton, view.hintButton);
    Show(zeroButton, view.zeroButton);
    Show(explanationButton, view.explanationButton);
    Show(allRangesCheck, view.allRangesBox);
    Show(settingButton, view.settingButton);

    valueLabel->setText(FromUtf8(view.value));
    valueLabel->setVisible(view.valueShown);
    answerPanel->setVisible(view.answerShown);
    // Compares with the value from the previous display, which displayDrawing() overwrites at the
    // end of this pass; calling it earlier would stop the box from being cleared. With 3 stored
    // and 4 in the view, the answer is cleared here, then the drawing is shown anew and 4 is
    // stored.
    if (view.shownAfresh != shownAfresh_) {
        answerEdit->clear();
    }
    displayVerdict(verdictLabel, view.verdict, view.verdictRight);
    hintLabel->setText(FromUtf8(view.hint));
    hintLabel->setVisible(view.hintShown);
    promptLabel->setText(FromUtf8(view.prompt));
    promptLabel->setVisible(view.promptShown);
    explanationLabel->setText(FromUtf8(view.explanation));
    explanationLabel->setVisible(view.explanationShown);
    // Practice's own controls have a row of their own, so that the window's
    // buttons still fit an 800-pixel screen.
    practicePanel->setVisible(view.scoreShown);
    scoreLabel->setVisible(view.scoreShown);
    slipsLabel->setVisible(view.scoreShown);
    scoreLabel->setText(FromUtf8(view.score));
    slipsLabel->setText(FromUtf8(view.slips));

    settingPanel->setVisible(view.settingShown);
    const QString settingValue = FromUtf8(view.settingValue);
    settingValueLabel->setText(settingValue);
    settingValueLabel->setAccessibleName(settingValue);
    displayVerdict(settingVerdictLabel, view.settingVerdict, view.settingRight);
    // Fetched again at each display and null while the setting panel is hidden, so the input is
    // not left holding the setting of an earlier task.
    InstrumentSetting* setting = view.settingShown ? session_.setting() : nullptr;
    settingInput_->setSetting(setting);
    if (instrumentScroller->isSettingMode() != view.settingShown) {
        instrumentScroller->setSettingMode(view.settingShown);
    }
    displayDrawing(view);
}

void ReadingWindow::displayDrawing(const ReadingSessionView& view) {
    // Both flags must be worked out before the fields below are overwritten, or nothing would ever
    // count as changed. A fresh showing always goes to showReading, even when the instrument,
    // reading and jaws are the same as before. With no change at all neither call is made, and the
    // drawing stays where the student panned it.
    const bool afresh = view.shownAfresh != shownAfresh_;
    const bool changed = afresh || view.drawnInstrument != drawnInstrument_ ||
                         !(view.drawnReading == drawnReading_) || view.jaws != drawnJaws_;
    shownAfresh_ = view.shownAfresh;
    drawnInstrument_ = view.drawnInstrument;
    drawnReading_ = view.drawnReading;
    drawnJaws_ = view.jaws;
    // A value the student sets is redrawn where they look; anything else
    // opens where it is read.
    if (changed && (afresh || !view.settingShown)) {
        instrumentScroller->showReading(view.drawnInstrument, view.drawnReading, view.jaws);
    } else if (changed) {
        // Reached only when the value changed during a setting task that is already on show, as
        // when the student drags the drawing.
        instrumentScroller->redrawReading(view.drawnInstrument, view.drawnReading, view.jaws);
    }
    instrumentView->setHintShown(view.drawingHint);
    // The view that pans is named too: it has the focus while it pans.
    const QString name = FromUtf8(view.drawingName);
    instrumentView->setAccessibleName(name);
    instrumentScroller->setAccessibleName(name);
}

void ReadingWindow::displayVerdict(QLabel* label, const std::string& text, bool right) {
    QPalette palette = label->palette();
    // Only the text colour is replaced. It is worked out at every display against the label's
    // current background, so a changed palette is taken into account the next time a verdict is
    // shown.
    palette.setColor(QPalette::WindowText, VerdictColour(right, palette.color(QPalette::Window)));
    label->setPalette(palette);
    label->setText(FromUtf8(text));
}
