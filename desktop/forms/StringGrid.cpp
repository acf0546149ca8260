/*
 * Makes a QTableWidget behave as a read-only string grid whose first row and column are fixed. The
 * fixed cells are ordinary items, so they are kept from being current or selected in several
 * places that must agree: item flags, the cursor's movement, the mouse handlers, selectAll() and
 * the choice of the starting cell. Public sizes are those of the cell alone, and the grid line is
 * added or taken off where they meet the hidden headers. Painting is left to the delegate.
 */
#include "StringGrid.h"

#include "HandlerGuard.h"
#include "StringGridDelegate.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMouseEvent>
#include <algorithm>

namespace {

// The classic grid's defaults, until the form sets its own.
constexpr int kClassicColWidth = 64;
constexpr int kClassicRowHeight = 24;

// Works on its own copy, so the grid's text keeps its padding. Only spaces count, not tabs: "  12"
// becomes "12", and a text of spaces alone becomes empty.
QString WithoutLeadingSpaces(QString text) {
    qsizetype spaces = 0;
    while (spaces < text.size() && text.at(spaces) == u' ') {
        ++spaces;
    }
    return text.remove(0, spaces);
}

} // namespace

StringGrid::StringGrid(QWidget* parent)
    : QTableWidget(parent) {
    // The fixed row and column are cells of their own, drawn by the delegate
    // like every other cell, grid lines included.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Hidden headers still hold the sizes of columns and rows. The style's own minimum would widen
    // narrow columns; with this one a cell may shrink to width 0, leaving only its line.
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setMinimumSectionSize(kGridLineWidth);
    }
    setShowGrid(false);
    setDefaultColWidth(kClassicColWidth);
    setDefaultRowHeight(kClassicRowHeight);
    // A view does not own its delegate, so the grid is passed as its parent and deletes it.
    setItemDelegate(new StringGridDelegate(this));
    setEditTriggers(NoEditTriggers);
    // Keeps the selection a single rectangle, which selectionText() relies on.
    setSelectionMode(ContiguousSelection);
    setSelectionBehavior(SelectItems);
    // Tab leaves the grid for the next widget instead of walking through the cells.
    setTabKeyNavigation(false);
    setWordWrap(false);

    auto* copy = new QAction(tr("Копировать"), this);
    copy->setShortcut(QKeySequence::Copy);
    // Limits the shortcut to the grid with the focus, so several grids in one window do not
    // compete for it.
    copy->setShortcutContext(Qt::WidgetShortcut);
    addAction(copy);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(copy, &QAction::triggered, this, [this] { RunHandler([this] { copySelection(); }); });

    // Rows and columns may be set in either order, so both signals try. With five rows and no
    // columns nothing happens; once columns 0 and 1 exist, cell (1, 1) becomes current.
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this] { startAtFirstMovableCell(); });
    connect(model(), &QAbstractItemModel::columnsInserted, this,
            [this] { startAtFirstMovableCell(); });
}

// Callers give (column, row) while the table takes (row, column). A cell never set has no item and
// reads as empty.
QString StringGrid::cell(int col, int row) const {
    const QTableWidgetItem* cellItem = item(row, col);
    return cellItem ? cellItem->text() : QString();
}

// An existing item only gets new text and so keeps its flags and help. A new one is enabled, and
// selectable only outside the fixed row and column; the table takes ownership of it.
void StringGrid::setCell(int col, int row, const QString& text) {
    if (QTableWidgetItem* cellItem = item(row, col)) {
        cellItem->setText(text);
        return;
    }
    auto* cellItem = new QTableWidgetItem(text);
    Qt::ItemFlags flags = Qt::ItemIsEnabled;
    if (col >= kFixedCols && row >= kFixedRows) {
        flags |= Qt::ItemIsSelectable;
    }
    cellItem->setFlags(flags);
    setItem(row, col, cellItem);
}

// Help is stored on the item, so an empty one is created where none exists. The cell must lie
// within the table, since no item can be placed outside it.
void StringGrid::setCellHelp(int col, int row, const QString& help) {
    if (item(row, col) == nullptr) {
        setCell(col, row, QString());
    }
    QTableWidgetItem* cellItem = item(row, col);
    cellItem->setToolTip(help);
    cellItem->setData(Qt::AccessibleDescriptionRole, help);
}

// A cell 64 wide gets a section of 65; defaultColWidth() takes the same pixel off again.
void StringGrid::setColWidth(int col, int width) {
    setColumnWidth(col, width + kGridLineWidth);
}

int StringGrid::defaultColWidth() const {
    return horizontalHeader()->defaultSectionSize() - kGridLineWidth;
}

void StringGrid::setDefaultColWidth(int width) {
    horizontalHeader()->setDefaultSectionSize(width + kGridLineWidth);
}

int StringGrid::defaultRowHeight() const {
    return verticalHeader()->defaultSectionSize() - kGridLineWidth;
}

void StringGrid::setDefaultRowHeight(int height) {
    verticalHeader()->setDefaultSectionSize(height + kGridLineWidth);
}

