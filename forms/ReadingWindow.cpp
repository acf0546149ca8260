#include "ReadingWindow.h"

#include "FormAccessibility.h"
#include "HandlerGuard.h"
#include "ReadingAnswer.h"
#include "ReadingHint.h"
#include "ReadingWindowTexts.h"
#include "Utf8Text.h"

#include <QAction>
#include <algorithm>

// Both indices count from 1: row 1 is the caliper and row 2 the micrometer. Row 0, column 0 and
// whatever lies past the last measurement give an empty result.
std::optional<ReadingCell> ReadingCellAt(int col, int row) {
    if (col < 1 || col > kMeasurements || (row != 1 && row != 2)) {
        return std::nullopt;
    }
    return ReadingCell{row == 1 ? Instrument::Caliper : Instrument::Micrometer, col};
}

ReadingWindow::ReadingWindow(QWidget* parent)
    : QDialog(parent) {
    InstallFormAccessibility();
    setupUi(this);
    answerPanel->hide();
    hintLabel->hide();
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
}

void ReadingWindow::showReading(const Readings& readings, std::string decimalSeparator,
                                ReadingCell cell) {
    readings_ = readings;
    decimalSeparator_ = std::move(decimalSeparator);
    cell_ = cell;
    refresh();
}

Decimal ReadingWindow::reading() const {
    const auto index = static_cast<std::size_t>(cell_.measurement - 1);
    return cell_.instrument == Instrument::Caliper ? readings_.lengths[index]
                                                   : readings_.diameters[index];
}

void ReadingWindow::moveBy(int step) {
    const int measurement = std::clamp(cell_.measurement + step, 1, kMeasurements);
    if (measurement == cell_.measurement) {
        return;
    }
    cell_.measurement = measurement;
    refresh();
}

void ReadingWindow::refresh() {
    const Instrument instrument = cell_.instrument;
    const Decimal value = reading();
    setWindowTitle(FromUtf8(ReadingWindowTitle(instrument, cell_.measurement)));
    previousButton->setEnabled(cell_.measurement > 1);
    nextButton->setEnabled(cell_.measurement < kMeasurements);

    instrumentScroller->showReading(instrument, value);
    const bool drawn = instrumentView->hasDrawing();
    valueLabel->setText(FromUtf8(ReadingValueText(value, decimalSeparator_)));
    hintLabel->setText(FromUtf8(ReadingHintText(instrument, value, decimalSeparator_)));

    // Where nothing is drawn there is nothing to read: the value stays shown.
    if (!drawn) {
        hintButton->setChecked(false);
        selfCheckButton->setChecked(false);
    }
    hintButton->setEnabled(drawn);
    selfCheckButton->setEnabled(drawn);

    // A new reading in the check is read afresh.
    if (isChecking()) {
        hintButton->setChecked(false);
        answerEdit->clear();
        verdictLabel->clear();
    }
    showHint(hintButton->isChecked());
    setChecking(isChecking());
}

void ReadingWindow::showHint(bool shown) {
    instrumentView->setHintShown(shown);
    hintLabel->setVisible(shown);
}

void ReadingWindow::setChecking(bool checking) {
    // The view that pans is named too: it has the focus while it pans.
    const QString name =
        FromUtf8(ReadingDrawingName(cell_.instrument, reading(), decimalSeparator_, checking));
    instrumentView->setAccessibleName(name);
    instrumentScroller->setAccessibleName(name);
    if (checking == answerPanel->isVisibleTo(this)) {
        return;
    }
    valueLabel->setVisible(!checking);
    answerPanel->setVisible(checking);
    hintButton->setChecked(false);
    answerEdit->clear();
    verdictLabel->clear();
    if (checking) {
        answerEdit->setFocus();
    }
}

void ReadingWindow::checkAnswer() {
    const bool right = AnswerMatchesReading(answerEdit->text().toStdString(), reading());
    verdictLabel->setText(FromUtf8(right ? kRightAnswerText : kWrongAnswerText));
    if (!right) {
        hintButton->setChecked(true);
    }
}
