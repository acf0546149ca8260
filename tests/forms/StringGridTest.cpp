/*
 * Drives the lab window's grid with mouse, key, clipboard, context menu and accessibility input,
 * then compares its cells, selection and rendered pixels with fixed expectations. Tests built on
 * LabGrid need a shown window with the grid focused, because PressKey is given no target widget;
 * those on GridPixels read colours from a rendered image and need no focus unless they ask for it.
 * Row 0 and column 0 are fixed, so movement and selection are expected within columns 1 to 5 and
 * rows 1 to 3. The helpers, cell() and setCell() take the column first, while Qt's own index and
 * selection calls take the row first.
 */
#include "FormsFixture.h"
#include "Unit2.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// The point is in viewport coordinates, so mouse events built from it must go to the viewport and
// not to the grid itself.
QPoint CellCentre(StringGrid* grid, int col, int row) {
    return grid->visualRect(grid->model()->index(row, col)).center();
}

void Click(StringGrid* grid, int col, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, CellCentre(grid, col, row));
}

// Both cells are (column, row) pairs held in a QPoint, not pixels. The move between press and
// release is what extends the selection; without it the grid would see a press in one cell and a
// release in another.
void Drag(StringGrid* grid, QPoint fromCell, QPoint toCell) {
    QWidget* viewport = grid->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, CellCentre(grid, fromCell.x(), fromCell.y()));
    QTest::mouseMove(viewport, CellCentre(grid, toCell.x(), toCell.y()));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, CellCentre(grid, toCell.x(), toCell.y()));
}

// (column, row) of the current cell.
QPoint CurrentCell(StringGrid* grid) {
    return {grid->currentColumn(), grid->currentRow()};
}

// The selected cells as a rectangle of columns and rows; null when none.
QRect SelectedCells(StringGrid* grid) {
    // Starts as a null rectangle, which a union ignores, so the first index sets the position and
    // an empty selection returns null.
    QRect cells;
    for (const QModelIndex& index : grid->selectionModel()->selectedIndexes()) {
        // Each index counts as a 1 by 1 rectangle, and the union grows to the bounds of them all:
        // cells (2,1) and (4,3) give x 2, y 1, width 3, height 3.
        cells |= QRect(index.column(), index.row(), 1, 1);
    }
    return cells;
}

// The lab window open, its grid focused, as after the name window's button.
class LabGrid : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        grid_ = Form2->StringGrid1;
        ASSERT_TRUE(ShowActive(Form2));
        // Stops the test here if the grid lacks the focus, since later key presses would land on
        // another widget and the limits would seem to hold.
        ASSERT_TRUE(grid_->hasFocus());
        // The offscreen screen is smaller than the lab window's controls.
        Form2->clientArea->ensureWidgetVisible(grid_);
    }

    StringGrid* grid_ = nullptr;
};

// One input sequence and the state it must leave. Every case starts from a new SetUp, with cell
// (1,1) current and nothing selected.
struct SelectionCase {
    const char* name;
    std::function<void(StringGrid*)> act;
    QPoint current;
    // Width and height are counts of cells. An empty {} is a null QRect, the same value
    // SelectedCells gives when nothing is selected.
    QRect selected; // columns and rows
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of its
// type; a failure then shows the case's name instead of raw bytes.
void PrintTo(const SelectionCase& c, std::ostream* os) {
    *os << c.name;
}

// LabGrid is a plain fixture, so the parameter comes in through WithParamInterface; TestWithParam
// would bring a second testing::Test base.
class SelectionLimits : public LabGrid, public testing::WithParamInterface<SelectionCase> {};

} // namespace

