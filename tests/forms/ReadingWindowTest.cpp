/*
 * Drives the lab window's grid and the reading window it opens by mouse, keys, menu and direct
 * calls, and checks what a student or a screen reader gets from them. Tests on ReadingWindowTest
 * start with the grid filled from kStudentName, and the readings they expect are that name's.
 * Tests on FormsTest start before there are readings, or fill a Readings value and show a window
 * of their own. Keys go to the focused widget, so a window has to be active before a test presses
 * any. Cells are given here as column, then row, while Qt's own calls take the row first.
 */
#include "CloseCounter.h"
#include "HintMarks.h"
#include "ReadingWindowFixture.h"
#include "TextContrast.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <functional>

namespace {

// Whether the window's drawing shows the hint's marks.
bool HintDrawn(ReadingWindow* window) {
    // Judged by the painted pixels and not by the hint button, so a pressed button with no marks
    // in the drawing does not pass.
    return ShowsHintMarks(window->instrumentView->grab().toImage());
}

// The point is in the viewport's coordinates, so the events that use it must go to
// grid->viewport() and not to the grid.
QPoint CellCentre(StringGrid* grid, int col, int row) {
    return grid->visualRect(grid->model()->index(row, col)).center();
}

// Does not wait for a window, unlike openOnCell, so it also serves the cells that must open
// nothing.
void DoubleClick(StringGrid* grid, int col, int row) {
    DoubleClickAt(grid->viewport(), CellCentre(grid, col, row));
}

// Right-clicks the cell and chooses the item of the menu that comes up, as a
// user does with the keyboard: an item that is not enabled does nothing.
void ChooseFromMenu(StringGrid* grid, int col, int row, const QString& item) {
    const QPoint at = CellCentre(grid, col, row);
    // Whether the item is enabled follows the current cell, so the click comes before the menu
    // event, to make this cell the current one.
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, at);
    // The menu runs its own event loop: act on it from inside that loop.
    QTimer::singleShot(0, grid, [item] {
        // The menu is found as the application's active popup. A failed assertion here leaves only
        // this function, not the test.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions()) {
            if (action->text() == item) {
                menu->setActiveAction(action);
            }
        }
        QTest::keyClick(menu, Qt::Key_Return);
        // Return on a greyed item chooses nothing and leaves the menu open. Its event loop would
        // then go on and the test would hang, so the menu is closed by hand.
        if (menu->isVisible()) {
            menu->close();
        }
    });
    // The event carries the point twice, in the viewport and on the screen. The timer has to be
    // set before the event is sent, because sendEvent comes back only when the menu's loop has
    // ended.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid->viewport(), &event);
}

struct TriggerCase {
    const char* name;
    // Takes the grid as an argument, since the cases are built before SetUp has a grid to give
    // them.
    std::function<void(StringGrid*)> act;
    QString caption; // empty: no reading window opens
};

void PrintTo(const TriggerCase& c, std::ostream* os) {
    *os << c.name;
}

class Triggers : public ReadingWindowTest, public testing::WithParamInterface<TriggerCase> {};

// The tests find the item by this text, in the open menu and among the grid's actions, so it must
// match the action's text exactly.
const QString kShowOnInstrument = QStringLiteral("Показать на приборе");

} // namespace

TEST_P(Triggers, OpenTheReadingsOfRowsOneAndTwoOnly) {
    const TriggerCase& c = GetParam();
    c.act(grid_);
    if (c.caption.isEmpty()) {
        // The lab window makes the reading window when it first opens one, so after an action that
        // opens nothing the pointer is null; a hidden window would do as well.
        EXPECT_TRUE(readingWindow() == nullptr || readingWindow()->isHidden());
        return;
    }
    ASSERT_NE(readingWindow(), nullptr);
    ASSERT_TRUE(IsActive(readingWindow()));
    EXPECT_EQ(readingWindow()->windowTitle(), c.caption);
}

