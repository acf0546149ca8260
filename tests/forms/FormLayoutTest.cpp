/*
 * Holds the two windows to their design: place, font and text of the listed controls, frames,
 * captions, stacking, scroll bars and colours. FormsTest makes Form1 and Form2 anew for each test,
 * while the parameterised tests take their rows from tables built before a window exists, so a row
 * cannot hold a widget pointer. Control geometry and scroll bars are read after show(); colours
 * are read from images that Render takes of windows not yet shown. The palette tests change state
 * of the whole application and put it back as their last step.
 */
#include "FormDesign.h"
#include "FormsFixture.h"
#include "ImageComparison.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryFile>
#include <QTest>
#include <functional>

namespace {

// A control of either window and what the design says of it. Positions are
// relative to the window's client area; a control sized to its text keeps
// its designed position only.
struct ControlCase {
    const char* name;
    // A function because the table is filled before SetUp has made the windows, and each test
    // makes new ones: the pointer is looked up when the test runs.
    std::function<QWidget*()> control;
    QRect geometry;
    // When true, only the top left corner of geometry is compared; the size must equal the
    // control's own sizeHint().
    bool sizedToText;
    QString face; // as the design names it
    int pixelSize;
    bool bold;
    bool italic;
    QString text;
};

// googletest finds this overload by argument-dependent lookup and shows a failed row by its name;
// without it the row would be printed as raw bytes.
void PrintTo(const ControlCase& c, std::ostream* os) {
    *os << c.name;
}

// Tries the widget classes in turn. A control of none of them gives a null QString, which compares
// equal to an empty text in the table.
QString TextOf(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        return label->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        return button->text();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        return edit->text();
    }
    return {};
}

// The face a control's text is drawn in.
QString FaceShown(const QWidget* control) {
    // QFontInfo tells which family the system matched, while font().family() would repeat the one
    // asked for and hide a substitution.
    QString shown = QFontInfo(control->font()).family();
    // fontconfig names the foundry too where several have a face of that name.
    shown.remove(QRegularExpression(QStringLiteral(R"( \[[^\]]*\]$)")));
    // The pattern takes only a bracketed part at the very end, after a space: "Arial [Foundry]"
    // becomes "Arial", and a name without brackets is left as it is.
    return shown;
}

// The design's face or one the program lets stand in for it (the README
// lists them): a machine may have either, and the windows must show one.
bool IsFaceOrItsSubstitute(const QString& shown, const QString& face) {
    // The match is exact, case included, which is why FaceShown has to strip the foundry first.
    return FaceFamilies(face).contains(shown);
}

const QString kWindowFace = QStringLiteral("MS Sans Serif");

// WithParamInterface only adds GetParam(); TestWithParam would bring in a second testing::Test
// base beside the one FormsTest has.
class ControlLayout : public FormsTest, public testing::WithParamInterface<ControlCase> {};

} // namespace

TEST_P(ControlLayout, MatchesTheDesign) {
    const ControlCase& c = GetParam();
    QWidget* control = c.control();
    // As the student sees it: a label takes the size of its text when shown.
    control->window()->show();
    // The width of a text varies with the font the machine has, so the size is held to the hint
    // and not to the table: for Form2_Label1 the corner (256, 64) is compared, 881 x 37 is not.
    if (c.sizedToText) {
        EXPECT_EQ(control->pos(), c.geometry.topLeft());
        EXPECT_EQ(control->size(), control->sizeHint());
    } else if (qobject_cast<QLineEdit*>(control) != nullptr) {
        // An edit box is as high as its font's line plus 8 (32 in the design's face).
        const int height = QFontMetrics(control->font()).height() + 8;
        // Only the height is worked out; x, y and width are the design's. A line height of 24
        // gives 24 + 8 = 32, one of 22 would give 30.
        EXPECT_EQ(control->geometry(),
                  QRect(c.geometry.topLeft(), QSize(c.geometry.width(), height)));
    } else {
        // geometry() is measured in the parent widget, so scrolling that parent does not alter it.
        EXPECT_EQ(control->geometry(), c.geometry);
    }
    const QFontInfo font(control->font());
    EXPECT_PRED2(IsFaceOrItsSubstitute, FaceShown(control), c.face);
    // Asked for by the face it is shown in: a face the font database lacks
    // would send every size and weight through a search for stand-ins.
    EXPECT_EQ(control->font().families(), QStringList{FaceShown(control)});
    // First the size the control asks for, then the size of the font matched to it; the two can
    // differ where a face comes only in fixed sizes.
    EXPECT_EQ(control->font().pixelSize(), c.pixelSize);
    EXPECT_EQ(font.pixelSize(), c.pixelSize);
    EXPECT_EQ(font.bold(), c.bold);
    EXPECT_EQ(font.italic(), c.italic);
    EXPECT_EQ(TextOf(control), c.text);
}