// Current cell and selection are checked separately because they can differ: a click on a header
// must leave (1,1) current and still select nothing.
TEST_P(SelectionLimits, KeepToColumnsOneToFiveAndRowsOneToThree) {
    GetParam().act(grid_);
    EXPECT_EQ(CurrentCell(grid_), GetParam().current);
    EXPECT_EQ(SelectedCells(grid_), GetParam().selected);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores. An expected {1, 1} with {} means the input changed nothing.
INSTANTIATE_TEST_SUITE_P(
    Grid, SelectionLimits,
    testing::Values(
        SelectionCase{"ClickOnTheHeaderColumn", [](StringGrid* g) { Click(g, 0, 2); }, {1, 1}, {}},
        SelectionCase{"ClickOnTheCorner", [](StringGrid* g) { Click(g, 0, 0); }, {1, 1}, {}},
        SelectionCase{"ClickOnTheHeaderRow", [](StringGrid* g) { Click(g, 3, 0); }, {1, 1}, {}},
        SelectionCase{"ClickOnACell", [](StringGrid* g) { Click(g, 3, 2); }, {3, 2}, {3, 2, 1, 1}},
        SelectionCase{"ShiftClickMakesARange",
                      [](StringGrid* g) {
                          // This click sets the anchor that the Shift+click extends from: columns
                          // 2 to 4 and rows 1 to 3 make a 3 by 3 range, with the clicked end
                          // current.
                          Click(g, 2, 1);
                          Click(g, 4, 3, Qt::ShiftModifier);
                      },
                      {4, 3},
                      {2, 1, 3, 3}},
        SelectionCase{
            "LeftAtTheFirstColumn", [](StringGrid*) { PressKey(Qt::Key_Left); }, {1, 1}, {}},
        SelectionCase{"UpAtTheFirstRow", [](StringGrid*) { PressKey(Qt::Key_Up); }, {1, 1}, {}},
        SelectionCase{"HomeStopsAtColumnOne",
                      [](StringGrid*) {
                          // Goes (1,1), (1,2), (2,2), (3,2), so Home has two columns to cross and
                          // must keep row 2.
                          PressKey(Qt::Key_Down);
                          PressKey(Qt::Key_Right);
                          PressKey(Qt::Key_Right);
                          PressKey(Qt::Key_Home);
                      },
                      {1, 2},
                      {1, 2, 1, 1}},
        SelectionCase{"CtrlHomeStopsAtTheFirstMovableCell",
                      [](StringGrid*) {
                          // Moves to (2,2) first, so that Ctrl+Home has to change both the column
                          // and the row.
                          PressKey(Qt::Key_Down);
                          PressKey(Qt::Key_Right);
                          PressKey(Qt::Key_Home, Qt::ControlModifier);
                      },
                      {1, 1},
                      {1, 1, 1, 1}},
        SelectionCase{"CtrlEndGoesToTheLastCell",
                      [](StringGrid*) { PressKey(Qt::Key_End, Qt::ControlModifier); },
                      {5, 3},
                      {5, 3, 1, 1}},
        SelectionCase{"ShiftArrowsMakeARange",
                      [](StringGrid*) {
                          // Without a click before it, the range is anchored at the starting cell
                          // (1,1) and grows to (2,2).
                          PressKey(Qt::Key_Right, Qt::ShiftModifier);
                          PressKey(Qt::Key_Down, Qt::ShiftModifier);
                      },
                      {2, 2},
                      {1, 1, 2, 2}},
        SelectionCase{"ShiftLeftAtTheFirstColumn",
                      [](StringGrid*) {
                          // The plain Right puts the anchor at (2,1). The first Shift+Left reaches
                          // column 1 and the second has nowhere to go, so the range stays two
                          // columns wide instead of taking in column 0.
                          PressKey(Qt::Key_Right);
                          PressKey(Qt::Key_Left, Qt::ShiftModifier);
                          PressKey(Qt::Key_Left, Qt::ShiftModifier);
                      },
                      {1, 1},
                      {1, 1, 2, 1}},
        SelectionCase{"DragIntoTheHeadersStopsAtTheirEdge",
                      [](StringGrid* g) { Drag(g, {3, 2}, {0, 0}); },
                      {1, 1},
                      {1, 1, 3, 2}},
        SelectionCase{"DragFromAHeaderSelectsNothing",
                      [](StringGrid* g) { Drag(g, {0, 3}, {4, 3}); },
                      {1, 1},
                      {}},
        SelectionCase{"SelectAllTakesTheMovableCells",
                      [](StringGrid*) { PressKey(Qt::Key_A, Qt::ControlModifier); },
                      {1, 1},
                      {1, 1, 5, 3}}),
    [](const testing::TestParamInfo<SelectionCase>& test) { return std::string(test.param.name); });

namespace {

// The readings of "Петров Николай" in the grid.
void FillExample(StringGrid* grid) {
    // Row 0 holds the numbers above the readings. Column 0 is left as the form set it, hence the
    // col - 1 when a text is looked up. The leading spaces matter to the copy tests, which expect
    // them gone.
    const QStringList rows[] = {
        {"     1", "     2", "     3", "     4", "     5"},
        {"   31,4", "   31,1", "   31,7", "   31,7", "   31,4"},
        {"   31,02", "   31,01", "   31", "   31,07", "   31,04"},
        {"   8,9", "   8,9", "   8,9", "   8,9", "   8,9"},
    };
    for (int row = 0; row < 4; ++row) {
        for (int col = 1; col <= 5; ++col) {
            grid->setCell(col, row, rows[row][col - 1]);
        }
    }
}

} // namespace

// Columns are joined by tabs and rows by line feeds, with no line feed at the end. The range from
// (2,1) to (3,2) gives two rows of two, each text without its leading spaces.
TEST_F(LabGrid, CopyPutsTheSelectedRangeOnTheClipboard) {
    FillExample(grid_);
    // Emptied first so that a text left by an earlier copy can't satisfy the check.
    QApplication::clipboard()->clear();
    Click(grid_, 2, 1);
    Click(grid_, 3, 2, Qt::ShiftModifier);
    PressKey(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "31,1\t31,7\n31,01\t31");
}

TEST_F(LabGrid, CopyWithoutASelectionTakesTheCurrentCell) {
    FillExample(grid_);
    QApplication::clipboard()->clear();
    // The fallback to the current cell is tested only if nothing is selected; the current cell is
    // then (1,1), whose text is "   31,4".
    ASSERT_TRUE(grid_->selectionModel()->selectedIndexes().isEmpty());
    PressKey(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "31,4");
}

// Triggers the action itself without opening a menu. Ctrl+End goes to (5,3) and Shift+Up extends
// to (5,2); the copy still runs from top to bottom, 31,04 before 8,9, though the selection was
// made upwards.
TEST_F(LabGrid, MenuCopyTakesTheSelectedRange) {
    FillExample(grid_);
    QApplication::clipboard()->clear();
    const QList<QAction*> actions = grid_->actions();
    // Checked before front() is used, which needs a list that isn't empty.
    ASSERT_EQ(actions.size(), 3);
    ASSERT_EQ(actions.front()->text(), "Копировать");
    PressKey(Qt::Key_End, Qt::ControlModifier);
    PressKey(Qt::Key_Up, Qt::ShiftModifier);
    actions.front()->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "31,04\n8,9");
}