// Each way of opening, by double click, Return, keypad Enter and menu, is tried on a cell that
// opens and, except for the keypad's Enter, on one that does not. Density stands in row 3, the
// measurement numbers in row 0 and the row captions in column 0. MenuCopyOnALength shows that
// another item of the same menu opens nothing, even on a length.
INSTANTIATE_TEST_SUITE_P(
    ReadingWindow, Triggers,
    testing::Values(
        TriggerCase{"DoubleClickOnALength", [](StringGrid* g) { DoubleClick(g, 2, 1); },
                    "Штангенциркуль — длина, измерение 2"},
        TriggerCase{"DoubleClickOnADiameter", [](StringGrid* g) { DoubleClick(g, 5, 2); },
                    "Микрометр — диаметр, измерение 5"},
        TriggerCase{"DoubleClickOnTheDensity", [](StringGrid* g) { DoubleClick(g, 3, 3); }, ""},
        TriggerCase{"DoubleClickOnTheLengthHeader", [](StringGrid* g) { DoubleClick(g, 0, 1); },
                    ""},
        TriggerCase{"DoubleClickOnAMeasurementNumber", [](StringGrid* g) { DoubleClick(g, 3, 0); },
                    ""},
        TriggerCase{"DoubleClickOnTheCorner", [](StringGrid* g) { DoubleClick(g, 0, 0); }, ""},
        TriggerCase{"ReturnOnTheFirstCell", [](StringGrid*) { PressKey(Qt::Key_Return); },
                    "Штангенциркуль — длина, измерение 1"},
        TriggerCase{"KeypadEnterOnALength",
                    [](StringGrid*) {
                        // The grid starts on cell (1, 1), as ReturnOnTheFirstCell shows, so two
                        // steps to the right reach measurement 3.
                        PressKey(Qt::Key_Right);
                        PressKey(Qt::Key_Right);
                        // The keypad's Enter is a key of its own in Qt, not Key_Return, so a grid
                        // that knew only Return would fail here.
                        PressKey(Qt::Key_Enter, Qt::KeypadModifier);
                    },
                    "Штангенциркуль — длина, измерение 3"},
        TriggerCase{"ReturnOnADiameter",
                    [](StringGrid*) {
                        // Down goes from the lengths in row 1 to the diameters in row 2, and End
                        // to the last column, measurement 5.
                        PressKey(Qt::Key_Down);
                        PressKey(Qt::Key_End);
                        PressKey(Qt::Key_Return);
                    },
                    "Микрометр — диаметр, измерение 5"},
        TriggerCase{"ReturnOnTheDensity",
                    [](StringGrid*) {
                        // Two steps down from row 1 reach the density in row 3.
                        PressKey(Qt::Key_Down);
                        PressKey(Qt::Key_Down);
                        PressKey(Qt::Key_Return);
                    },
                    ""},
        TriggerCase{"MenuOnALength",
                    [](StringGrid* g) { ChooseFromMenu(g, 4, 1, kShowOnInstrument); },
                    "Штангенциркуль — длина, измерение 4"},
        TriggerCase{"MenuOnADiameter",
                    [](StringGrid* g) { ChooseFromMenu(g, 1, 2, kShowOnInstrument); },
                    "Микрометр — диаметр, измерение 1"},
        TriggerCase{"MenuOnTheDensity",
                    [](StringGrid* g) { ChooseFromMenu(g, 2, 3, kShowOnInstrument); }, ""},
        TriggerCase{"MenuCopyOnALength",
                    [](StringGrid* g) { ChooseFromMenu(g, 2, 1, "Копировать"); }, ""}),
    [](const testing::TestParamInfo<TriggerCase>& test) { return std::string(test.param.name); });

// Every cell of the grid, as the triggers hand it over.
TEST_F(ReadingWindowTest, OnlyTheLengthsAndDiametersOpen) {
    for (int row = 0; row < grid_->rowCount(); ++row) {
        for (int col = 0; col < grid_->columnCount(); ++col) {
            // One window serves all the cells, so it is hidden before each try. Otherwise the
            // window opened by the last length would still be visible at column 0 of the next row
            // and count as opened by it.
            if (readingWindow() != nullptr) {
                readingWindow()->hide();
            }
            Form2->showReadingOnInstrument(col, row);
            // The column is also the measurement's number, which is why the title below takes col
            // as it is.
            const bool opens = (row == 1 || row == 2) && col >= 1;
            ASSERT_EQ(readingWindow() != nullptr && readingWindow()->isVisible(), opens)
                << col << "," << row;
            if (opens) {
                EXPECT_EQ(readingWindow()->windowTitle(),
                          QStringLiteral("%1, измерение %2")
                              .arg(row == 1 ? "Штангенциркуль — длина" : "Микрометр — диаметр")
                              .arg(col));
            }
        }
    }
}

