// The name window's button runs its handler once per run: whatever still
// reaches the button after the first press (queued clicks and keys, the
// accessibility press on the hidden window) leaves the readings of the
// generator's first ten draws in the grid.
#include "FormsFixture.h"
#include "ProgramRandom.h"
#include "ReadingsTable.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QString kName = u"Петров Николай"_s;

// Events that arrive together, before the first of them has been handled.
void QueueClick(QWidget* button) {
    const QPointF centre = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(centre);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QCoreApplication::postEvent(
            button, new QMouseEvent(type, centre, global, Qt::LeftButton, held, Qt::NoModifier));
    }
}

void QueueKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QString text = key == Qt::Key_Space ? u" "_s : u"\r"_s;
    QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyPress, key, modifiers, text));
    QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
}

// The press a screen reader asks for. The button shows itself pressed for a
// moment and then clicks: this returns once it has.
[[nodiscard]] bool AccessibilityPress(QAbstractButton* button) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    if (accessible == nullptr || accessible->actionInterface() == nullptr) {
        return false;
    }
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    return QTest::qWaitFor([button] { return !button->isDown(); });
}

struct Presses {
    const char* name;
    std::function<void(TForm1*)> act;
};

void PrintTo(const Presses& c, std::ostream* os) {
    *os << c.name;
}

// The name window after start-up with the example name typed, the focus back
// on the button.
class TypedName : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        ASSERT_TRUE(ShowActive(Form1));
        Form1->Edit1->setFocus(Qt::OtherFocusReason);
        TypeText(Form1->Edit1, kName);
        Form1->Button1->setFocus(Qt::OtherFocusReason);
    }
};

// Rows 1 and 2 (lengths and diameters) of columns 1 to 5.
QStringList DrawnTexts() {
    QStringList texts;
    for (int row = 1; row <= 2; ++row) {
        for (int col = 1; col < kReadingsColumns; ++col) {
            texts.append(Form2->StringGrid1->cell(col, row));
        }
    }
    return texts;
}

// What one press shows for the name: a = 31 plus the generator's first ten
// draws after seeding with 1. A second press would show draws 11 to 20.
const QStringList kFirstPressTexts = {
    "   31,4",  "   31,1",  "   31,7", "   31,7",  "   31,4",
    "   31,02", "   31,01", "   31",   "   31,07", "   31,04",
};

// The next few draws of a generator, taken from a copy of it.
QList<int> NextDraws(RandomGenerator generator) {
    QList<int> draws;
    for (int draw = 0; draw < 4; ++draw) {
        draws.append(generator.Next());
    }
    return draws;
}

// What a generator gives once the first ten draws after seeding with 1 are
// taken.
QList<int> DrawsAfterTheFirstTen() {
    RandomGenerator fresh(1);
    for (int draw = 0; draw < 10; ++draw) {
        fresh.Next();
    }
    return NextDraws(fresh);
}

class RepeatedPresses : public TypedName, public testing::WithParamInterface<Presses> {};

} // namespace

TEST_P(RepeatedPresses, ShowTheFirstPressReadings) {
    GetParam().act(Form1);
    QCoreApplication::sendPostedEvents();

    EXPECT_TRUE(Form1->isHidden());
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_EQ(DrawnTexts(), kFirstPressTexts);
    EXPECT_EQ(NextDraws(ProgramRandom), DrawsAfterTheFirstTen())
        << "the generator drew other than ten";
}

INSTANTIATE_TEST_SUITE_P(
    Forms, RepeatedPresses,
    testing::Values(Presses{"OneClick",
                            [](TForm1* f) { QTest::mouseClick(f->Button1, Qt::LeftButton); }},
                    Presses{"TwoQueuedClicks",
                            [](TForm1* f) {
                                QueueClick(f->Button1);
                                QueueClick(f->Button1);
                            }},
                    Presses{"ThreeQueuedEnters",
                            [](TForm1* f) {
                                for (int press = 0; press < 3; ++press) {
                                    QueueKey(f->Button1, Qt::Key_Return);
                                }
                            }},
                    Presses{"QueuedSpaceThenKeypadEnter",
                            [](TForm1* f) {
                                QueueKey(f->Button1, Qt::Key_Space);
                                QueueKey(f->Button1, Qt::Key_Enter, Qt::KeypadModifier);
                            }},
                    Presses{"QueuedEnterThenClick",
                            [](TForm1* f) {
                                QueueKey(f->Button1, Qt::Key_Return);
                                QueueClick(f->Button1);
                            }},
                    Presses{"ClickThenAccessibilityPressOnTheHiddenWindow",
                            [](TForm1* f) {
                                QTest::mouseClick(f->Button1, Qt::LeftButton);
                                ASSERT_TRUE(f->isHidden());
                                ASSERT_TRUE(AccessibilityPress(f->Button1));
                            }},
                    Presses{"AccessibilityPressThenEnter",
                            [](TForm1* f) {
                                ASSERT_TRUE(AccessibilityPress(f->Button1));
                                QTest::keyClick(f->Button1, Qt::Key_Return);
                            }}),
    [](const testing::TestParamInfo<Presses>& test) { return std::string(test.param.name); });

namespace {

struct ModifiedSpace {
    const char* name;
    Qt::KeyboardModifiers modifiers;
};

void PrintTo(const ModifiedSpace& c, std::ostream* os) {
    *os << c.name;
}

class SpaceWithModifiers : public TypedName, public testing::WithParamInterface<ModifiedSpace> {};

} // namespace

// Alt+Space belongs to the window menu; Ctrl and Super with Space are the
// desktop's or an input method's. None of them presses the button, and the
// bare Space after them still does, once.
TEST_P(SpaceWithModifiers, DoesNotPressTheButton) {
    QSignalSpy clicks(Form1->Button1, &QAbstractButton::clicked);
    QTest::keyClick(Form1->Button1, Qt::Key_Space, GetParam().modifiers);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_TRUE(Form2->isHidden());

    QTest::keyClick(Form1->Button1, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(DrawnTexts(), kFirstPressTexts);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, SpaceWithModifiers,
    testing::Values(ModifiedSpace{"Alt", Qt::AltModifier},
                    ModifiedSpace{"Ctrl", Qt::ControlModifier},
                    ModifiedSpace{"Super", Qt::MetaModifier},
                    ModifiedSpace{"ShiftAlt", Qt::ShiftModifier | Qt::AltModifier},
                    ModifiedSpace{"CtrlAlt", Qt::ControlModifier | Qt::AltModifier}),
    [](const testing::TestParamInfo<ModifiedSpace>& test) { return std::string(test.param.name); });