TEST_F(LabGrid, RightClickOpensAMenuWithCopy) {
    // Captured by reference in the timer's lambda. It outlives the call because the lambda runs
    // while sendEvent below is still waiting for the menu.
    QStringList offered;
    // The menu runs its own event loop: look at it from inside that loop.
    QTimer::singleShot(0, grid_, [&offered] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* action : menu->actions()) {
                offered.append(action->text());
            }
            // Ends the menu's loop, which lets sendEvent return and the test go on.
            menu->close();
        }
    });
    const QPoint at = CellCentre(grid_, 2, 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, grid_->viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid_->viewport(), &event);
    EXPECT_EQ(offered, (QStringList{"Копировать", "Показать на приборе", "Обработка результатов"}));
}

TEST_F(LabGrid, EveryCellTextIsItsAccessibleName) {
    FillExample(grid_);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid_);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->text(QAccessible::Name), "Результаты измерений");
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    // The fixed row and column are cells like the others, not headers.
    ASSERT_EQ(cells->rowCount(), 4);
    ASSERT_EQ(cells->columnCount(), 6);
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 6; ++col) {
            // The accessible table takes the row first, the grid's cell() the column first, so the
            // arguments swap between the two calls.
            QAccessibleInterface* cell = cells->cellAt(row, col);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->text(QAccessible::Name), grid_->cell(col, row)) << col << "," << row;
        }
    }
}

namespace {

// The name labels the test, as the character itself may be a space or a Cyrillic letter, unfit for
// a test name.
struct TypedKey {
    const char* name;
    QChar character;
};

void PrintTo(const TypedKey& c, std::ostream* os) {
    *os << c.name;
}

class PrintableKeys : public LabGrid, public testing::WithParamInterface<TypedKey> {};

} // namespace