// The menu shows the item greyed where it would open nothing.
TEST_F(ReadingWindowTest, MenuItemIsEnabledOnTheLengthsAndDiameters) {
    // Stays null if no action has the text, and the assertion after the loop then ends the test
    // before the pointer is used.
    QAction* item = nullptr;
    for (QAction* action : grid_->actions()) {
        if (action->text() == kShowOnInstrument) {
            item = action;
        }
    }
    ASSERT_NE(item, nullptr);
    for (int row = 1; row < grid_->rowCount(); ++row) {
        for (int col = 1; col < grid_->columnCount(); ++col) {
            grid_->setCurrentCell(row, col);
            // No menu is opened here: the action itself has to follow the current cell, and its
            // state is read as soon as the cell has changed.
            EXPECT_EQ(item->isEnabled(), row != 3) << col << "," << row;
        }
    }
}

TEST_F(FormsTest, MenuItemIsGreyedBeforeTheReadings) {
    for (QAction* action : Form2->StringGrid1->actions()) {
        // Written as a rule for every action of the grid: copying works without readings, and
        // whatever else the menu offers must be greyed until they are there.
        EXPECT_EQ(action->isEnabled(), action->text() == "Копировать")
            << action->text().toStdString();
    }
}

namespace {

const QString kCellHelp = QStringLiteral("Двойной щелчок или Enter — показать на приборе");

// The tooltip the grid shows over the cell, as a mouse resting there asks
// for it; empty when it shows none.
QString ToolTipOver(StringGrid* grid, int col, int row) {
    const QPoint at = CellCentre(grid, col, row);
    // The event is made by hand, so the test need not rest the mouse on the cell and wait for the
    // tooltip's delay.
    QHelpEvent help(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid->viewport(), &help);
    // QToolTip::text() belongs to the whole application and can still hold the tip of the cell
    // asked before. The text therefore counts only if the grid accepted this event.
    return help.isAccepted() ? QToolTip::text() : QString();
}

QString AccessibleDescription(StringGrid* grid, int col, int row) {
    QAccessibleTableInterface* table =
        QAccessible::queryAccessibleInterface(grid)->tableInterface();
    QAccessibleInterface* cell = table == nullptr ? nullptr : table->cellAt(row, col);
    // A missing table or cell gives a text of its own. An empty string would pass for a cell that
    // rightly has no description.
    return cell == nullptr ? QStringLiteral("no cell") : cell->text(QAccessible::Description);
}

} // namespace

// The cells that open, and only they, say how: to the mouse and to a screen
// reader alike.
TEST_F(ReadingWindowTest, ReadingCellsTellHowToOpenThem) {
    // Row 0 and column 0 are included, since the headers must not offer to open anything either.
    for (int row = 0; row < grid_->rowCount(); ++row) {
        for (int col = 0; col < grid_->columnCount(); ++col) {
            const QString expected = (row == 1 || row == 2) && col >= 1 ? kCellHelp : QString();
            EXPECT_EQ(ToolTipOver(grid_, col, row), expected) << col << "," << row;
            EXPECT_EQ(AccessibleDescription(grid_, col, row), expected) << col << "," << row;
        }
    }
    // The tip is the application's and not the grid's, so it is taken down here and not left for
    // the next test.
    QToolTip::hideText();
}

// No name has been entered here, so even the cells of rows 1 and 2 must stay silent: the help
// depends on the readings and not on the cell's place alone.
TEST_F(FormsTest, NoCellTellsOfOpeningBeforeTheReadings) {
    StringGrid* grid = Form2->StringGrid1;
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int col = 0; col < grid->columnCount(); ++col) {
            EXPECT_EQ(ToolTipOver(grid, col, row), QString()) << col << "," << row;
        }
    }
}

TEST_F(ReadingWindowTest, OneWindowServesEveryCell) {
    ASSERT_TRUE(openOnCell(2, 1));
    ReadingWindow* first = readingWindow();
    // The reading window took the focus when it opened, so the lab window is made active again
    // before its grid is double-clicked.
    ASSERT_TRUE(ShowActive(Form2));
    ASSERT_TRUE(openOnCell(3, 2));
    // The same pointer shows that the second cell reused the window; the title then shows that it
    // moved on to the new reading.
    EXPECT_EQ(readingWindow(), first);
    EXPECT_EQ(readingWindow()->windowTitle(), "Микрометр — диаметр, измерение 3");
}

TEST_F(FormsTest, BeforeTheReadingsNoCellOpens) {
    Form2->showReadingOnInstrument(1, 1);
    // Searches all the children and not only the direct ones, as readingWindow() does, so a window
    // made anywhere below the lab window would be found.
    EXPECT_EQ(Form2->findChild<ReadingWindow*>(), nullptr);
}

