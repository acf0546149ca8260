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

// Whatever the locale's decimal separator, the window writes the reading
// with it, to the instrument's precision: in its value, its hint's sum and
// its accessible name.
TEST_P(EveryReading, IsWrittenToTheInstrumentsPrecision) {
    const auto [col, row] = GetParam();
    ASSERT_TRUE(openOnCell(col, row));
    ReadingWindow* window = readingWindow();
    const QString cell = cellText(col, row);
    ASSERT_FALSE(cell.isEmpty());
    // Every reading of this student is 31 mm and a fraction, and every
    // length has one: "31,4"; the grid writes a diameter of 31,00 as "31".
    const QString separator = cellText(1, 1).mid(2, 1);
    const QString precise = cell.size() > 2 ? cell : cell + separator + "00";

    EXPECT_EQ(window->valueLabel->text(), "Отсчёт: " + precise + " мм");
    const QString instrument = row == 1 ? "Штангенциркуль" : "Микрометр";
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(window->instrumentView)->text(QAccessible::Name),
        instrument + ": " + precise + " мм");
    ASSERT_TRUE(window->instrumentView->hasDrawing());
    // The drawing is that of the reading on its instrument.
    InstrumentView expected;
    expected.resize(window->instrumentView->size());
    expected.showReading(row == 1 ? Instrument::Caliper : Instrument::Micrometer,
                         window->session().task().reading);
    EXPECT_EQ(window->instrumentView->grab().toImage(), expected.grab().toImage());

    QTest::mouseClick(window->hintButton, Qt::LeftButton);
    // "31,4" sums as "31 + 0,4", "31,00" as "31 + 0,00".
    const QString sum =
        (row == 1 ? "h" : "d") + QString(" = 31 + 0") + precise.mid(2) + " = " + precise + " мм";
    EXPECT_TRUE(window->hintLabel->text().endsWith("\n" + sum))
        << window->hintLabel->text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    ReadingWindow, EveryReading,
    testing::Values(GridCell{1, 1}, GridCell{2, 1}, GridCell{3, 1}, GridCell{4, 1}, GridCell{5, 1},
                    GridCell{1, 2}, GridCell{2, 2}, GridCell{3, 2}, GridCell{4, 2}, GridCell{5, 2}),
    [](const testing::TestParamInfo<GridCell>& test) {
        return (test.param.row == 1 ? "Length" : "Diameter") + std::to_string(test.param.col);
    });