// An item view's type-to-search jumps to the next cell of the column whose
// text starts with the key, the fixed row included (the readings and the
// numbers above them all start with spaces). Here every cell starts with the
// key, so each press would find one; the current cell stays where it is.
TEST_P(PrintableKeys, DoNotMoveTheCurrentCell) {
    FillExample(grid_);
    const QChar typed = GetParam().character;
    // Covers row 0 and column 0 as well, so that a search reaching the fixed cells would also find
    // a match.
    for (int row = 0; row < grid_->rowCount(); ++row) {
        for (int col = 0; col < grid_->columnCount(); ++col) {
            grid_->setCell(col, row, typed + grid_->cell(col, row));
        }
    }
    // Moves off the starting cell, so a jump to the top of the column or back to (1,1) would show
    // as a change.
    PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Right);
    ASSERT_EQ(CurrentCell(grid_), QPoint(2, 2));

    // A key repeated searches again from the next row, round to the top.
    for (int press = 0; press < 4; ++press) {
        // Four presses, one for each row, would take a search through the whole column and back to
        // where it began.
        TypeText(grid_, QString(typed));
        EXPECT_EQ(CurrentCell(grid_), QPoint(2, 2)) << "after press " << press + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Grid, PrintableKeys,
    testing::Values(TypedKey{"Space", u' '}, TypedKey{"Digit", u'3'}, TypedKey{"LatinLetter", u'h'},
                    TypedKey{"LatinCapital", u'A'}, TypedKey{"CyrillicLetter", u'п'},
                    TypedKey{"CyrillicCapital", u'Д'}),
    [](const testing::TestParamInfo<TypedKey>& test) { return std::string(test.param.name); });

// F2 is a usual key for opening an item view's editor. The 7 is typed into whichever widget has
// the focus by then, so an editor would receive it and Return would commit it; the old text shows
// that none opened.
TEST_F(LabGrid, CellsAreNotEditable) {
    FillExample(grid_);
    PressKey(Qt::Key_F2);
    TypeText(QApplication::focusWidget(), "7");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(grid_->cell(1, 1), "   31,4");
}

TEST_F(FormsTest, GridFillsItsClientAreaWithoutScrollBars) {
    StringGrid* grid = Form2->StringGrid1;
    // The window must be on screen for the scroll bar checks to mean anything, since isVisible()
    // is false for every child of a hidden window.
    Form2->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form2));
    EXPECT_EQ(grid->frameWidth(), 2);
    EXPECT_EQ(grid->viewport()->size(), QSize(471, 145));
    // The last column ends exactly at the viewport's width of 471, while the rows end at 144, one
    // pixel short of its height of 145.
    EXPECT_EQ(grid->columnViewportPosition(5) + grid->columnWidth(5), 471);
    EXPECT_EQ(grid->rowViewportPosition(3) + grid->rowHeight(3), 144);
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(grid->verticalScrollBar()->isVisible());
    EXPECT_TRUE(grid->horizontalHeader()->isHidden());
    EXPECT_TRUE(grid->verticalHeader()->isHidden());
}

namespace {

// Pixels of the rendered grid, at (x, y) inside its client area.
class GridPixels : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        grid_ = Form2->StringGrid1;
    }

    // The rendered image includes the grid's 2-pixel frame, so client (0, 0) is image pixel (2,
    // 2). Each call renders again and so sees the latest palette and selection.
    QColor at(int x, int y) { return Render(grid_).pixelColor(x + 2, y + 2); }
    // At the 8 bits per channel of a rendered pixel.
    QColor palette(QPalette::ColorRole role) const { return grid_->palette().color(role).rgb(); }

    StringGrid* grid_ = nullptr;
};

// Client x of a column's left edge and y of a row's top edge.
constexpr int kColLeft[] = {0, 191, 247, 303, 359, 415};
// Each cell's own last pixel column and row hold its grid line. Column 3 starts at 303, so the
// line before it is at x 302; row 3 starts at 108, so the line above it is at y 107.
constexpr int kRowTop[] = {0, 36, 72, 108};