namespace {

struct MoveCase {
    const char* name;
    QPoint cell; // where the window opens
    // The cases that only press keys leave the window unused, since the keys go to whatever has
    // the focus.
    std::function<void(ReadingWindow*)> act;
    // Where the window must stand afterwards, from 1 to 5. It is also the grid column whose text
    // the value must match.
    int measurement;
};

void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

class Moves : public ReadingWindowTest, public testing::WithParamInterface<MoveCase> {};

void Press(Qt::Key key, int times) {
    for (int press = 0; press < times; ++press) {
        PressKey(key);
    }
}

} // namespace

// Checks the title, the value and both step buttons after each case, so that a move cannot change
// one of them and leave another behind.
TEST_P(Moves, StayInTheRowFromOneToFive) {
    const MoveCase& c = GetParam();
    ASSERT_TRUE(openOnCell(c.cell.x(), c.cell.y()));
    c.act(readingWindow());
    const int row = c.cell.y();
    EXPECT_EQ(readingWindow()->windowTitle(),
              QStringLiteral("%1, измерение %2")
                  .arg(row == 1 ? "Штангенциркуль — длина" : "Микрометр — диаметр")
                  .arg(c.measurement));
    // The expected value is read from the grid, so the two windows must write a reading alike. The
    // text is compared even where the label is hidden, as in ArrowsInTheAnswerBox, where the check
    // hides the value.
    EXPECT_EQ(readingWindow()->valueLabel->text(),
              QStringLiteral("Отсчёт: %1 мм").arg(cellText(c.measurement, row)));
    // The buttons stop where the keys do: at 1 there is no previous measurement and at 5 no next
    // one.
    EXPECT_EQ(readingWindow()->previousButton->isEnabled(), c.measurement > 1);
    EXPECT_EQ(readingWindow()->nextButton->isEnabled(), c.measurement < 5);
}

// The cases that stop press more often than there is room to move. From 2, six presses of Right
// reach 5 after three, and the other three must do nothing; three of Left reach 1 after the first.
INSTANTIATE_TEST_SUITE_P(
    ReadingWindow, Moves,
    testing::Values(
        MoveCase{"RightKey", {1, 1}, [](ReadingWindow*) { Press(Qt::Key_Right, 1); }, 2},
        MoveCase{"LeftKey", {3, 2}, [](ReadingWindow*) { Press(Qt::Key_Left, 1); }, 2},
        MoveCase{"RightKeyStopsAtFive", {2, 1}, [](ReadingWindow*) { Press(Qt::Key_Right, 6); }, 5},
        MoveCase{"LeftKeyStopsAtOne", {2, 2}, [](ReadingWindow*) { Press(Qt::Key_Left, 3); }, 1},
        MoveCase{"NextButton",
                 {4, 2},
                 [](ReadingWindow* w) { QTest::mouseClick(w->nextButton, Qt::LeftButton); },
                 5},
        MoveCase{"PreviousButton",
                 {2, 1},
                 [](ReadingWindow* w) { QTest::mouseClick(w->previousButton, Qt::LeftButton); },
                 1},
        MoveCase{"SpaceOnTheFocusedNextButton",
                 {1, 2},
                 [](ReadingWindow* w) {
                     // Space presses the button that has the focus, so the focus is set first.
                     w->nextButton->setFocus();
                     Press(Qt::Key_Space, 1);
                 },
                 2},
        MoveCase{"ReturnOnTheFocusedNextButton",
                 {1, 2},
                 [](ReadingWindow* w) {
                     w->nextButton->setFocus();
                     Press(Qt::Key_Return, 1);
                 },
                 2},
        MoveCase{"ArrowsFromTheHintButton",
                 {3, 1},
                 [](ReadingWindow* w) {
                     // On a focused button Qt by itself uses the arrows to move the focus to a
                     // neighbouring button. Here they must still step to the next measurement,
                     // from 3 to 4.
                     w->hintButton->setFocus();
                     Press(Qt::Key_Right, 1);
                 },
                 4},
        // In the answer box the arrows move the text cursor.
        MoveCase{"ArrowsInTheAnswerBox",
                 {3, 1},
                 [](ReadingWindow* w) {
                     QTest::mouseClick(w->selfCheckButton, Qt::LeftButton);
                     TypeText(w->answerEdit, "31,7");
                     // If these keys stepped the measurement, the window would go from 3 to 1 and
                     // back to 2. It must stay at 3.
                     Press(Qt::Key_Left, 2);
                     Press(Qt::Key_Right, 1);
                 },
                 3}),
    [](const testing::TestParamInfo<MoveCase>& test) { return std::string(test.param.name); });

