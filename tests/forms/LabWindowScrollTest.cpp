/*
 * Checks that the lab window keeps its grid in view at several window sizes, and separately that
 * the contrast calculation gives known ratios. The view tests size the real window, let Qt finish
 * its pending events, then compare the grid's rectangle with the scroll area's viewport. The
 * contrast tests need no window and only compare colour pairs with reference numbers.
 */
#include "FormsFixture.h"
#include "TextContrast.h"
#include "Unit2.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>

namespace {

// A lab window whose client area is smaller than its controls opens scrolled
// so that the grid, its focused control, is in view where it fits.
struct ViewCase {
    const char* name;
    QSize windowSize;
    // Whether the horizontal scroll bar must have moved off its start to bring the grid into view.
    bool scrolledRight;
};

void PrintTo(const ViewCase& c, std::ostream* os) {
    *os << c.name;
}

// FormsTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class GridInView : public FormsTest, public testing::WithParamInterface<ViewCase> {};

} // namespace

TEST_P(GridInView, WhenTheLabWindowOpens) {
    const ViewCase& c = GetParam();
    // Clears a maximised or full-screen state, so that the size set next is the one the window
    // opens with.
    Form2->setWindowState(Qt::WindowNoState);
    Form2->resize(c.windowSize);
    Form2->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form2));
    // Lets queued layout and scrolling happen before positions are measured.
    QApplication::processEvents();

    QWidget* viewport = Form2->clientArea->viewport();
    // Mapping into the viewport takes the scroll offset into account, so the grid is fully visible
    // exactly when the viewport's rectangle contains this one.
    const QRect grid(Form2->StringGrid1->mapTo(viewport, QPoint(0, 0)), Form2->StringGrid1->size());
    EXPECT_TRUE(viewport->rect().contains(grid))
        << "grid at " << grid.x() << "," << grid.y() << " in a viewport of " << viewport->width()
        << " x " << viewport->height();
    EXPECT_EQ(Form2->clientArea->horizontalScrollBar()->value() > 0, c.scrolledRight);
}

TEST_F(FormsTest, GridComesBackIntoViewWhenTheWindowShrinks) {
    Form2->setWindowState(Qt::WindowNoState);
    Form2->resize(1400, 900);
    Form2->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form2));
    // The shrink comes after the window is on screen, so this covers scrolling on a resize rather
    // than on opening.
    Form2->resize(700, 500);
    QApplication::processEvents();
    QWidget* viewport = Form2->clientArea->viewport();
    const QRect grid(Form2->StringGrid1->mapTo(viewport, QPoint(0, 0)), Form2->StringGrid1->size());
    EXPECT_TRUE(viewport->rect().contains(grid));
}

INSTANTIATE_TEST_SUITE_P(Screens, GridInView,
                         testing::Values(ViewCase{"Wide", {1400, 900}, false},
                                         ViewCase{"Screen1024x768", {1010, 700}, true},
                                         ViewCase{"Screen800x600", {790, 540}, true}),
                         [](const testing::TestParamInfo<ViewCase>& test) {
                             return std::string(test.param.name);
                         });

namespace {

struct ContrastCase {
    QColor a;
    QColor b;
    double ratio;
};

void PrintTo(const ContrastCase& c, std::ostream* os) {
    *os << c.a.name().toStdString() << " against " << c.b.name().toStdString();
}

class Contrast : public testing::TestWithParam<ContrastCase> {};

} // namespace

// Reference ratios from the guidelines' formula.
TEST_P(Contrast, RatioOfRelativeLuminances) {
    const ContrastCase& c = GetParam();
    // The ratio must not depend on which colour comes first; the tolerance covers references
    // rounded to two decimals.
    EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01);
    EXPECT_NEAR(ContrastRatio(c.b, c.a), c.ratio, 0.01);
}

// Black on white is the upper end, (1 + 0.05) / (0 + 0.05) = 21, and a colour against itself the
// lower end, 1.
INSTANTIATE_TEST_SUITE_P(Colours, Contrast,
                         testing::Values(ContrastCase{Qt::black, Qt::white, 21.0},
                                         ContrastCase{kSkyBlue, kSkyBlue, 1.0},
                                         ContrastCase{Qt::black, kSkyBlue, 12.33},
                                         ContrastCase{Qt::white, kSkyBlue, 1.70},
                                         ContrastCase{kRed, kSkyBlue, 2.35},
                                         ContrastCase{QColor(119, 119, 119), Qt::white, 4.48}));
