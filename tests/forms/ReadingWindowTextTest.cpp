#include "ReadingWindowFixture.h"

#include <QAccessible>
#include <QTest>

namespace {

struct GridCell {
    int col;
    int row;
};

void PrintTo(const GridCell& cell, std::ostream* os) {
    *os << (cell.row == 1 ? "length " : "diameter ") << cell.col;
}

class EveryReading : public ReadingWindowTest, public testing::WithParamInterface<GridCell> {};

} // namespace

// Whatever the locale's decimal separator, the window writes the reading as
// the grid does: in its value, its hint's sum and its accessible name.
TEST_P(EveryReading, IsWrittenAsTheGridWritesIt) {
    const auto [col, row] = GetParam();
    ASSERT_TRUE(OpenOnCell(col, row));
    ReadingWindow* window = Window();
    const QString cell = CellText(col, row);
    ASSERT_FALSE(cell.isEmpty());

    EXPECT_EQ(window->valueLabel->text(), "Отсчёт: " + cell + " мм");
    const QString instrument = row == 1 ? "Штангенциркуль" : "Микрометр";
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(window->instrumentView)->text(QAccessible::Name),
        instrument + ": " + cell + " мм");
    ASSERT_TRUE(window->instrumentView->hasDrawing());
    // The drawing is that of the reading on its instrument.
    InstrumentView expected;
    expected.resize(window->instrumentView->size());
    expected.showReading(row == 1 ? Instrument::Caliper : Instrument::Micrometer,
                         window->reading());
    EXPECT_EQ(window->instrumentView->grab().toImage(), expected.grab().toImage());

    QTest::mouseClick(window->hintButton, Qt::LeftButton);
    // Every reading of this student is 31 mm and a fraction: "31,4" sums as
    // "31 + 0,4", "31" as "31 + 0".
    const QString fraction = cell.size() > 2 ? "0" + cell.mid(2) : "0";
    EXPECT_EQ(window->hintLabel->text(),
              (row == 1 ? "L" : "D") + QString(" = 31 + ") + fraction + " = " + cell + " мм");
}

INSTANTIATE_TEST_SUITE_P(
    ReadingWindow, EveryReading,
    testing::Values(GridCell{1, 1}, GridCell{2, 1}, GridCell{3, 1}, GridCell{4, 1}, GridCell{5, 1},
                    GridCell{1, 2}, GridCell{2, 2}, GridCell{3, 2}, GridCell{4, 2}, GridCell{5, 2}),
    [](const testing::TestParamInfo<GridCell>& test) {
        return (test.param.row == 1 ? "Length" : "Diameter") + std::to_string(test.param.col);
    });