TEST_F(ReadingWindowTest, HintHighlightsAndWritesTheSum) {
    ASSERT_TRUE(openOnCell(1, 1));
    ReadingWindow* window = readingWindow();
    EXPECT_FALSE(HintDrawn(window));
    EXPECT_TRUE(window->hintLabel->isHidden());

    // Space presses the focused button, so the hint is switched on here by the keyboard alone.
    window->hintButton->setFocus();
    PressKey(Qt::Key_Space);
    EXPECT_TRUE(HintDrawn(window));
    EXPECT_TRUE(window->hintLabel->isVisible());
    EXPECT_EQ(window->hintLabel->text(),
              "Основная шкала: последний штрих перед нулём нониуса или против него — 31 мм.\n"
              "Нониус: со штрихом основной шкалы совпадает его штрих 4 — это 0,4 мм.\n"
              "h = 31 + 0,4 = 31,4 мм");

    // The hint stays on from one measurement to the next.
    PressKey(Qt::Key_Right);
    // The arrow moved on to the second length, 31,1, and the sum must be written anew for it, not
    // kept from 31,4.
    EXPECT_TRUE(window->hintLabel->text().endsWith("\nh = 31 + 0,1 = 31,1 мм"));
    EXPECT_TRUE(HintDrawn(window));

    // Stepping by the arrow left the focus on the hint button, so this Space presses the same
    // button again and switches the hint off.
    PressKey(Qt::Key_Space);
    EXPECT_FALSE(HintDrawn(window));
    EXPECT_TRUE(window->hintLabel->isHidden());
}

// The fourth diameter is 31,07: the sleeve gives 31 and the thimble's division 7 gives 7 × 0,01 =
// 0,07. The half-millimetre line is still covered, so it adds nothing to the sum.
TEST_F(ReadingWindowTest, MicrometerHintAddsTheSleeveAndTheThimble) {
    ASSERT_TRUE(openOnCell(4, 2));
    QTest::mouseClick(readingWindow()->hintButton, Qt::LeftButton);
    EXPECT_EQ(readingWindow()->hintLabel->text(),
              "Стебель: последний открытый миллиметровый штрих — 31 мм; полумиллиметровый "
              "штрих после него закрыт барабаном.\n"
              "Барабан: на продольной линии стебля деление 7 — это 0,07 мм.\n"
              "d = 31 + 0,07 = 31,07 мм");
    PressKey(Qt::Key_Left);
    // The third diameter is a whole 31. The hint still writes both hundredths, 0,00 and 31,00,
    // because the instrument reads to 0,01 mm.
    EXPECT_TRUE(readingWindow()->hintLabel->text().endsWith("\nd = 31 + 0,00 = 31,00 мм"));
}

namespace {

struct CheckCase {
    const char* name;
    QPoint cell;
    QString typed;
    bool byEnter; // or by the button
    // The whole text, mark included; the mark at its start also tells the test which colour to
    // expect.
    QString verdict;
};

void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

class SelfCheck : public ReadingWindowTest, public testing::WithParamInterface<CheckCase> {};

} // namespace

// Goes through a whole check by the keyboard, with the button as the other way to hand in the
// answer. The value and the hint are looked at before the answer and again after the verdict,
// since a wrong answer must not bring them up either.
TEST_P(SelfCheck, JudgesTheAnswerAndNeverShowsTheAnswerUnasked) {
    const CheckCase& c = GetParam();
    ASSERT_TRUE(openOnCell(c.cell.x(), c.cell.y()));
    ReadingWindow* window = readingWindow();
    window->selfCheckButton->setFocus();
    PressKey(Qt::Key_Space);
    ASSERT_TRUE(window->session().isChecking());

    // The value and the hint are hidden; the answer box has the focus.
    EXPECT_TRUE(window->valueLabel->isHidden());
    EXPECT_TRUE(window->hintLabel->isHidden());
    EXPECT_FALSE(HintDrawn(window));
    // The focus has to move to the box by itself, so the student can type at once; TypeText below
    // does not depend on it.
    EXPECT_EQ(QApplication::focusWidget(), window->answerEdit);

    TypeText(window->answerEdit, c.typed);
    if (c.byEnter) {
        PressKey(Qt::Key_Return);
    } else {
        QTest::mouseClick(window->checkButton, Qt::LeftButton);
    }
    EXPECT_EQ(window->verdictLabel->text(), c.verdict);
    // Right in green, anything else in red, on the window's background.
    const bool right = c.verdict.startsWith("✓");
    // The expected colour is worked out for the background the window really has, so no colour is
    // fixed in the test.
    const QColor background = window->verdictLabel->palette().color(QPalette::Window);
    EXPECT_EQ(window->verdictLabel->palette().color(QPalette::WindowText),
              VerdictColour(right, background));
    // Matching VerdictColour shows only that the window uses it. This checks that the colour
    // stands out from the background as well.
    EXPECT_GE(
        ContrastRatio(window->verdictLabel->palette().color(QPalette::WindowText), background),
        4.5);
    EXPECT_TRUE(window->hintLabel->isHidden());
    EXPECT_FALSE(HintDrawn(window));
    EXPECT_TRUE(window->valueLabel->isHidden());
    EXPECT_TRUE(window->isVisible()) << "Enter must not close the window";
}

