#include "ReadingWindowFixture.h"

#include "Unit1.h"
#include "Unit2.h"

#include <QApplication>
#include <QTest>

void ReadingWindowTest::SetUp() {
    FormsTest::SetUp();
    Form1->Edit1->setText(kStudentName);
    Form1->Button1Click();
    grid_ = Form2->StringGrid1;
    ASSERT_TRUE(ShowActive(Form2));
    ASSERT_TRUE(grid_->hasFocus());
    // The offscreen screen is smaller than the lab window's controls.
    Form2->clientArea->ensureWidgetVisible(grid_);
}

void DoubleClickAt(QWidget* widget, QPoint position) {
    // As a window system delivers it: the second press comes with the double
    // click. QTest::mouseDClick sends the double click alone.
    QTest::mouseClick(widget, Qt::LeftButton, {}, position);
    QTest::mousePress(widget, Qt::LeftButton, {}, position);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, position);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, position);
}

bool IsActive(QWidget* window) {
    // The platform's window is active before the application hands the
    // widgets the focus, which is what keys go to.
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

ReadingWindow* ReadingWindowTest::readingWindow() {
    // The lab window makes it, as its own child, the first time it opens one.
    return Form2->findChild<ReadingWindow*>(QString(), Qt::FindDirectChildrenOnly);
}

bool ReadingWindowTest::openOnCell(int col, int row) {
    const QPoint centre = grid_->visualRect(grid_->model()->index(row, col)).center();
    DoubleClickAt(grid_->viewport(), centre);
    return readingWindow() != nullptr && IsActive(readingWindow());
}

QString ReadingWindowTest::cellText(int col, int row) const {
    return grid_->cell(col, row).trimmed();
}