// The expected colour is a function because the palette exists only once the fixture is set up,
// long after the cases are built.
struct PixelCase {
    const char* name;
    int x;
    int y;
    std::function<QColor(const QPalette&)> colour;
};

void PrintTo(const PixelCase& c, std::ostream* os) {
    *os << c.name;
}

class GridLook : public GridPixels, public testing::WithParamInterface<PixelCase> {};

QColor Fixed(int r, int g, int b) {
    return QColor(r, g, b);
}

} // namespace

TEST_P(GridLook, CellsAndLines) {
    const PixelCase& c = GetParam();
    // Going through rgb() cuts the palette colour to 8 bits per channel; QColor compares with 16,
    // so a finer colour could otherwise differ from the pixel it produced.
    EXPECT_EQ(at(c.x, c.y), QColor(c.colour(grid_->palette()).rgb()));
}

// The pixels sit close to the edges on purpose: at the right of a header cell the shadow is at x
// 189 and the black line at 190, and y 144 is the single row below the last line at 143.
INSTANTIATE_TEST_SUITE_P(
    Grid, GridLook,
    testing::Values(PixelCase{"LineAfterHeaderColumn", 190, kRowTop[2] + 10,
                              [](const QPalette&) { return Fixed(0, 0, 0); }},
                    PixelCase{"LineUnderHeaderRow", kColLeft[3] + 20, 35,
                              [](const QPalette&) { return Fixed(0, 0, 0); }},
                    PixelCase{"LineBetweenHeaderRowCells", kColLeft[2] - 1, 10,
                              [](const QPalette&) { return Fixed(0, 0, 0); }},
                    PixelCase{"LineUnderHeaderColumnCell", 100, kRowTop[2] - 1,
                              [](const QPalette&) { return Fixed(0, 0, 0); }},
                    PixelCase{"LineBetweenCells", kColLeft[3] - 1, kRowTop[2] + 10,
                              [](const QPalette&) { return Fixed(192, 192, 192); }},
                    PixelCase{"LineUnderCells", kColLeft[3] + 20, kRowTop[3] - 1,
                              [](const QPalette&) { return Fixed(192, 192, 192); }},
                    PixelCase{"LineAfterLastColumn", 470, kRowTop[3] + 10,
                              [](const QPalette&) { return Fixed(192, 192, 192); }},
                    PixelCase{"LineUnderLastRow", kColLeft[4] + 20, 143,
                              [](const QPalette&) { return Fixed(192, 192, 192); }},
                    PixelCase{"HeaderCellFace", 150, kRowTop[1] + 30,
                              [](const QPalette& p) { return p.color(QPalette::Button); }},
                    PixelCase{"HeaderCellLightEdge", 0, kRowTop[1] + 20,
                              [](const QPalette& p) { return p.color(QPalette::Light); }},
                    PixelCase{"HeaderCellShadowEdge", 189, kRowTop[1] + 20,
                              [](const QPalette& p) { return p.color(QPalette::Dark); }},
                    PixelCase{"HeaderRowShadowEdge", kColLeft[2] + 20, 34,
                              [](const QPalette& p) { return p.color(QPalette::Dark); }},
                    PixelCase{"CellFace", kColLeft[4] + 40, kRowTop[2] + 30,
                              [](const QPalette& p) { return p.color(QPalette::Base); }},
                    PixelCase{"BelowTheLastRow", 100, 144,
                              [](const QPalette& p) { return p.color(QPalette::Base); }}),
    [](const testing::TestParamInfo<PixelCase>& test) { return std::string(test.param.name); });

// The usual line colour, 192 in each channel, would vanish on a background of the same colour, so
// the lines between cells turn to 128. Those beside the fixed cells stay black.
TEST_F(GridPixels, LinesTurnGreyOnASilverWindowBackground) {
    QPalette silver = grid_->palette();
    silver.setColor(QPalette::Base, QColor(192, 192, 192));
    grid_->setPalette(silver);
    EXPECT_EQ(at(kColLeft[3] - 1, kRowTop[2] + 10), QColor(128, 128, 128));
    EXPECT_EQ(at(190, kRowTop[2] + 10), QColor(0, 0, 0));
}