// Each wrong answer is a known slip for its cell. For 31,4 the answer 31,3 is one vernier line
// off. For 31,07 the answer 31.03 comes from counting the thimble the wrong way, as 7 lies 3 below
// 10. The digits must suit the 0,01 mm division: for the third diameter, 31, the answer "31" has
// too few and "31.00" is right, while "31,010" for the second has one too many.
INSTANTIATE_TEST_SUITE_P(
    ReadingWindow, SelfCheck,
    testing::Values(
        CheckCase{"CommaByEnter", {1, 1}, "31,4", true, "✓ Верно"},
        CheckCase{"FullStopByButton", {1, 1}, "31.4", false, "✓ Верно"},
        CheckCase{"LatinUnit", {1, 1}, "31,4 mm", true, "✓ Верно"},
        CheckCase{"ExtraDigit",
                  {2, 2},
                  "31,010",
                  true,
                  "✗ Лишняя значащая цифра: цена деления прибора 0,01 мм"},
        CheckCase{"WholeMillimetres",
                  {3, 2},
                  "31",
                  true,
                  "✗ Запишите с точностью до цены деления: 0,01 мм"},
        CheckCase{"WholeMillimetresWithZeros", {3, 2}, "31.00", false, "✓ Верно"},
        CheckCase{"NeighbouringVernierLine",
                  {1, 1},
                  "31,3",
                  true,
                  "✗ Неверно: это соседний штрих нониуса: ищите тот, что точно продолжает штрих "
                  "основной шкалы"},
        CheckCase{"ThimbleCountedBackwards",
                  {4, 2},
                  "31.03",
                  false,
                  "✗ Неверно: деления барабана отсчитаны не в ту сторону: считайте от ближайшего "
                  "меньшего числа на барабане"},
        CheckCase{
            "Empty", {5, 1}, "", true, "✗ Введите отсчёт числом в миллиметрах, например 31,4"}),
    [](const testing::TestParamInfo<CheckCase>& test) { return std::string(test.param.name); });

// The hint read before the check is gone once the check starts.
TEST_F(ReadingWindowTest, CheckingHidesTheHint) {
    ASSERT_TRUE(openOnCell(3, 1));
    ReadingWindow* window = readingWindow();
    QTest::mouseClick(window->hintButton, Qt::LeftButton);
    ASSERT_TRUE(window->hintLabel->isVisible());
    ASSERT_TRUE(HintDrawn(window));
    QTest::mouseClick(window->selfCheckButton, Qt::LeftButton);
    ASSERT_TRUE(window->session().isChecking());
    EXPECT_TRUE(window->hintLabel->isHidden());
    // The button must come up too. If it stayed down, it would claim a hint that is not shown.
    EXPECT_FALSE(window->hintButton->isChecked());
    EXPECT_FALSE(HintDrawn(window));
}

TEST_F(ReadingWindowTest, LeavingTheCheckShowsTheValueAgain) {
    ASSERT_TRUE(openOnCell(1, 1));
    ReadingWindow* window = readingWindow();
    QTest::mouseClick(window->selfCheckButton, Qt::LeftButton);
    // A wrong answer leaves both a text and a verdict behind, so the move to the next measurement
    // has something to clear.
    TypeText(window->answerEdit, "3");
    QTest::mouseClick(window->checkButton, Qt::LeftButton);
    ASSERT_TRUE(window->verdictLabel->text().startsWith("✗"));

    // The next measurement is read afresh.
    QTest::mouseClick(window->nextButton, Qt::LeftButton);
    // Stepping on keeps the check going; only the answer and the verdict are dropped.
    EXPECT_TRUE(window->session().isChecking());
    EXPECT_EQ(window->answerEdit->text(), "");
    EXPECT_EQ(window->verdictLabel->text(), "");
    EXPECT_FALSE(HintDrawn(window));

    // The button works as a switch: the first click began the check and this one ends it.
    QTest::mouseClick(window->selfCheckButton, Qt::LeftButton);
    EXPECT_FALSE(window->session().isChecking());
    EXPECT_TRUE(window->valueLabel->isVisible());
    EXPECT_TRUE(window->answerPanel->isHidden());
}

