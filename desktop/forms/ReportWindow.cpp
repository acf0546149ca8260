/*
 * Shows a report session in a dialog and feeds the student's input back to it. The constructor
 * builds the widgets once; after that a change goes from a widget's signal to session_, and
 * display() then rewrites the widgets from a fresh session_.view(). Since display() writes to the
 * same widgets whose signals call it, displaying_ is set meanwhile and the handlers for the boxes
 * and the step fields ignore what arrives. The option boxes, given-error fields and rows must
 * exist before the first display(), which uses their pointers unchecked.
 */
#include "ReportWindow.h"

#include "HandlerGuard.h"
#include "ReportPrint.h"
#include "Utf8Text.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>

namespace {

// An empty name stands for the palette's own colour, and display() turns it into an empty style
// sheet. Every verdict but Right gives red, which does not show on an entry not yet judged because
// its label is empty.
QString VerdictColourName(StepVerdict verdict) {
    // The fixed red of the program for what is wrong; the palette's text
    // for the rest.
    return verdict == StepVerdict::Right ? QString() : QStringLiteral("red");
}

} // namespace

ReportWindow::ReportWindow(QWidget* parent)
    : QDialog(parent) {
    // Comes first: it creates the table, layouts and button that the rest of the constructor uses.
    setupUi(this);
    readingsTable->setRowCount(2);
    readingsTable->setColumnCount(kMeasurements);
    readingsTable->setVerticalHeaderLabels({QStringLiteral("h, мм"), QStringLiteral("d, мм")});
    readingsTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Two rows of readings, whole, and no more.
    readingsTable->setFixedHeight(readingsTable->horizontalHeader()->sizeHint().height() +
                                  readingsTable->verticalHeader()->length() +
                                  2 * readingsTable->frameWidth());
    // Both only create and connect widgets; the session's values reach them with the first
    // display().
    buildMethod();
    buildRows();
    // The system's print dialog, which also writes the sheet to a PDF file
    // to attach.
    connect(printButton, &QPushButton::clicked, this, [this] {
        RunHandler([this] {
            QPrinter printer;
            QPrintDialog dialog(&printer, this);
            if (dialog.exec() == QDialog::Accepted) {
                printReport(printer);
            }
        });
    });
}

// Prints what the session holds, not what the widgets show, so an instrument error still being
// typed is left out until its field finishes editing.
int ReportWindow::printReport(QPagedPaintDevice& device) const {
    return PrintReportSheet(session_.view(), device);
}

void ReportWindow::buildMethod() {
    const ReportSessionView view = session_.view();
    for (int option = 0; option < kMethodOptions; ++option) {
        const MethodOptionView& shown = view.options[static_cast<std::size_t>(option)];
        auto* box = new QComboBox(methodBox);
        box->setAccessibleName(FromUtf8(shown.label));
        for (const std::string& choice : shown.choices) {
            box->addItem(FromUtf8(choice));
        }
        methodLayout->addRow(FromUtf8(shown.label), box);
        options_[static_cast<std::size_t>(option)] = box;
        // Connected only after the choices are added: the first item added to an empty box becomes
        // current and emits this signal, which would reach the session as a choice nobody made.
        connect(box, &QComboBox::currentIndexChanged, this, [this, option](int index) {
            // A combo box reports -1 when nothing is selected, and that is no choice to pass on.
            if (displaying_ || index < 0) {
                return;
            }
            RunHandler([&] {
                session_.setMethodChoice(static_cast<MethodOption>(option), index);
                display();
            });
        });
    }
    givenCaliper_ = new QLineEdit(methodBox);
    givenCaliper_->setAccessibleName(QStringLiteral("Δпр штангенциркуля, мм"));
    givenMicrometer_ = new QLineEdit(methodBox);
    givenMicrometer_->setAccessibleName(QStringLiteral("Δпр микрометра, мм"));
    methodLayout->addRow(givenCaliper_->accessibleName(), givenCaliper_);
    methodLayout->addRow(givenMicrometer_->accessibleName(), givenMicrometer_);
    // The field and its instrument are captured by value, because the loop's variables are gone
    // when the signal arrives.
    for (auto [edit, instrument] : {std::pair{givenCaliper_, Instrument::Caliper},
                                    std::pair{givenMicrometer_, Instrument::Micrometer}}) {
        // Taken when editing finishes, on Return or loss of focus, and not at each key, so a
        // half-typed figure such as "0," is not put to the session.
        connect(edit, &QLineEdit::editingFinished, this, [this, edit, instrument] {
            RunHandler([&] {
                const bool taken = session_.setGivenError(instrument, edit->text().toStdString());
                display();
                // After Return the field still has the focus, and display() leaves a focused field
                // alone, so the refused text has to be overwritten here.
                if (!taken) {
                    // Refused: the value the method holds comes back.
                    const ReportSessionView shown = session_.view();
                    edit->setText(FromUtf8(instrument == Instrument::Caliper
                                               ? shown.givenCaliperError
                                               : shown.givenMicrometerError));
                }
            });
        });
    }
}