TEST_F(GridPixels, SelectionIsHighlightedExceptTheCurrentCell) {
    // Comes before the range is selected, because changing the current cell can also change the
    // selection.
    grid_->setCurrentCell(1, 1);
    grid_->setRangeSelected(QTableWidgetSelectionRange(1, 1, 2, 2), true);
    // Three probes: (2,2) is in the range and highlighted, (1,1) is in it but current and keeps
    // the base colour, and (3,1) lies just outside.
    EXPECT_EQ(at(kColLeft[2] + 40, kRowTop[2] + 30), palette(QPalette::Highlight));
    EXPECT_EQ(at(kColLeft[1] + 40, kRowTop[1] + 30), palette(QPalette::Base));
    EXPECT_EQ(at(kColLeft[3] + 40, kRowTop[1] + 30), palette(QPalette::Base));
}

TEST_F(GridPixels, FocusedCurrentCellHasADottedFrame) {
    const int left = kColLeft[1];
    const int top = kRowTop[1];
    // Taken before the window is activated, so the corner pixel where the frame would start still
    // has the plain background.
    EXPECT_EQ(at(left, top), palette(QPalette::Base)) << "no frame without the focus";

    ASSERT_TRUE(ShowActive(Form2));
    ASSERT_TRUE(grid_->hasFocus());
    // Rendered once and read directly, so the 2 pixels for the frame are added by hand below.
    const QImage image = Render(grid_);
    const QColor dot = palette(QPalette::Text);
    const QColor gap = palette(QPalette::Base);
    // Along the top and the left edge, dots and gaps take turns.
    for (int step = 0; step < 10; ++step) {
        const QColor alongTop = image.pixelColor(left + 2 + step, top + 2);
        const QColor nextAlongTop = image.pixelColor(left + 3 + step, top + 2);
        // Comparing neighbours leaves open whether the corner is a dot or a gap; this check keeps
        // out a third colour, which would also pass as different.
        EXPECT_TRUE(alongTop == dot || alongTop == gap) << step;
        EXPECT_NE(alongTop, nextAlongTop) << step;
        const QColor alongLeft = image.pixelColor(left + 2, top + 2 + step);
        const QColor nextAlongLeft = image.pixelColor(left + 2, top + 3 + step);
        EXPECT_TRUE(alongLeft == dot || alongLeft == gap) << step;
        EXPECT_NE(alongLeft, nextAlongLeft) << step;
    }
}

TEST_F(GridPixels, TextStartsTwoPixelsInAndStaysInItsCell) {
    // Forty wide letters are far more than a 56-pixel column can show, so the text has to be cut
    // at the cell's edge.
    grid_->setCell(2, 2, QString(40, u'Ж'));
    const QImage image = Render(grid_);
    const QColor base = palette(QPalette::Base);
    // In image coordinates, and one pixel smaller each way than the 56 by 36 step, to leave out
    // the lines. It spans x 249 to 303.
    const QRect cell(kColLeft[2] + 2, kRowTop[2] + 2, 55, 35);
    QRect inked;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            // Anything other than background counts as ink, so softened glyph edges are included
            // in the bounds.
            if (image.pixelColor(x, y) != base) {
                inked |= QRect(x, y, 1, 1);
            }
        }
    }
    ASSERT_FALSE(inked.isNull());
    EXPECT_GE(inked.left(), cell.left() + 2);
    // The glyph's ink starts where the font puts it below a line that begins
    // 2 px into the cell, whichever face stands in for the design's.
    const QFontMetrics metrics(grid_->font());
    // The glyph's top is measured from the baseline and is negative above it. With an ascent of 12
    // and a top of -9, the ink would begin 2 + 12 - 9 = 5 pixels below the cell's top.
    const int inkTop = cell.top() + 2 + metrics.ascent() + metrics.boundingRect(u'Ж').top();
    EXPECT_EQ(inked.top(), inkTop);
    EXPECT_EQ(inked.right(), cell.right()) << "the text runs to the cell's edge";
    // The next cell and the line between stay clean.
    EXPECT_EQ(image.pixelColor(cell.right() + 1, cell.top() + 10), QColor(192, 192, 192));
    // Image x 313 is client x 311, inside column 3, which begins at 303; text spilling over from
    // column 2 would colour it.
    EXPECT_EQ(image.pixelColor(cell.right() + 10, cell.top() + 10), base);
}