TEST_F(ReadingWindowTest, ScreenReaderReadsTheReadingTheHintAndTheVerdict) {
    ASSERT_TRUE(openOnCell(2, 1));
    ReadingWindow* window = readingWindow();
    const auto name = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    // The interface is fetched once and asked again after each change below, so the name has to
    // follow the window's state.
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(window->instrumentView);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->role(), QAccessible::Graphic);
    EXPECT_EQ(view->text(QAccessible::Name), "Штангенциркуль: 31,1 мм");

    QTest::mouseClick(window->hintButton, Qt::LeftButton);
    EXPECT_TRUE(name(window->hintLabel).endsWith("\nh = 31 + 0,1 = 31,1 мм"));

    QTest::mouseClick(window->selfCheckButton, Qt::LeftButton);
    // The name must not give the reading away during a check, or a student who uses a screen
    // reader would hear the answer.
    EXPECT_EQ(view->text(QAccessible::Name), "Штангенциркуль: отсчёт скрыт");
    EXPECT_EQ(name(window->answerEdit), "Ваш отсчёт, мм");
    TypeText(window->answerEdit, "31,1");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(name(window->verdictLabel), "✓ Верно");

    QTest::mouseClick(window->selfCheckButton, Qt::LeftButton);
    EXPECT_EQ(view->text(QAccessible::Name), "Штангенциркуль: 31,1 мм");
    // Goes from the second length, 31,1, to the third, 31,7.
    PressKey(Qt::Key_Right);
    EXPECT_EQ(view->text(QAccessible::Name), "Штангенциркуль: 31,7 мм");
}

TEST_F(ReadingWindowTest, TabReachesEveryControl) {
    ASSERT_TRUE(openOnCell(3, 2));
    ReadingWindow* window = readingWindow();
    // The answer box and its buttons belong to the check, so it is started first to have them in
    // the tab order.
    QTest::mouseClick(window->selfCheckButton, Qt::LeftButton);
    QList<QWidget*> controls = {window->answerEdit,        window->checkButton,
                                window->revealButton,      window->previousButton,
                                window->nextButton,        window->hintButton,
                                window->explanationButton, window->selfCheckButton,
                                window->practiceButton,    window->closeButton};
    // A drawing larger than its view is reached too, to pan it by the keys.
    if (window->instrumentScroller->isPanned()) {
        controls.append(window->instrumentScroller);
    }
    QList<QWidget*> reached;
    // Tab is pressed once for each control expected. Going once round reaches them all only if
    // nothing else takes the focus: one more stop would leave a control unreached.
    for (int press = 0; press < controls.size(); ++press) {
        PressKey(Qt::Key_Tab);
        reached.append(QApplication::focusWidget());
    }
    // Only that each control was reached is checked here, not in what order.
    for (QWidget* control : controls) {
        EXPECT_TRUE(reached.contains(control)) << control->objectName().toStdString();
    }
}

TEST_F(ReadingWindowTest, EscapeClosesItAndTheGridGetsTheKeysAgain) {
    ASSERT_TRUE(openOnCell(1, 2));
    PressKey(Qt::Key_Escape);
    // Closing hides the window and does not delete it, so the same window can be opened again
    // below.
    EXPECT_TRUE(readingWindow()->isHidden());
    // What a window manager does when the window goes; offscreen, nothing does.
    Form2->activateWindow();
    ASSERT_TRUE(IsActive(Form2));
    // The grid was left on cell (1, 2). The step to column 2 shows that it gets the keys again,
    // and Return then opens the second diameter.
    PressKey(Qt::Key_Right);
    EXPECT_EQ(grid_->currentColumn(), 2);
    PressKey(Qt::Key_Return);
    ASSERT_TRUE(IsActive(readingWindow()));
    EXPECT_EQ(readingWindow()->windowTitle(), "Микрометр — диаметр, измерение 2");
}