// Each row follows the field order of ControlCase, with the rectangle as x, y, width, height. The
// first flag after it is sizedToText, set for Form1_Label2 and Form2_Label1 only.
INSTANTIATE_TEST_SUITE_P(Forms, ControlLayout,
                         testing::Values(ControlCase{"Form1_Label1",
                                                     [] { return Form1->Label1; },
                                                     {129, 27, 270, 32},
                                                     false,
                                                     "Arial Black",
                                                     19,
                                                     true,
                                                     false,
                                                     "Введите Фамилию и Имя"},
                                         ControlCase{"Form1_Label2",
                                                     [] { return Form1->Label2; },
                                                     {138, 58, 274, 23},
                                                     true,
                                                     "Arial Black",
                                                     16,
                                                     true,
                                                     false,
                                                     "(ПРИМЕР - Петров Николай)"},
                                         ControlCase{"Form1_Edit1",
                                                     [] { return Form1->Edit1; },
                                                     {128, 112, 277, 32},
                                                     false,
                                                     kWindowFace,
                                                     19,
                                                     false,
                                                     false,
                                                     ""},
                                         ControlCase{"Form1_Button1",
                                                     [] { return Form1->Button1; },
                                                     {216, 168, 105, 33},
                                                     false,
                                                     kWindowFace,
                                                     11,
                                                     true,
                                                     false,
                                                     "ВВОД"},
                                         ControlCase{"Form2_Image1",
                                                     [] { return Form2->Image1; },
                                                     {16, 72, 1281, 793},
                                                     false,
                                                     kWindowFace,
                                                     11,
                                                     false,
                                                     false,
                                                     ""},
                                         ControlCase{"Form2_Label1",
                                                     [] { return Form2->Label1; },
                                                     {256, 64, 881, 37},
                                                     true,
                                                     "Arial",
                                                     32,
                                                     true,
                                                     false,
                                                     "ИЗМЕРЕНИЕ МАССЫ ТЕЛА ЦИЛИНДРИЧЕСКОЙ ФОРМЫ"},
                                         ControlCase{"Form2_StringGrid1",
                                                     [] { return Form2->StringGrid1; },
                                                     {776, 148, 475, 149},
                                                     false,
                                                     "Arial Narrow",
                                                     13,
                                                     true,
                                                     true,
                                                     ""}),
                         [](const testing::TestParamInfo<ControlCase>& test) {
                             // The name ends the test's full name, as in
                             // Forms/ControlLayout.MatchesTheDesign/Form1_Edit1. It must be unique
                             // in the table and hold only letters, digits and underscores, or
                             // googletest rejects it.
                             return std::string(test.param.name);
                         });

TEST_F(FormsTest, WindowsHaveTheirDesignedFrames) {
    // No window manager says here what frame it draws: the client area is
    // what a classic frame (4-px border, 19-px caption) leaves of the design.
    const QMargins classicFrame(4, 23, 4, 4);
    EXPECT_EQ(Form1->windowTitle(), "Лабораторная работа № 1 — кафедра физики");
    // The margins are left 4, top 4 + 19 = 23, right 4 and bottom 4, so a client area of 526 x 250
    // at (417, 429) grows to the designed 534 x 277 at (413, 406).
    EXPECT_EQ(Form1->geometry().marginsAdded(classicFrame), QRect(413, 406, 534, 277));
    EXPECT_TRUE(Form1->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    EXPECT_EQ(Form2->windowTitle(), "ЛАБОРАТОРНАЯ РАБОТА № 1");
    // Here the client area is 862 x 473 at (330, 169). The window is marked maximised but still
    // hidden, so geometry() gives its restored size; showing it earlier in this test could change
    // that.
    EXPECT_EQ(Form2->geometry().marginsAdded(classicFrame), QRect(326, 146, 870, 500));
    EXPECT_FALSE(Form2->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(Form2->windowState().testFlag(Qt::WindowMaximized));
    EXPECT_TRUE(Form2->isHidden());

    // The casts give both pointers one type, which the braced list needs. WindowMinMaxButtonsHint
    // joins two bits, and testFlag is true only when both are set.
    for (QWidget* window : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form2)}) {
        // Sizeable, with caption, system menu, minimise and maximise boxes.
        EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
        EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowSystemMenuHint));
        EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_PRED2(IsFaceOrItsSubstitute, FaceShown(window), kWindowFace);
        // The list must have exactly one entry, the face shown, with no fallback names behind it.
        EXPECT_EQ(window->font().families(), QStringList{FaceShown(window)});
        EXPECT_EQ(window->font().pixelSize(), 11);
        EXPECT_FALSE(QFontInfo(window->font()).bold());
    }
}

