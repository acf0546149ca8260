/*
 * Checks the lab window on its own, with no name read in yet: what its grid holds, how it opens,
 * what closing it does to the name window, and how its picture is painted. The closing tests watch
 * Form1 through an event filter, since the effect they look for lands on the other window. The
 * picture tests compare rendered pixels, first with the real picture and then with a file that
 * cannot be decoded.
 */
#include "CloseCounter.h"
#include "FormsFixture.h"
#include "HandlerGuard.h"
#include "ImageComparison.h"
#include "JpegDecoder.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryFile>
#include <QTest>

TEST_F(FormsTest, FormCreateWritesOnlyTheHeaderColumnAndTheWidths) {
    StringGrid* grid = Form2->StringGrid1;
    ASSERT_EQ(grid->columnCount(), 6);
    ASSERT_EQ(grid->rowCount(), 4);
    for (int col = 0; col < grid->columnCount(); ++col) {
        for (int row = 0; row < grid->rowCount(); ++row) {
            // Only rows 1 to 3 of column 0 carry text. The corner (0, 0) must be empty like the
            // value cells.
            const bool header = col == 0 && row > 0;
            EXPECT_EQ(grid->cell(col, row).isEmpty(), !header) << col << "," << row;
        }
    }
    EXPECT_EQ(grid->cell(0, 1), "ДЛИНА ЦИЛИНДРА h, мм)");
    EXPECT_EQ(grid->cell(0, 2), "ДИАМЕТР ЦИЛИНДРА d,(мм)");
    EXPECT_EQ(grid->cell(0, 3), "ПЛОТНОСТЬ МАТЕРИАЛА р, г/см3 ");

    // The section size includes the grid line, so its width is added to the 190 of the cell
    // itself.
    EXPECT_EQ(grid->columnWidth(0), 190 + StringGrid::kGridLineWidth);
    for (int col = 1; col < grid->columnCount(); ++col) {
        EXPECT_EQ(grid->columnWidth(col), 55 + StringGrid::kGridLineWidth) << col;
    }
    for (int row = 0; row < grid->rowCount(); ++row) {
        EXPECT_EQ(grid->rowHeight(row), 35 + StringGrid::kGridLineWidth) << row;
    }
}

TEST_F(FormsTest, LabWindowOpensMaximisedWithTheGridFocused) {
    Form2->show();
    // The focus widget is null while no window is active, so the wait has to come before the focus
    // checks.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form2));
    EXPECT_TRUE(Form2->isMaximized());
    EXPECT_EQ(QApplication::focusWidget(), Form2->StringGrid1);
    EXPECT_EQ(Form2->StringGrid1->currentColumn(), 1);
    EXPECT_EQ(Form2->StringGrid1->currentRow(), 1);
    EXPECT_TRUE(Form2->StringGrid1->selectionModel()->selectedIndexes().isEmpty());

    // What restoring returns to. (The offscreen platform itself does not
    // restore a window that was created maximised.)
    // No window manager tells its frame here: a classic one stands in.
    EXPECT_EQ(Form2->normalGeometry().marginsAdded(QMargins(4, 23, 4, 4)),
              QRect(326, 146, 870, 500));
}

TEST_F(FormsTest, ClosingTheLabWindowClosesTheNameWindow) {
    CloseCounter counter;
    Form1->installEventFilter(&counter);
    Form1->show();
    Form2->show();

    EXPECT_TRUE(Form2->close());

    EXPECT_EQ(counter.closes, 1);
    EXPECT_TRUE(Form1->isHidden());
    EXPECT_TRUE(Form2->isHidden());
}

TEST_F(FormsTest, ClosingTheLabWindowReachesTheHiddenNameWindowToo) {
    CloseCounter counter;
    Form1->installEventFilter(&counter);
    Form2->show();
    EXPECT_TRUE(Form2->close());
    // Form1 was never shown, so isHidden() would hold anyway; only the counted close event proves
    // that the close reached it.
    EXPECT_EQ(counter.closes, 1);
}

TEST_F(FormsTest, LabPictureIsDrawnUnscaledFromTheTopLeft) {
    QFile file(QStringLiteral(":/lab-picture.jpg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QImage expected = DecodeJpeg(file.readAll()).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(expected.size(), QSize(1280, 770));

    const QImage shown = Render(Form2->Image1);
    ASSERT_EQ(shown.size(), QSize(1281, 793));
    EXPECT_TRUE(ImagesMatch(shown.copy(0, 0, 1280, 770), expected));
    // The picture covers 1280 x 770 of 1281 x 793, leaving one column on the right and 23 rows
    // below. The three probes hit that column, those rows and their shared corner.
    EXPECT_EQ(shown.pixelColor(1280, 10), kSkyBlue);
    EXPECT_EQ(shown.pixelColor(600, 780), kSkyBlue);
    EXPECT_EQ(shown.pixelColor(1280, 792), kSkyBlue);
}

TEST_F(FormsTest, BrokenPictureIsReportedOnceAndTheGridStillWorks) {
    int reports = 0;
    SetExceptionHandler([&reports](std::exception_ptr) { ++reports; });
    QTemporaryFile garbage;
    ASSERT_TRUE(garbage.open());
    garbage.write("not a picture at all");
    // Without the flush the text could still sit in the write buffer when the file is opened by
    // name.
    garbage.flush();
    Form2->Image1->setPictureFile(garbage.fileName());

    Form2->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form2));
    // A picture decoded again at each paint would be reported again here.
    for (int paint = 0; paint < 3; ++paint) {
        Form2->Image1->repaint();
        QApplication::processEvents();
    }
    // The handler refers to the local counter, so it is removed before the test returns.
    SetExceptionHandler({});

    EXPECT_EQ(reports, 1);
    // This point lies where a good picture would cover the background.
    EXPECT_EQ(Render(Form2->Image1).pixelColor(300, 300), kSkyBlue);
    PressKey(Qt::Key_Right);
    EXPECT_EQ(Form2->StringGrid1->currentColumn(), 2);
}
