// The application object in a real event loop: the main form's closing ends
// it, failures in handlers are shown in the error box and the loop goes on.
#include "HandlerGuard.h"
#include "PinnedDesktop.h"
#include "TApplication.h"

#include <QHash>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QWidget* mainForm = nullptr;
QWidget* otherForm = nullptr;

// Runs the event loop; a watchdog ends it if nothing else does, so that a
// fault fails the test instead of hanging it.
bool LoopEndedByItself() {
    bool watchdogFired = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, qApp, [&] {
        watchdogFired = true;
        qApp->quit();
    });
    watchdog.start(20000);
    Application->exec();
    return !watchdogFired;
}

// Answers the next error box, recording what it showed.
struct BoxSeen {
    bool shown = false;
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::WindowModality modality = Qt::NonModal;
    QList<QAbstractButton*>::size_type buttons = 0;
    // The window the box belongs to, which the window manager keeps it above.
    QWindow* transientParent = nullptr;
};

void AnswerErrorBox(BoxSeen& seen) {
    QTimer::singleShot(10, qApp, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            AnswerErrorBox(seen); // not up yet
            return;
        }
        seen = {true,
                box->windowTitle(),
                box->text(),
                box->icon(),
                box->windowModality(),
                box->buttons().size(),
                box->windowHandle()->transientParent()};
        box->button(QMessageBox::Ok)->click();
    });
}

// Once the failed handler has returned, the loop must still deliver events.
void ThrowInAHandlerThenCloseTheMainForm(std::function<void()> thrower, bool& carriedOn) {
    QTimer::singleShot(0, qApp, [thrower, &carriedOn] {
        RunHandler(thrower);
        QTimer::singleShot(0, qApp, [&carriedOn] {
            carriedOn = true;
            mainForm->close();
        });
    });
}

} // namespace

// The first form created is the main form: closing it, even hidden, ends the
// loop, and closing the other does not.
TEST(ApplicationObject, ClosingTheHiddenMainFormEndsTheLoop) {
    mainForm->hide();
    otherForm->show();
    QTimer::singleShot(0, qApp, [] { mainForm->close(); });
    EXPECT_TRUE(LoopEndedByItself());
}

TEST(ApplicationObject, ClosingAnotherWindowDoesNotEndTheLoop) {
    mainForm->hide();
    otherForm->show();
    bool ranAfterwards = false;
    QTimer::singleShot(0, qApp, [] { otherForm->close(); });
    QTimer::singleShot(50, qApp, [&] {
        ranAfterwards = true;
        mainForm->close();
    });
    EXPECT_TRUE(LoopEndedByItself());
    EXPECT_TRUE(ranAfterwards);
}

TEST(ApplicationObject, AFailingHandlerShowsTheErrorBoxAndTheLoopGoesOn) {
    mainForm->show();
    BoxSeen seen;
    bool carriedOn = false;
    AnswerErrorBox(seen);
    ThrowInAHandlerThenCloseTheMainForm([] { throw std::runtime_error("Файл не найден"); },
                                        carriedOn);
    EXPECT_TRUE(LoopEndedByItself());
    EXPECT_TRUE(carriedOn);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.text, u"Файл не найден."_s);
    EXPECT_EQ(seen.caption, qApp->applicationName());
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.modality, Qt::ApplicationModal);
    EXPECT_EQ(seen.buttons, 1);
}

TEST(ApplicationObject, AnythingElseThrownGivesABoxWithoutText) {
    mainForm->show();
    BoxSeen seen;
    bool carriedOn = false;
    AnswerErrorBox(seen);
    ThrowInAHandlerThenCloseTheMainForm([] { throw 42; }, carriedOn);
    EXPECT_TRUE(LoopEndedByItself());
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.text, QString());
}

TEST(ApplicationObject, AbortIsDroppedWithoutABox) {
    mainForm->show();
    int boxes = 0;
    // Any box that shows up is counted and dismissed.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, qApp, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++boxes;
            box->button(QMessageBox::Ok)->click();
        }
    });
    poll.start(5);
    bool carriedOn = false;
    ThrowInAHandlerThenCloseTheMainForm([] { throw Abort(); }, carriedOn);
    EXPECT_TRUE(LoopEndedByItself());
    EXPECT_TRUE(carriedOn);
    EXPECT_EQ(boxes, 0);
}

namespace {

// Which windows show when a handler fails, and which one the error box must
// belong to so that it stays above all of them. When the other form shows,
// it is the active window.
enum class Window { KeptOnTop, Main, Other };

struct OwnerCase {
    const char* name;
    bool keptOnTopShown;
    bool mainShown;
    bool otherShown;
    Window owner;
};

void PrintTo(const OwnerCase& c, std::ostream* os) {
    *os << c.name;
}

class ErrorBoxOwner : public testing::TestWithParam<OwnerCase> {};

} // namespace

TEST_P(ErrorBoxOwner, IsTheWindowItMustStayAbove) {
    const OwnerCase& c = GetParam();
    QWidget keptOnTop;
    keptOnTop.setWindowFlag(Qt::WindowStaysOnTopHint);
    keptOnTop.setVisible(c.keptOnTopShown);
    mainForm->setVisible(c.mainShown);
    otherForm->setVisible(c.otherShown);
    if (c.otherShown) {
        otherForm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(otherForm));
    }
    BoxSeen seen;
    bool carriedOn = false;
    AnswerErrorBox(seen);
    ThrowInAHandlerThenCloseTheMainForm([] { throw std::runtime_error("Файл не найден"); },
                                        carriedOn);
    EXPECT_TRUE(LoopEndedByItself());
    ASSERT_TRUE(seen.shown);
    const QHash<Window, QWidget*> windows = {
        {Window::KeptOnTop, &keptOnTop},
        {Window::Main, mainForm},
        {Window::Other, otherForm},
    };
    EXPECT_EQ(seen.transientParent, windows.value(c.owner)->windowHandle());
}

INSTANTIATE_TEST_SUITE_P(
    ApplicationObject, ErrorBoxOwner,
    testing::Values(OwnerCase{"AboveTheWindowKeptOnTop", true, true, true, Window::KeptOnTop},
                    OwnerCase{"AboveTheActiveWindow", false, true, true, Window::Other},
                    OwnerCase{"AboveTheOnlyWindowShown", false, true, false, Window::Main}),
    [](const testing::TestParamInfo<OwnerCase>& test) { return std::string(test.param.name); });

int main(int argc, char* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    // Test discovery runs the binary too, outside any test environment.
    PinTestDesktop();
    int qtArgc = 1;
    TApplication application(qtArgc, argv);
    application.createForm(mainForm);
    application.createForm(otherForm);
    return RUN_ALL_TESTS();
}
