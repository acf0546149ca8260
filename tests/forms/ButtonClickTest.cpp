/*
 * Drives the two windows as a user would: a name typed into Form1, then a click or Enter, which
 * must open Form2 with its table of readings filled in. The helpers read a row of that table and
 * adapt the expected numbers to the locale the program is built to test. Each name case checks the
 * windows' states, the headings and the three rows; a last test takes the keyboard route with no
 * name.
 */
#include "FormsFixture.h"
#include "ReadingsTable.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QApplication>
#include <QTest>
#include <map>
#include <string>

namespace {

// The decimal separator of the locale this test program runs in.
QString ExpectedSeparator() {
    static const std::map<std::string, QString> separators = {{"ru_RU.UTF-8", ","}, {"C", "."}};
    // at() throws for a locale missing from the map, so a new test locale needs an entry here.
    return separators.at(FORMS_TEST_LOCALE);
}

// Columns 1 to 5 of rows 1 and 2, written with a comma.
struct NameCase {
    const char* name;
    QString typed;
    QStringList lengths;
    QStringList diameters;
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

// Works on its own copy, so the shared test parameters keep their commas.
QStringList WithSeparator(QStringList texts) {
    for (QString& text : texts) {
        text.replace(u',', ExpectedSeparator());
    }
    return texts;
}

QStringList RowOfGrid(int row) {
    QStringList texts;
    // Starts at 1 because column 0 holds the row headings.
    for (int col = 1; col < kReadingsColumns; ++col) {
        texts.append(Form2->StringGrid1->cell(col, row));
    }
    return texts;
}

// FormsTest also serves unparameterised tests, so the parameter is mixed in here instead of in the
// fixture.
class ButtonClick : public FormsTest, public testing::WithParamInterface<NameCase> {};

} // namespace

TEST_P(ButtonClick, OpensTheLabWindowFilledFromTheTypedName) {
    const NameCase& c = GetParam();
    // Key presses depend on keyboard focus, which needs an active window.
    ASSERT_TRUE(ShowActive(Form1));
    PressKey(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Form1->Edit1);
    TypeText(Form1->Edit1, c.typed);
    ASSERT_EQ(Form1->Edit1->text(), c.typed);

    QTest::mouseClick(Form1->Button1, Qt::LeftButton);

    EXPECT_TRUE(Form2->isVisible());
    EXPECT_TRUE(Form2->isMaximized());
    EXPECT_TRUE(Form1->isHidden());

    StringGrid* grid = Form2->StringGrid1;
    EXPECT_EQ(grid->cell(0, 0), "");
    // The headings are compared character for character, including the lone bracket here and the
    // trailing space of the third.
    EXPECT_EQ(grid->cell(0, 1), "ДЛИНА ЦИЛИНДРА h, мм)");
    EXPECT_EQ(grid->cell(0, 2), "ДИАМЕТР ЦИЛИНДРА d,(мм)");
    EXPECT_EQ(grid->cell(0, 3), "ПЛОТНОСТЬ МАТЕРИАЛА р, г/см3 ");
    EXPECT_EQ(RowOfGrid(0), (QStringList{"     1", "     2", "     3", "     4", "     5"}));
    EXPECT_EQ(RowOfGrid(1), WithSeparator(c.lengths));
    EXPECT_EQ(RowOfGrid(2), WithSeparator(c.diameters));
    // Not passed through WithSeparator: the density shows a comma in every locale, unlike the rows
    // above.
    EXPECT_EQ(RowOfGrid(3), QStringList(5, "   8,9"));
}

// Only the whole part varies with the name; the fractions repeat from case to case. The third
// diameter has a zero fraction and is written without a separator, as in "   31".
INSTANTIATE_TEST_SUITE_P(
    Forms, ButtonClick,
    testing::Values(NameCase{"ExampleName",
                             "Петров Николай",
                             {"   31,4", "   31,1", "   31,7", "   31,7", "   31,4"},
                             {"   31,02", "   31,01", "   31", "   31,07", "   31,04"}},
                    NameCase{"EmptyName",
                             "",
                             {"   0,4", "   0,1", "   0,7", "   0,7", "   0,4"},
                             {"   0,02", "   0,01", "   0", "   0,07", "   0,04"}},
                    // Three spaces sum to 96: the name is taken as typed, not trimmed.
                    NameCase{"OnlySpaces",
                             "   ",
                             {"   9,4", "   9,1", "   9,7", "   9,7", "   9,4"},
                             {"   9,02", "   9,01", "   9", "   9,07", "   9,04"}}),
    [](const testing::TestParamInfo<NameCase>& test) { return std::string(test.param.name); });

TEST_F(FormsTest, EnterRightAfterStartUsesTheEmptyName) {
    ASSERT_TRUE(ShowActive(Form1));
    // No Tab and no typing first: Enter must work from wherever the focus is at start, and give
    // the same first length as the "EmptyName" case.
    PressKey(Qt::Key_Return);
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_EQ(Form2->StringGrid1->cell(1, 1), "   0" + ExpectedSeparator() + "4");
}
