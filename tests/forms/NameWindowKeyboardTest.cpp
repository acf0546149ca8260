/*
 * Sends keys to the name window and checks where the focus goes, which keys press the button and
 * what the name box holds afterwards. NameWindowKeys opens Form1 and keeps a signal spy on
 * Button1, so a test can tell a key that only moves the focus from one that presses. FocusMoves
 * starts from a chosen widget and expects no press; KeysThatPress relies on the button having the
 * focus at opening and expects exactly one.
 */
#include "FormsFixture.h"
#include "ImageComparison.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

namespace {

// The name window, shown and active as after start-up, with the button's
// presses counted.
class NameWindowKeys : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        // The spy is attached before the window is shown, so a press during opening would be
        // counted too.
        clicks_ = std::make_unique<QSignalSpy>(Form1->Button1, &QPushButton::clicked);
        ASSERT_TRUE(ShowActive(Form1));
    }

    // Made in SetUp because a QSignalSpy needs its sender when constructed. Each test gets a new
    // fixture object, so the count starts at 0.
    std::unique_ptr<QSignalSpy> clicks_;
};

struct FocusMove {
    const char* name;
    // True stands for Edit1 and false for Button1, here and in toEdit. Equal flags describe a key
    // that must leave the focus where it is.
    bool fromEdit;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool toEdit;
};

// GoogleTest finds this by argument type and prints the name in failures instead of the struct's
// raw bytes.
void PrintTo(const FocusMove& c, std::ostream* os) {
    *os << c.name;
}

class FocusMoves : public NameWindowKeys, public testing::WithParamInterface<FocusMove> {};

} // namespace

TEST_F(NameWindowKeys, ButtonHasTheFocusAtOpen) {
    EXPECT_EQ(QApplication::focusWidget(), Form1->Button1);
    TypeText(QApplication::focusWidget(), "Петров");
    EXPECT_EQ(Form1->Edit1->text(), "");
}

// The style draws a button's focus frame only once the keyboard has moved
// the focus. The button has it from the start, and a student must see where
// Enter or Space goes before pressing Tab.
TEST_F(NameWindowKeys, FocusFrameShowsFromTheStart) {
    ASSERT_EQ(QApplication::focusWidget(), Form1->Button1);
    const QImage atStart = Render(Form1->Button1);
    // The focus leaves for a mouse reason, so the keyboard still has not moved it when the
    // frameless picture is taken.
    Form1->Edit1->setFocus(Qt::MouseFocusReason);
    const QImage withoutFocus = Render(Form1->Button1);
    PressKey(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Form1->Button1);
    const QImage afterTab = Render(Form1->Button1);

    // The frame is drawn in the highlight colour, far from the button's face.
    constexpr int kTolerance = 16;
    // Both checks are needed: a button that never drew a frame would pass the second one alone.
    EXPECT_FALSE(ImagesMatch(atStart, withoutFocus, kTolerance)) << "no focus frame at start";
    EXPECT_TRUE(ImagesMatch(atStart, afterTab, kTolerance));
}

TEST_P(FocusMoves, BetweenButtonAndNameBox) {
    const FocusMove& c = GetParam();
    // The cast gives both arms the type QWidget*; the two widget classes have no pointer type that
    // ?: could settle on by itself.
    QWidget* from = c.fromEdit ? static_cast<QWidget*>(Form1->Edit1) : Form1->Button1;
    QWidget* to = c.toEdit ? static_cast<QWidget*>(Form1->Edit1) : Form1->Button1;
    from->setFocus(Qt::OtherFocusReason);
    // A move that began on the wrong widget could end on the expected one by accident.
    ASSERT_EQ(QApplication::focusWidget(), from);
    PressKey(c.key, c.modifiers);
    EXPECT_EQ(QApplication::focusWidget(), to);
    EXPECT_EQ(clicks_->count(), 0);
}