bool StringGrid::isFixed(const QModelIndex& index) const {
    return index.column() < kFixedCols || index.row() < kFixedRows;
}

QString StringGrid::selectionText() const {
    QModelIndexList cells = selectedIndexes();
    // The starting cell is current but not selected, and copying it should still work.
    if (cells.isEmpty() && currentIndex().isValid()) {
        cells.append(currentIndex());
    }
    if (cells.isEmpty()) {
        return {};
    }
    // The selection is one rectangle: its corners are the extremes.
    int left = cells.front().column();
    int right = left;
    int top = cells.front().row();
    int bottom = top;
    // The order of the selected indexes is not defined, so all of them are compared.
    for (const QModelIndex& index : cells) {
        left = std::min(left, index.column());
        right = std::max(right, index.column());
        top = std::min(top, index.row());
        bottom = std::max(bottom, index.row());
    }
    QStringList rows;
    for (int row = top; row <= bottom; ++row) {
        QStringList texts;
        for (int col = left; col <= right; ++col) {
            // Read by position and not from the index list, so a cell without an item still gives
            // an empty text and every row has the same number of tabs.
            texts.append(WithoutLeadingSpaces(cell(col, row)));
        }
        rows.append(texts.join(u'\t'));
    }
    return rows.join(u'\n');
}

void StringGrid::selectAll() {
    if (rowCount() <= kFixedRows || columnCount() <= kFixedCols) {
        return;
    }
    // With 5 rows and 4 columns this spans row 1, column 1 to row 4, column 3. The check above
    // ensures that at least one movable cell exists.
    const QItemSelection movable(model()->index(kFixedRows, kFixedCols),
                                 model()->index(rowCount() - 1, columnCount() - 1));
    selectionModel()->select(movable, QItemSelectionModel::ClearAndSelect);
}

void StringGrid::keyboardSearch(const QString& /*search*/) {
    // An item view jumps to the next cell whose text starts with what is
    // typed, a fixed cell included; a grid's current cell follows only the
    // navigation keys and the mouse.
}

// The table picks the target, and one in the fixed row or column is pulled back to the nearest
// movable cell: Home in row 3 aims at (3, 0) and lands on (3, 1), in row and column order.
QModelIndex StringGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    const QModelIndex target = QTableWidget::moveCursor(cursorAction, modifiers);
    if (!target.isValid() || !isFixed(target)) {
        return target;
    }
    return model()->index(std::max(target.row(), kFixedRows),
                          std::max(target.column(), kFixedCols));
}

void StringGrid::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    // Fixed cells are enabled, so the table's own handler would make the pressed one current. The
    // flag lasts until the release, to cover the drag as well.
    pressOnFixedCell_ = index.isValid() && isFixed(index);
    if (pressOnFixedCell_) {
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

void StringGrid::mouseMoveEvent(QMouseEvent* event) {
    if (pressOnFixedCell_) {
        event->accept();
        return;
    }
    // A drag that leaves the movable cells keeps selecting up to their edge.
    const QPoint origin = movableAreaOrigin();
    const QPointF position = event->position();
    if (position.x() >= origin.x() && position.y() >= origin.y()) {
        QTableWidget::mouseMoveEvent(event);
        return;
    }
    // With the default sizes and no scrolling the movable area starts at (65, 25), so a pointer at
    // (10, 40) is reported as (65, 40). Everything else is copied from the real event.
    QMouseEvent inside(event->type(),
                       QPointF(std::max<qreal>(position.x(), origin.x()),
                               std::max<qreal>(position.y(), origin.y())),
                       event->globalPosition(), event->button(), event->buttons(),
                       event->modifiers(), event->pointingDevice());
    QTableWidget::mouseMoveEvent(&inside);
    // The table accepted or ignored the copy, so its answer is carried back to the event Qt looks
    // at.
    event->setAccepted(inside.isAccepted());
}

void StringGrid::mouseReleaseEvent(QMouseEvent* event) {
    // The table never saw the press, so it is not shown the release either.
    if (pressOnFixedCell_) {
        pressOnFixedCell_ = false;
        event->accept();
        return;
    }
    QTableWidget::mouseReleaseEvent(event);
}

QPoint StringGrid::movableAreaOrigin() const {
    // These positions follow the scrolling: once scrolled, the origin may be negative.
    return {columnViewportPosition(kFixedCols), rowViewportPosition(kFixedRows)};
}

void StringGrid::startAtFirstMovableCell() {
    // A valid current cell is left alone, so rows or columns added later do not move it.
    if (currentIndex().isValid() || rowCount() <= kFixedRows || columnCount() <= kFixedCols) {
        return;
    }
    // NoUpdate makes the cell current without selecting it.
    selectionModel()->setCurrentIndex(model()->index(kFixedRows, kFixedCols),
                                      QItemSelectionModel::NoUpdate);
}

void StringGrid::copySelection() const {
    QApplication::clipboard()->setText(selectionText());
}
