#include "Unit2.h"

#include "FormAccessibility.h"
#include "FormDesign.h"
#include "HandlerGuard.h"
#include "LabResources.h"
#include "ReadingWindow.h"
#include "ReadingWindowTexts.h"
#include "ReadingsTable.h"
#include "ReportWindow.h"
#include "TextContrast.h"
#include "Unit1.h"
#include "Utf8Text.h"
#include "WindowFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent)
    : QWidget(parent) {
    InstallFormAccessibility();
    setupUi(this);
    Image1->setPictureFile(lab_resources::PicturePath());
    ApplyFormDesign(this);
    // The heading is in the window text colour of the desktop's scheme,
    // where that reads on the fixed sky blue.
    Label1->setForegroundRole(QPalette::Text);
    designApplied_ = true;
    updateHeadingColour();
    // Like a classic form with automatic scroll bars, the window keeps its
    // focused control, the grid, in view when it opens or changes size.
    clientArea->installEventFilter(this);
    // A reading cell opens on its instrument by a double-click, by Enter, or
    // from the grid's menu, after Копировать.
    showOnInstrument_ = new QAction(QStringLiteral("Показать на приборе"), StringGrid1);
    showOnInstrument_->setShortcuts({QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Return)});
    showOnInstrument_->setShortcutContext(Qt::WidgetShortcut);
    StringGrid1->addAction(showOnInstrument_);
    connect(showOnInstrument_, &QAction::triggered, this, [this] {
        RunHandler([this] {
            showReadingOnInstrument(StringGrid1->currentColumn(), StringGrid1->currentRow());
        });
    });
    // The report opens from the grid's menu and by Ctrl+R anywhere in the
    // window: the window's fixed layout has no room for a button.
    showReport_ = new QAction(QStringLiteral("Обработка результатов"), this);
    showReport_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    showReport_->setShortcutContext(Qt::WindowShortcut);
    showReport_->setEnabled(false);
    addAction(showReport_);
    StringGrid1->addAction(showReport_);
    connect(showReport_, &QAction::triggered, this,
            [this] { RunHandler([this] { showReport(); }); });
    connect(StringGrid1, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        RunHandler([this, index] { showReadingOnInstrument(index.column(), index.row()); });
    });
    connect(StringGrid1, &QTableWidget::currentCellChanged, this,
            [this] { updateShowOnInstrument(); });
    updateShowOnInstrument();
    // Restoring the window from maximised returns to this frame, set before
    // the window is maximised: its native window, made when it is first
    // shown, starts from it.
    SetOuterFrame(this, kLabWindowFrame);
    setWindowState(Qt::WindowMaximized);
    RunHandler([this] { FormCreate(); });
}

void TForm2::changeEvent(QEvent* event) {
    // setupUi sets the window's palette before the heading exists.
    if (event->type() == QEvent::PaletteChange && designApplied_) {
        updateHeadingColour();
    }
    QWidget::changeEvent(event);
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
    if (watched == clientArea &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        // Once the scroll area has laid out its scroll bars for the new size.
        QMetaObject::invokeMethod(this, [this] { keepGridInView(); }, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void TForm2::keepGridInView() {
    // The whole grid, not just its current cell, which is all that
    // QScrollArea::ensureWidgetVisible would bring into view; a little of the
    // window colour around it where there is room.
    constexpr int kMargin = 8;
    const QRect grid(StringGrid1->mapTo(clientContents, QPoint(0, 0)), StringGrid1->size());
    clientArea->ensureVisible(grid.center().x(), grid.center().y(), grid.width() / 2 + kMargin,
                              grid.height() / 2 + kMargin);
}

void TForm2::setReadings(const Readings& readings, std::string decimalSeparator,
                         std::string studentName) {
    readings_ = readings;
    studentName_ = std::move(studentName);
    showReport_->setEnabled(true);
    decimalSeparator_ = std::move(decimalSeparator);
    // Once a cell holds a reading, it tells how to open it.
    const QString help = FromUtf8(kReadingCellHelpText);
    for (int row = 0; row < StringGrid1->rowCount(); ++row) {
        for (int col = 0; col < StringGrid1->columnCount(); ++col) {
            if (ReadingCellAt(col, row)) {
                StringGrid1->setCellHelp(col, row, help);
            }
        }
    }
    updateShowOnInstrument();
}

void TForm2::updateShowOnInstrument() {
    showOnInstrument_->setEnabled(
        readings_ && ReadingCellAt(StringGrid1->currentColumn(), StringGrid1->currentRow()));
}

void TForm2::showReadingOnInstrument(int col, int row) {
    const std::optional<ReadingCell> cell = ReadingCellAt(col, row);
    if (!cell || !readings_) {
        return;
    }
    if (readingWindow_ == nullptr) {
        readingWindow_ = new ReadingWindow(this);
    }
    readingWindow_->showReading(*readings_, decimalSeparator_, *cell);
    readingWindow_->show();
    readingWindow_->raise();
    readingWindow_->activateWindow();
}

void TForm2::showReport() {
    if (!readings_) {
        return;
    }
    if (reportWindow_ == nullptr) {
        reportWindow_ = new ReportWindow(this);
        reportWindow_->showReport(*readings_, decimalSeparator_, studentName_);
    }
    reportWindow_->show();
    reportWindow_->raise();
    reportWindow_->activateWindow();
}

void TForm2::updateHeadingColour() {
    const QColor text = ReadableTextColour(palette().color(QPalette::Text),
                                           Label1->palette().color(QPalette::Window));
    QPalette heading = Label1->palette();
    heading.setColor(QPalette::Text, text);
    Label1->setPalette(heading);
}

void TForm2::closeEvent(QCloseEvent* event) {
    RunHandler([this] { FormClose(); });
    event->accept();
}

void TForm2::FormCreate() {
    ReadingsTable headers;
    WriteHeaderColumn(headers);
    for (int row = 1; row < kReadingsRows; ++row) {
        StringGrid1->setCell(0, row, FromUtf8(headers[0][row]));
    }
    StringGrid1->setColWidth(0, 190);
    for (int col = 1; col < kReadingsColumns; ++col) {
        StringGrid1->setColWidth(col, 55);
    }
}

void TForm2::FormClose() {
    if (Form1) {
        Form1->close();
    }
}
