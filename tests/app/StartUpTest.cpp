// The program's start-up in a real event loop: the name window shown, the lab
// window made hidden, and the application icon on every window once the name
// window has been painted.
#include "StartUp.h"

#include "ImageComparison.h"
#include "LabResources.h"
#include "PinnedDesktop.h"
#include "TApplication.h"
#include "Unit1.h"
#include "Unit2.h"
#include "version.h"

#include <QIcon>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Whether the application had an icon when the name window was first
// painted.
class FirstPaintOfTheNameWindow : public QObject {
public:
    FirstPaintOfTheNameWindow() { qApp->installEventFilter(this); }

    bool painted = false;
    bool iconByThen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The window is covered by its controls, which take the paint events.
        if (!painted && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == Form1) {
            painted = true;
            iconByThen = !QApplication::windowIcon().isNull();
        }
        return false;
    }
};

} // namespace

// Every window shows the application icon, drawn at each size a desktop may
// ask for rather than scaled from one; the name window does not wait for it.
TEST(StartUp, WindowsGetTheIconAtEverySizeOnceTheNameWindowIsPainted) {
    FirstPaintOfTheNameWindow firstPaint;
    StartUp(*Application);
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_TRUE(Form2->isHidden());

    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::windowIcon().isNull(); }));
    EXPECT_TRUE(firstPaint.painted);
    EXPECT_FALSE(firstPaint.iconByThen);
    for (QWidget* window : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form2)}) {
        const QIcon icon = window->windowIcon();
        for (const int size : kIconSizes) {
            const QImage expected(lab_resources::IconPath(size));
            ASSERT_FALSE(expected.isNull()) << size;
            EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
            // The pixmap passes through premultiplied alpha on the way.
            EXPECT_TRUE(ImagesMatch(icon.pixmap(QSize(size, size)).toImage(), expected))
                << window->objectName().toStdString() << " at " << size;
        }
    }
}

int main(int argc, char* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    // Test discovery runs the binary too, outside any test environment.
    PinTestDesktop();
    int qtArgc = 1;
    TApplication application(qtArgc, argv);
    return RUN_ALL_TESTS();
}