// Reads the property itself, not what is drawn: the button shows "ВВОД" in capitals but is named
// "Ввод".
TEST_F(FormsTest, AccessibleNamesOfTheControls) {
    EXPECT_EQ(Form1->Edit1->accessibleName(), "Фамилия и имя");
    EXPECT_EQ(Form1->Button1->accessibleName(), "Ввод");
    EXPECT_EQ(Form2->StringGrid1->accessibleName(), "Результаты измерений");
}

TEST_F(FormsTest, ScreenReadersSeeTheFormsAsWindowsWithTheirCaptions) {
    for (QWidget* form : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form2)}) {
        // The interface belongs to Qt's accessibility cache, so the test must not delete it.
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->role(), QAccessible::Window);
        EXPECT_EQ(window->text(QAccessible::Name), form->windowTitle());
    }
}

TEST_F(FormsTest, DrawingOrderIsPictureThenHeadingThenGrid) {
    // childAt returns the topmost child at a point. By the design, (300, 80) lies in both the
    // heading, from (256, 64), and the picture, from (16, 72); (300, 120) is below the heading's
    // end at 64 + 37 = 101.
    QWidget* client = Form2->clientContents;
    // Where the heading overlaps the top of the picture, and where the grid
    // lies on the picture.
    EXPECT_EQ(client->childAt(300, 80), Form2->Label1);
    EXPECT_EQ(client->childAt(300, 120), Form2->Image1);
    // The hit is a widget inside the grid, not the grid itself, so its parent is compared.
    EXPECT_EQ(client->childAt(800, 160)->parentWidget(), Form2->StringGrid1);
}

namespace {

// A window made smaller than its controls scrolls; at its designed size it
// does not.
struct ScrollCase {
    const char* name;
    // Chooses Form2 when true and Form1 when false.
    bool labWindow;
    // Without the frame, since QWidget::resize leaves the frame out.
    QSize clientSize;
    bool horizontal;
    bool vertical;
};

void PrintTo(const ScrollCase& c, std::ostream* os) {
    *os << c.name;
}

class ClientScrolling : public FormsTest, public testing::WithParamInterface<ScrollCase> {};

} // namespace

TEST_P(ClientScrolling, ScrollBarsOnlyWhenTheControlsDoNotFit) {
    const ScrollCase& c = GetParam();
    // One cast is enough: it gives the conditional a common type to which Form1 converts.
    QWidget* window = c.labWindow ? static_cast<QWidget*>(Form2) : Form1;
    QScrollArea* client = c.labWindow ? Form2->clientArea : Form1->clientArea;
    // Form2 starts out maximised, and showing it in that state would override the size set next.
    window->setWindowState(Qt::WindowNoState);
    window->resize(c.clientSize);
    window->show();
    // Scroll bars count as visible only once the window is shown and laid out, so the checks wait
    // for that.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(client->horizontalScrollBar()->isVisible(), c.horizontal);
    EXPECT_EQ(client->verticalScrollBar()->isVisible(), c.vertical);
}

// By the design, the name window's controls reach 138 + 274 = 412 to the right (Label2) and 168 +
// 33 = 201 down (Button1), which is the "just fits" row. One bar must not bring the other: at 300
// x 250 there are 49 spare pixels of height for the horizontal bar. The lab window's picture
// reaches 16 + 1281 = 1297 and 72 + 793 = 865, within 1400 x 900 but well beyond 862 x 473.
INSTANTIATE_TEST_SUITE_P(
    Forms, ClientScrolling,
    testing::Values(ScrollCase{"NameWindowAsDesigned", false, {526, 250}, false, false},
                    ScrollCase{"NameWindowJustFits", false, {412, 201}, false, false},
                    ScrollCase{"NameWindowNarrow", false, {300, 250}, true, false},
                    ScrollCase{"NameWindowLow", false, {526, 150}, false, true},
                    ScrollCase{"LabWindowLarge", true, {1400, 900}, false, false},
                    ScrollCase{"LabWindowRestored", true, {862, 473}, true, true}),
    [](const testing::TestParamInfo<ScrollCase>& test) { return std::string(test.param.name); });

namespace {

// Renders the whole widget for one pixel; take one image with Render when several points are
// needed.
QColor PixelAt(QWidget* widget, QPoint point) {
    return Render(widget).pixelColor(point);
}

// Looks for the exact colour. Smoothed glyph edges are blends and do not count, so a text is found
// only if a stroke covers at least one pixel fully. An empty image gives false.
bool HasPixelOf(const QImage& image, const QColor& color) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == color) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

