#include "InstrumentScrollArea.h"
#include "ReadableCloseUp.h"
#include "ReadingWindowFixture.h"
#include "Unit2.h"

#include <QAccessible>
#include <QApplication>
#include <QRect>
#include <QScrollBar>
#include <QTest>
#include <algorithm>

// A reading window too small for its enlarged scale to be read draws the
// scale larger and pans across it; a large one shows the whole drawing.

namespace {

// The size the window opens at on an 800 × 600 screen, two thirds of it,
// and the smallest it can be made.
const QSize kOnSmallScreen(533, 400);
const QSize kSmallest(1, 1);

// The drawing's part that the view shows, in the drawing's pixels.
QRect Shown(ReadingWindow* window) {
    const InstrumentScrollArea* scroller = window->instrumentScroller;
    return {
        QPoint(scroller->horizontalScrollBar()->value(), scroller->verticalScrollBar()->value()),
        scroller->viewport()->size()};
}

// Whether the view shows every mark the hint puts on the enlarged scales:
// the reading can be read without panning.
bool ShowsTheReading(ReadingWindow* window) {
    const QRect shown = Shown(window);
    int marks = 0;
    for (const DrawnLine& line : window->instrumentView->picture().lines) {
        if (line.view != PictureView::CloseUp || !line.hint) {
            continue;
        }
        ++marks;
        for (const Point end : {line.at.from, line.at.to}) {
            if (!QRectF(shown).contains(end.x, end.y)) {
                return false;
            }
        }
    }
    return marks >= 2;
}

struct PanCase {
    const char* name;
    QPoint cell;
    QSize window;
};

void PrintTo(const PanCase& c, std::ostream* os) {
    *os << c.name;
}

class SmallWindow : public ReadingWindowTest, public testing::WithParamInterface<PanCase> {
protected:
    // Opens the cell with the hint shown, in a window of the case's size.
    void SetUp() override {
        ReadingWindowTest::SetUp();
        const PanCase& c = GetParam();
        ASSERT_TRUE(openOnCell(c.cell.x(), c.cell.y()));
        window_ = readingWindow();
        window_->hintButton->setChecked(true);
        window_->resize(c.window);
        QApplication::processEvents();
        ASSERT_TRUE(window_->instrumentScroller->isPanned());
    }

    ReadingWindow* window_ = nullptr;
};

} // namespace

TEST_P(SmallWindow, PansAnEnlargedScaleThatReadsOpenAtTheReading) {
    EXPECT_GE(window_->instrumentView->picture().closeUpPixelsPerMm, kReadablePixelsPerMm);
    const QSize drawing = window_->instrumentView->size();
    const QSize view = window_->instrumentScroller->viewport()->size();
    EXPECT_TRUE(drawing.width() > view.width() && drawing.height() > view.height());
    EXPECT_TRUE(ShowsTheReading(window_));
    EXPECT_EQ(window_->instrumentScroller->focusPolicy(), Qt::StrongFocus);
}

TEST_P(SmallWindow, DraggingPansAndTheNextReadingOpensInView) {
    const QRect before = Shown(window_);
    // The drawing grabbed in the middle of the view and dragged right and
    // down; the mouse moves over the view while the drawing moves under it.
    QWidget* view = window_->instrumentScroller->viewport();
    const QPoint from = view->rect().center();
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    QTest::mouseMove(view, from + QPoint(15, 5));
    QTest::mouseMove(view, from + QPoint(30, 10));
    QTest::mouseRelease(view, Qt::LeftButton, {}, from + QPoint(30, 10));
    // As far as the drawing goes: it opened at the bottom, and maybe at
    // its left end.
    const QRect after = Shown(window_);
    EXPECT_EQ(after.left(), std::max(0, before.left() - 30));
    EXPECT_EQ(after.top(), before.top() - 10);

    QTest::mouseClick(window_->nextButton, Qt::LeftButton);
    EXPECT_TRUE(ShowsTheReading(window_));
}

TEST_P(SmallWindow, TabReachesTheDrawingWhoseArrowsPanIt) {
    const QString title = window_->windowTitle();
    // Tab reaches the drawing that pans: from the last button on round to
    // the first place.
    window_->closeButton->setFocus();
    PressKey(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window_->instrumentScroller);
    // A screen reader names it by the reading, as it names the drawing.
    const auto name = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    EXPECT_EQ(name(window_->instrumentScroller), name(window_->instrumentView));
    EXPECT_TRUE(name(window_->instrumentScroller).startsWith("Штангенциркуль: ") ||
                name(window_->instrumentScroller).startsWith("Микрометр: "));
    const QRect before = Shown(window_);
    PressKey(Qt::Key_Left);
    PressKey(Qt::Key_Up);
    EXPECT_EQ(window_->windowTitle(), title);
    const QRect moved = Shown(window_);
    EXPECT_LT(moved.left(), before.left());
    EXPECT_LT(moved.top(), before.top());
    PressKey(Qt::Key_Right);
    EXPECT_GT(Shown(window_).left(), moved.left());
    EXPECT_EQ(window_->windowTitle(), title);

    window_->hintButton->setFocus();
    PressKey(Qt::Key_Right);
    EXPECT_NE(window_->windowTitle(), title);
}