// The program ends when the name window closes, and the lab window closes it
// whatever other window is open.
TEST_F(ReadingWindowTest, ClosingTheLabWindowStillClosesTheNameWindow) {
    ASSERT_TRUE(openOnCell(1, 1));
    CloseCounter counter;
    // The filter sits on the name window while only the lab window is closed below, so what it
    // counts is the close passed on from one to the other. The count must be exactly 1.
    Form1->installEventFilter(&counter);
    EXPECT_TRUE(Form2->close());
    EXPECT_EQ(counter.closes, 1);
}

namespace {

struct RangeCase {
    const char* name;
    Instrument instrument;
    // The digits as a whole number, then how many of them follow the decimal mark: {10001, 1} is
    // 1000,1.
    Decimal reading;
    // Also decides whether the hint and the check are offered, since both need a drawing to read.
    bool drawn;
    QString value;
};

void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.name;
}

// Built on FormsTest, because the window is filled directly from a Readings value and needs
// neither the grid nor a name.
class LargestInstrument : public FormsTest, public testing::WithParamInterface<RangeCase> {};

} // namespace

// Beyond the largest instrument there is nothing to read: the value stays
// shown, and there is no hint and no check.
TEST_P(LargestInstrument, HoldsTheLastReadingThatCanBeReadOnIt) {
    const RangeCase& c = GetParam();
    Readings readings;
    // Both rows get the same reading in every place, so the window shows it whichever instrument
    // the case names.
    readings.lengths.fill(c.reading);
    readings.diameters.fill(c.reading);
    ReadingWindow window;
    window.showReading(readings, ",", ReadingCell{c.instrument, 2});
    window.show();

    EXPECT_EQ(window.instrumentView->hasDrawing(), c.drawn);
    EXPECT_EQ(window.hintButton->isEnabled(), c.drawn);
    EXPECT_EQ(window.selfCheckButton->isEnabled(), c.drawn);
    EXPECT_TRUE(window.valueLabel->isVisible());
    EXPECT_EQ(window.valueLabel->text(), c.value);
}

// Each instrument is tried at its last reading and one division beyond: 1000,0 and 1000,1 for the
// caliper, 500,00 and 500,01 for the micrometer. The huge values have 18 and 19 digits, more than
// a double can keep exactly, so a value that went through floating point would show other digits
// at its end.
INSTANTIATE_TEST_SUITE_P(
    ReadingWindow, LargestInstrument,
    testing::Values(
        RangeCase{"CaliperAtItsEnd", Instrument::Caliper, {10000, 1}, true, "Отсчёт: 1000,0 мм"},
        RangeCase{"BeyondTheCaliper", Instrument::Caliper, {10001, 1}, false, "Отсчёт: 1000,1 мм"},
        RangeCase{
            "MicrometerAtItsEnd", Instrument::Micrometer, {50000, 2}, true, "Отсчёт: 500,00 мм"},
        RangeCase{
            "BeyondTheMicrometer", Instrument::Micrometer, {50001, 2}, false, "Отсчёт: 500,01 мм"},
        // A pasted name of millions of letters: its exact digits.
        RangeCase{"HugeLength",
                  Instrument::Caliper,
                  {123456789012345674, 1},
                  false,
                  "Отсчёт: 12345678901234567,4 мм"},
        RangeCase{"HugeDiameter",
                  Instrument::Micrometer,
                  {1234567890123456708, 2},
                  false,
                  "Отсчёт: 12345678901234567,08 мм"}),
    [](const testing::TestParamInfo<RangeCase>& test) { return std::string(test.param.name); });

TEST_F(FormsTest, CheckEndsWhereAReadingCannotBeRead) {
    Readings readings;
    // Readings that fit and readings that do not stand side by side: 999,9 and 1000,0 can be read
    // on the caliper, while 1000,1, 1000,2 and 1000,3 lie beyond its end.
    readings.lengths = {Decimal{9999, 1}, Decimal{10001, 1}, Decimal{10000, 1}, Decimal{10002, 1},
                        Decimal{10003, 1}};
    ReadingWindow window;
    window.showReading(readings, ",", ReadingCell{Instrument::Caliper, 1});
    window.show();
    QTest::mouseClick(window.selfCheckButton, Qt::LeftButton);
    ASSERT_TRUE(window.session().isChecking());
    // Steps from 999,9 to 1000,1, which has no drawing. With nothing to read the check cannot go
    // on, so the window must leave it and show the value again.
    QTest::mouseClick(window.nextButton, Qt::LeftButton);
    EXPECT_FALSE(window.session().isChecking());
    EXPECT_TRUE(window.valueLabel->isVisible());
    EXPECT_TRUE(window.answerPanel->isHidden());
}
