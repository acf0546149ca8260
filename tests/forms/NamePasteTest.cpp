// Text put into the name box by paste, drop or an input method keeps only
// what comes before its first line break; everything else, TAB included, is
// kept as it is. Each case ends in the base reading a that the grid shows.
#include "FormsFixture.h"
#include "LineEndCases.h"
#include "NameReadingsCases.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// How the text reaches the box.
enum class Route { CtrlV, ShiftInsert, ContextMenu, Drop, InputMethod };

struct Insertion {
    const char* name;
    Route route;
    QString before; // already in the box
    int at;         // where the text goes in
    QString inserted;
    QString kept; // the box afterwards
    int cursorAfter;
    int a;
};

void PrintTo(const Insertion& c, std::ostream* os) {
    *os << c.name;
}

// The menu's Paste: newer Qt names it, older Qt only shows its shortcut.
QAction* PasteAction(const QMenu& menu) {
    const QString shortcut = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* action : menu.actions()) {
        if (action->objectName() == u"edit-paste" || action->text().endsWith(u'\t' + shortcut)) {
            return action;
        }
    }
    return nullptr;
}

void Insert(QLineEdit* box, Route route, const QString& text) {
    switch (route) {
    case Route::CtrlV:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Route::ShiftInsert:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Route::ContextMenu: {
        QApplication::clipboard()->setText(text);
        const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
        QAction* paste = PasteAction(*menu);
        ASSERT_NE(paste, nullptr);
        ASSERT_TRUE(paste->isEnabled());
        paste->trigger();
        break;
    }
    case Route::Drop: {
        QMimeData data;
        data.setText(text);
        const QPointF at(box->width() - 4, box->height() / 2);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(box, &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(box, &drop);
        ASSERT_TRUE(drop.isAccepted());
        break;
    }
    case Route::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(box, &commit);
        break;
    }
    }
}

class NameInsertion : public FormsTest, public testing::WithParamInterface<Insertion> {};

} // namespace

TEST_P(NameInsertion, KeepsTheFirstLineOnly) {
    const Insertion& c = GetParam();
    ASSERT_TRUE(ShowActive(Form1));
    QLineEdit* box = Form1->Edit1;
    box->setFocus(Qt::OtherFocusReason);
    box->setText(c.before);
    box->setCursorPosition(c.at);

    Insert(box, c.route, c.inserted);
    EXPECT_EQ(box->text(), c.kept);
    EXPECT_EQ(box->cursorPosition(), c.cursorAfter);

    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    ASSERT_TRUE(Form2->isVisible());
    // Column 3 of the diameters shows a itself.
    EXPECT_EQ(Form2->StringGrid1->cell(3, 2), "   " + QString::number(c.a));
}

// "Петров Николай" sums to -313, so a = 31; a line feed would add 10, a
// carriage return 13.
INSTANTIATE_TEST_SUITE_P(
    Forms, NameInsertion,
    testing::Values(Insertion{"WithoutABreak", Route::CtrlV, "", 0, u"Петров Николай"_s,
                              u"Петров Николай"_s, 14, 31},
                    Insertion{"LineFeed", Route::CtrlV, "", 0, u"Петров Николай\n"_s,
                              u"Петров Николай"_s, 14, 31},
                    Insertion{"CrLf", Route::CtrlV, "", 0, u"Петров Николай\r\n"_s,
                              u"Петров Николай"_s, 14, 31},
                    Insertion{"CarriageReturn", Route::CtrlV, "", 0, u"Петров Николай\r"_s,
                              u"Петров Николай"_s, 14, 31},
                    Insertion{"LineSeparator", Route::CtrlV, "", 0, u"Петров Николай\u2028Иванов"_s,
                              u"Петров Николай"_s, 14, 31},
                    Insertion{"ParagraphSeparator", Route::CtrlV, "", 0, u"Петров Николай\u2029"_s,
                              u"Петров Николай"_s, 14, 31},
                    Insertion{"TwoLines", Route::CtrlV, "", 0, u"Петров Николай\nИванов Иван\n"_s,
                              u"Петров Николай"_s, 14, 31},
                    Insertion{"BreakFirst", Route::CtrlV, "", 0, u"\nПетров Николай"_s, "", 0, 0},
                    // -154 + 9 - 191
                    Insertion{"TabKept", Route::CtrlV, "", 0, u"Петров\tНиколай\r\n"_s,
                              u"Петров\tНиколай"_s, 14, 33},
                    // -313 + 4 * 32
                    Insertion{"SpacesKept", Route::CtrlV, "", 0, u"  Петров Николай  \n"_s,
                              u"  Петров Николай  "_s, 18, 18},
                    Insertion{"IntoTheMiddle", Route::CtrlV, u"ПетровНиколай"_s, 6, u" \nИванов"_s,
                              u"Петров Николай"_s, 7, 31},
                    Insertion{"AfterTypedText", Route::ShiftInsert, u"Петров "_s, 7,
                              u"Николай\r\n"_s, u"Петров Николай"_s, 14, 31},
                    Insertion{"ContextMenu", Route::ContextMenu, "", 0, u"Петров Николай\n"_s,
                              u"Петров Николай"_s, 14, 31},
                    Insertion{"Drop", Route::Drop, "", 0, u"Петров Николай\r\nИванов"_s,
                              u"Петров Николай"_s, 14, 31},
                    Insertion{"InputMethod", Route::InputMethod, u"Петров"_s, 6,
                              u" Николай\u2029"_s, u"Петров Николай"_s, 14, 31}),
    [](const testing::TestParamInfo<Insertion>& test) { return std::string(test.param.name); });

// The window and the instructor's tool share one rule for where a name ends.
TEST_F(FormsTest, PasteKeepsTheFirstLineByTheSharedRule) {
    ASSERT_TRUE(ShowActive(Form1));
    QLineEdit* box = Form1->Edit1;
    box->setFocus(Qt::OtherFocusReason);
    for (const LineEndCase& c : kLineEndCases) {
        box->clear();
        const QString text = QStringView(c.text).toString();
        Insert(box, Route::CtrlV, text);
        const qsizetype kept =
            c.firstLineUnits == kOneLine ? text.size() : static_cast<qsizetype>(c.firstLineUnits);
        EXPECT_EQ(box->text(), text.left(kept)) << c.what;
    }
}

class SharedName : public FormsTest, public testing::WithParamInterface<NameReadingsCase> {};

// The names every edition must read alike, put in the name box as an input
// method commits text (the clipboard's own decoding would drop a leading
// U+FEFF before the box sees it).
TEST_P(SharedName, GivesTheReadingsOfItsFirstLine) {
    const NameReadingsCase& c = GetParam();
    ASSERT_TRUE(ShowActive(Form1));
    Form1->Edit1->setFocus(Qt::OtherFocusReason);
    Insert(Form1->Edit1, Route::InputMethod, QStringView(c.name).toString());
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    ASSERT_TRUE(Form2->isVisible());
    // Column 3 of the diameters shows a itself.
    const std::int64_t a = (c.firstLineSum < 0 ? -c.firstLineSum : c.firstLineSum) / 10;
    EXPECT_EQ(Form2->StringGrid1->cell(3, 2), "   " + QString::number(a)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Forms, SharedName, testing::ValuesIn(kNameReadingsCases));