// Creates the widgets of each entry and keeps in rows_ the ones display() updates later. The label
// is not kept, as its symbol and unit are set once here.
void ReportWindow::buildRows() {
    const ReportSessionView view = session_.view();
    for (int entry = 0; entry < kReportEntries; ++entry) {
        const ReportEntryView& shown = view.entries[static_cast<std::size_t>(entry)];
        Row& row = rows_[static_cast<std::size_t>(entry)];
        const QString symbol = FromUtf8(shown.symbol);
        const QString unit =
            shown.unit.empty() ? QString() : QStringLiteral(", ") + FromUtf8(shown.unit);
        auto* label = new QLabel(symbol + unit, stepsContents);
        row.edit = new QLineEdit(stepsContents);
        row.edit->setAccessibleName(symbol);
        label->setBuddy(row.edit);
        row.hintButton = new QToolButton(stepsContents);
        row.hintButton->setText(QStringLiteral("?"));
        row.hintButton->setCheckable(true);
        row.hintButton->setAccessibleName(QStringLiteral("Подсказка: ") + symbol);
        row.verdict = new QLabel(stepsContents);
        row.verdict->setWordWrap(true);
        // The verdict is the label's text, read as its name.
        row.verdict->setAccessibleDescription(QStringLiteral("Проверка: ") + symbol);
        row.hint = new QLabel(stepsContents);
        row.hint->setWordWrap(true);
        row.hint->setAccessibleDescription(QStringLiteral("Формула: ") + symbol);
        const int line = 2 * entry;
        stepsLayout->addWidget(label, line, 0);
        // The result line's field spans columns 1 to 3, which pushes its verdict and hint one line
        // down each. Its hint lands on 2 * entry + 2, where a following entry would begin, so this
        // layout has room only when the result line comes last.
        if (entry == kResultLineEntry) {
            // The whole line is typed here, and judged below it.
            stepsLayout->addWidget(row.edit, line, 1, 1, 3);
            stepsLayout->addWidget(row.hintButton, line, 4);
            stepsLayout->addWidget(row.verdict, line + 1, 1, 1, 3);
            stepsLayout->addWidget(row.hint, line + 2, 1, 1, 3);
        } else {
            stepsLayout->addWidget(row.edit, line, 1);
            stepsLayout->addWidget(row.hintButton, line, 2);
            stepsLayout->addWidget(row.verdict, line, 3);
            stepsLayout->addWidget(row.hint, line + 1, 1, 1, 3);
        }
        // Any change judges: typed, pasted, or set by a screen reader; not
        // the window's own showing of what the session holds.
        connect(row.edit, &QLineEdit::textChanged, this, [this, entry](const QString& text) {
            if (displaying_) {
                return;
            }
            RunHandler([&] {
                session_.type(entry, text.toStdString());
                display();
            });
        });
        // Needs no displaying_ check, because display() never changes the button's state.
        connect(row.hintButton, &QToolButton::toggled, this, [this, entry](bool shownNow) {
            RunHandler([&] {
                session_.setHint(entry, shownNow);
                display();
            });
        });
    }
    // Column 3 holds the verdicts, whose wrapped text makes use of the spare width.
    stepsLayout->setColumnStretch(3, 1);
    // Spare height below the rows, not between them.
    stepsLayout->setRowStretch(2 * kReportEntries + 1, 1);
}

// Hands new readings to the session and redraws. No widget is reset by hand: whatever the session
// keeps or drops shows through display().
void ReportWindow::showReport(const Readings& readings, std::string decimalSeparator,
                              std::string name) {
    session_.setReadings(readings, std::move(decimalSeparator), std::move(name));
    display();
}

// Rewrites the widgets from a single snapshot of the view, so all of them show the same state.
// Call it after the session has changed, never before.
void ReportWindow::display() {
    displaying_ = true;
    const ReportSessionView view = session_.view();
    setWindowTitle(FromUtf8(view.title));
    nameLabel->setText(FromUtf8(view.name));
    for (int i = 0; i < kMeasurements; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // The table owns its items and deletes the one replaced, so a new item at each redraw does
        // not pile up.
        readingsTable->setItem(0, i, new QTableWidgetItem(FromUtf8(view.lengths[at])));
        readingsTable->setItem(1, i, new QTableWidgetItem(FromUtf8(view.diameters[at])));
    }
    for (int option = 0; option < kMethodOptions; ++option) {
        // Silences the box for any listener, while displaying_ stops only this window's own
        // handler.
        const QSignalBlocker blocker(options_[static_cast<std::size_t>(option)]);
        options_[static_cast<std::size_t>(option)]->setCurrentIndex(
            view.options[static_cast<std::size_t>(option)].chosen);
    }
    methodLayout->setRowVisible(givenCaliper_, view.givenErrorsShown);
    methodLayout->setRowVisible(givenMicrometer_, view.givenErrorsShown);
    // A focused field may hold a figure the session has not been given yet, and setting the text
    // would wipe it.
    if (!givenCaliper_->hasFocus()) {
        givenCaliper_->setText(FromUtf8(view.givenCaliperError));
    }
    if (!givenMicrometer_->hasFocus()) {
        givenMicrometer_->setText(FromUtf8(view.givenMicrometerError));
    }
    for (int entry = 0; entry < kReportEntries; ++entry) {
        const ReportEntryView& shown = view.entries[static_cast<std::size_t>(entry)];
        const Row& row = rows_[static_cast<std::size_t>(entry)];
        // Setting the text moves the cursor to the end and clears the undo history. While the
        // student types in the middle of a figure, the session's text already equals the field's,
        // so the field is left untouched.
        if (row.edit->text() != FromUtf8(shown.typed)) {
            row.edit->setText(FromUtf8(shown.typed));
        }
        row.verdict->setText(shown.judged ? FromUtf8(shown.verdictText) : QString());
        const QString colour = VerdictColourName(shown.verdict);
        row.verdict->setStyleSheet(colour.isEmpty() ? QString()
                                                    : QStringLiteral("color: ") + colour);
        row.hint->setVisible(shown.hintShown);
        row.hint->setText(FromUtf8(shown.hint));
    }
    progressLabel->setText(FromUtf8(view.progress) + QStringLiteral(". Метод: ") +
                           FromUtf8(view.methodText));
    displaying_ = false;
}