TEST_F(FormsTest, FixedColoursAreSkyBlueAndRed) {
    // The point (5, 5) is clear of the controls, which start at x = 128 in one window and x = 16
    // in the other.
    EXPECT_EQ(PixelAt(Form1->clientContents, {5, 5}), kSkyBlue);
    EXPECT_EQ(PixelAt(Form2->clientContents, {5, 5}), kSkyBlue);
    for (QLabel* label : {Form1->Label1, Form1->Label2}) {
        const QImage image = Render(label);
        EXPECT_TRUE(HasPixelOf(image, kRed)) << label->objectName().toStdString();
        // The label is rendered by itself, so this corner shows its own background and not the
        // window behind it.
        EXPECT_EQ(image.pixelColor(0, image.height() - 1), kSkyBlue);
    }
}

TEST_F(FormsTest, DesktopColoursFollowTheApplicationPalette) {
    // The palette belongs to the application and outlives the windows; left changed, it would
    // colour the tests that run after this one.
    const QPalette original = QApplication::palette();
    QPalette dark = original;
    dark.setColor(QPalette::Base, QColor(20, 20, 20));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    // Delivers events still queued by the palette change before anything is rendered.
    QApplication::processEvents();

    const QImage edit = Render(Form1->Edit1);
    // Six pixels in from the right edge and halfway down is inside the frame, and the box is
    // empty, so only its background can be there.
    EXPECT_EQ(edit.pixelColor(edit.width() - 6, edit.height() / 2), QColor(20, 20, 20));
    // The window colour stays sky blue whatever the scheme, and the scheme's
    // light text would not read on it: the heading turns black there.
    EXPECT_EQ(PixelAt(Form1->clientContents, {5, 5}), kSkyBlue);
    const QImage heading = Render(Form2->Label1);
    EXPECT_FALSE(HasPixelOf(heading, QColor(230, 230, 230)));
    EXPECT_TRUE(HasPixelOf(heading, QColor(Qt::black)));

    QApplication::setPalette(original);
}

namespace {

// The scheme's text colour and what the heading is drawn in on sky blue.
struct HeadingColourCase {
    const char* name;
    QColor schemeText;
    QColor heading;
};

void PrintTo(const HeadingColourCase& c, std::ostream* os) {
    *os << c.name;
}

class HeadingColour : public FormsTest, public testing::WithParamInterface<HeadingColourCase> {};

} // namespace

// Sets just the scheme's text colour, then checks the heading twice: in the pixels drawn and in
// the palette it is drawn from.
TEST_P(HeadingColour, IsTheSchemesTextWhereItReadsOnSkyBlue) {
    const HeadingColourCase& c = GetParam();
    const QPalette original = QApplication::palette();
    QPalette scheme = original;
    scheme.setColor(QPalette::Text, c.schemeText);
    QApplication::setPalette(scheme);
    QApplication::processEvents();

    EXPECT_TRUE(HasPixelOf(Render(Form2->Label1), c.heading));
    EXPECT_EQ(Form2->Label1->palette().color(QPalette::Text), c.heading);

    QApplication::setPalette(original);
}

// By the WCAG contrast ratio against sky blue, navy (about 9.4) and dark red (about 7.4) are kept,
// while mid blue (about 3.6), white (1.7) and light grey (about 1.4) give way to black. Mid blue
// shows that being darker than the background is not enough.
INSTANTIATE_TEST_SUITE_P(
    Schemes, HeadingColour,
    testing::Values(HeadingColourCase{"Black", Qt::black, Qt::black},
                    HeadingColourCase{"Navy", QColor(0, 0, 128), QColor(0, 0, 128)},
                    HeadingColourCase{"DarkRed", QColor(110, 0, 0), QColor(110, 0, 0)},
                    HeadingColourCase{"LightGrey", QColor(230, 230, 230), Qt::black},
                    HeadingColourCase{"White", Qt::white, Qt::black},
                    HeadingColourCase{"MidBlue", QColor(40, 90, 200), Qt::black}),
    [](const testing::TestParamInfo<HeadingColourCase>& test) {
        return std::string(test.param.name);
    });

TEST_F(FormsTest, HeadingIsOpaqueOverThePicture) {
    QImage black(1280, 770, QImage::Format_RGB32);
    black.fill(Qt::black);
    QTemporaryFile picture;
    ASSERT_TRUE(WriteJpeg(picture, black));
    // The temporary file is deleted when picture goes out of scope, so it has to live until the
    // render below has read it.
    Form2->Image1->setPictureFile(picture.fileName());

    // Below the first letter, in the heading's descent, the picture would
    // show through a transparent label.
    const QImage client = Render(Form2->clientContents);
    // bottom() is the last row inside the label, y + height - 1: with the designed 64 and 37 it is
    // 100.
    const QPoint belowFirstLetter(Form2->Label1->x() + 2, Form2->Label1->geometry().bottom());
    // The point must lie over the picture, which starts at y = 72; above it the window's own sky
    // blue would let the test pass with a transparent label.
    ASSERT_GT(belowFirstLetter.y(), Form2->Image1->y());
    EXPECT_EQ(client.pixelColor(belowFirstLetter), kSkyBlue);
}