// Qt reports Shift+Tab as Key_Backtab with Shift still set, hence the pairing in those cases.
INSTANTIATE_TEST_SUITE_P(
    Forms, FocusMoves,
    testing::Values(FocusMove{"TabFromButton", false, Qt::Key_Tab, Qt::NoModifier, true},
                    FocusMove{"TabFromBox", true, Qt::Key_Tab, Qt::NoModifier, false},
                    FocusMove{"ShiftTabFromButton", false, Qt::Key_Backtab, Qt::ShiftModifier,
                              true},
                    FocusMove{"ShiftTabFromBox", true, Qt::Key_Backtab, Qt::ShiftModifier, false},
                    FocusMove{"RightFromButton", false, Qt::Key_Right, Qt::NoModifier, true},
                    FocusMove{"DownFromButton", false, Qt::Key_Down, Qt::NoModifier, true},
                    FocusMove{"LeftFromButton", false, Qt::Key_Left, Qt::NoModifier, true},
                    FocusMove{"UpFromButton", false, Qt::Key_Up, Qt::NoModifier, true},
                    // In the box the arrows move the text cursor instead.
                    FocusMove{"LeftInBox", true, Qt::Key_Left, Qt::NoModifier, true},
                    FocusMove{"DownInBox", true, Qt::Key_Down, Qt::NoModifier, true}),
    [](const testing::TestParamInfo<FocusMove>& test) { return std::string(test.param.name); });

namespace {

struct ButtonKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

void PrintTo(const ButtonKey& c, std::ostream* os) {
    *os << c.name;
}

class KeysThatPress : public NameWindowKeys, public testing::WithParamInterface<ButtonKey> {};

} // namespace

TEST_P(KeysThatPress, TheFocusedButton) {
    // No setFocus here: the key goes to the button only because it holds the focus at opening.
    PressKey(GetParam().key, GetParam().modifiers);
    EXPECT_EQ(clicks_->count(), 1);
    EXPECT_TRUE(Form1->isHidden());
    EXPECT_TRUE(Form2->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Forms, KeysThatPress,
    testing::Values(ButtonKey{"Return", Qt::Key_Return, Qt::NoModifier},
                    ButtonKey{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier},
                    ButtonKey{"Space", Qt::Key_Space, Qt::NoModifier}),
    [](const testing::TestParamInfo<ButtonKey>& test) { return std::string(test.param.name); });

TEST_F(NameWindowKeys, ButtonIsNotDrawnAsDefault) {
    // In a QDialog either flag can let Enter typed in another field press the button.
    EXPECT_FALSE(Form1->Button1->isDefault());
    EXPECT_FALSE(Form1->Button1->autoDefault());
}

TEST_F(NameWindowKeys, EnterInTheBoxAndEscapeDoNothing) {
    Form1->Edit1->setFocus(Qt::OtherFocusReason);
    TypeText(Form1->Edit1, "Ив");
    // The same two keys press the button when it has the focus; Escape is tried from both widgets.
    PressKey(Qt::Key_Return);
    PressKey(Qt::Key_Enter, Qt::KeypadModifier);
    PressKey(Qt::Key_Escape);
    Form1->Button1->setFocus(Qt::OtherFocusReason);
    PressKey(Qt::Key_Escape);

    EXPECT_EQ(clicks_->count(), 0);
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_TRUE(Form2->isHidden());
    EXPECT_EQ(Form1->Edit1->text(), "Ив");
}

TEST_F(NameWindowKeys, EnteringTheBoxByKeyboardSelectsItsText) {
    Form1->Edit1->setText("Петров Николай");
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Right}) {
        Form1->Button1->setFocus(Qt::OtherFocusReason);
        // A selection left from the previous round would make the check pass without the key
        // having selected anything.
        Form1->Edit1->deselect();
        PressKey(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        ASSERT_EQ(QApplication::focusWidget(), Form1->Edit1);
        EXPECT_EQ(Form1->Edit1->selectedText(), "Петров Николай") << key;
    }
}

TEST_F(NameWindowKeys, PastedNameIsKeptWhole) {
    // Well above QLineEdit's default limit of 32767 characters, which would cut the paste short.
    const QString longName(100000, QChar(u'ж'));
    QApplication::clipboard()->setText(longName);
    Form1->Edit1->setFocus(Qt::OtherFocusReason);
    PressKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Form1->Edit1->text().size(), longName.size());
    EXPECT_EQ(Form1->Edit1->text(), longName);
}