INSTANTIATE_TEST_SUITE_P(ReadingWindow, SmallWindow,
                         testing::Values(PanCase{"LengthOnASmallScreen", {1, 1}, kOnSmallScreen},
                                         PanCase{"DiameterOnASmallScreen", {4, 2}, kOnSmallScreen},
                                         PanCase{"LengthInTheSmallestWindow", {3, 1}, kSmallest},
                                         PanCase{"DiameterInTheSmallestWindow", {2, 2}, kSmallest}),
                         [](const testing::TestParamInfo<PanCase>& test) {
                             return std::string(test.param.name);
                         });

namespace {

// The whole drawing in the whole view: no scroll bars, nothing to pan.
void ExpectWholeDrawing(ReadingWindow* window) {
    const InstrumentScrollArea* scroller = window->instrumentScroller;
    EXPECT_FALSE(scroller->isPanned());
    EXPECT_EQ(scroller->viewport()->size(), scroller->size());
    EXPECT_EQ(window->instrumentView->geometry(), scroller->viewport()->rect());
    EXPECT_GE(window->instrumentView->picture().closeUpPixelsPerMm, kReadablePixelsPerMm);
    EXPECT_EQ(scroller->focusPolicy(), Qt::NoFocus);
}

} // namespace

TEST_F(ReadingWindowTest, LargeWindowShowsTheWholeDrawingWithoutPanning) {
    ASSERT_TRUE(openOnCell(2, 1));
    ReadingWindow* window = readingWindow();
    window->resize(kOnSmallScreen);
    QApplication::processEvents();
    ASSERT_TRUE(window->instrumentScroller->isPanned());
    window->resize(1024, 768);
    QApplication::processEvents();
    ExpectWholeDrawing(window);
}

// The micrometer's enlarged scale is a little larger than the caliper's in
// the same view: between the two, a length pans and a diameter does not.
TEST_F(ReadingWindowTest, ReadingThatFitsAfterOneThatPannedHasNoScrollBars) {
    ASSERT_TRUE(openOnCell(1, 1));
    ReadingWindow* window = readingWindow();
    const InstrumentScrollArea* scroller = window->instrumentScroller;
    const Decimal diameter{3102, 2}; // this name's first
    bool between = false;
    for (int height = 600; height > 300 && !between; height -= 2) {
        window->resize(800, height);
        QApplication::processEvents();
        const QSize area = scroller->maximumViewportSize();
        between = scroller->isPanned() && ReadableZoom(Instrument::Micrometer, diameter,
                                                       area.width(), area.height()) == 1.0;
    }
    ASSERT_TRUE(between);
    Form2->showReadingOnInstrument(1, 2);
    ASSERT_EQ(window->session().task().reading, diameter);
    ExpectWholeDrawing(window);
}

// Opened on a small screen, the window gives the keys to its buttons; the
// drawing comes first in the tab order, as it comes first in the window.
TEST_F(FormsTest, WindowThatOpensPannedStillStepsWithTheArrows) {
    Readings readings;
    readings.lengths = {Decimal{314, 1}, Decimal{311, 1}, Decimal{317, 1}, Decimal{317, 1},
                        Decimal{314, 1}};
    ReadingWindow window;
    window.resize(kOnSmallScreen);
    window.showReading(readings, ",", ReadingCell{Instrument::Caliper, 2});
    window.show();
    ASSERT_TRUE(IsActive(&window));
    ASSERT_TRUE(window.instrumentScroller->isPanned());
    EXPECT_NE(QApplication::focusWidget(), window.instrumentScroller);
    PressKey(Qt::Key_Right);
    EXPECT_EQ(window.windowTitle(), "Штангенциркуль — длина, измерение 3");

    QList<QWidget*> order;
    for (QWidget* next = window.nextInFocusChain(); next != &window;
         next = next->nextInFocusChain()) {
        if (next->focusPolicy() & Qt::TabFocus) {
            order.append(next);
        }
    }
    ASSERT_GE(order.size(), 2);
    EXPECT_EQ(order.front(), window.instrumentScroller);
    EXPECT_EQ(order.back(), window.closeButton);
}

// On a large screen the window opens at the size it asks for: there the
// enlarged scale reads without panning, whatever the window shows below the
// drawing, the hint in words, the check, or a practice task and its verdict.
TEST_F(ReadingWindowTest, AtItsOwnSizeReadsUnpannedInEveryMode) {
    ASSERT_TRUE(openOnCell(1, 1));
    ReadingWindow* window = readingWindow();
    window->resize(window->sizeHint());
    const auto expectUnpanned = [window](const std::string& shown) {
        QApplication::processEvents();
        EXPECT_FALSE(window->instrumentScroller->isPanned())
            << shown << " at " << window->width() << "x" << window->height();
    };
    for (const int col : {1, 4}) {
        for (const int row : {1, 2}) {
            Form2->showReadingOnInstrument(col, row);
            window->hintButton->setChecked(true);
            expectUnpanned("the hint");
            window->selfCheckButton->setChecked(true);
            expectUnpanned("the check");
            window->selfCheckButton->setChecked(false);
        }
    }
    window->practiceButton->click();
    for (int task = 1; task <= 8; ++task) {
        if (window->session().step() == PracticeStep::ZeroReading) {
            expectUnpanned("the closed instrument");
            window->revealButton->click();
        }
        window->hintButton->setChecked(true);
        window->answerEdit->setText(QStringLiteral("1"));
        window->checkButton->click();
        expectUnpanned("a practice task's hint and verdict");
        window->newTaskButton->click();
    }
}
