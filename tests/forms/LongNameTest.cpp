// Names far beyond anything typed by hand, pasted into the name box: the box
// keeps them whole, the readings follow the byte sum, and both windows still
// paint and take events afterwards.
#include "FormsFixture.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

struct LongName {
    const char* what;
    QString piece; // repeated to make the name
    qsizetype repeats;
    long long pieceSum; // the piece's Windows-1251 bytes added up as signed values
};

void PrintTo(const LongName& c, std::ostream* os) {
    *os << c.what;
}

class LongNamePaste : public FormsTest, public testing::WithParamInterface<LongName> {};

} // namespace

TEST_P(LongNamePaste, GivesTheReadingsOfItsByteSumAndStaysResponsive) {
    const LongName& c = GetParam();
    const QString name = c.piece.repeated(c.repeats);
    QApplication::clipboard()->setText(name);

    ASSERT_TRUE(ShowActive(Form1));
    PressKey(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Form1->Edit1);
    PressKey(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(Form1->Edit1->text().size(), name.size());
    // The box must still paint with all of it in.
    EXPECT_FALSE(Render(Form1).isNull());

    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    const long long a = std::llabs(c.pieceSum * c.repeats) / 10;
    const QString base = QString::number(a);
    EXPECT_EQ(Form2->StringGrid1->cell(1, 1), "   " + base + ",4");
    EXPECT_EQ(Form2->StringGrid1->cell(3, 2), "   " + base);
    EXPECT_EQ(Form2->StringGrid1->cell(5, 2), "   " + base + ",04");
    EXPECT_TRUE(Form1->isHidden());

    // Events still flow: a queued call runs and the lab window paints.
    bool delivered = false;
    QTimer::singleShot(0, Form2, [&delivered] { delivered = true; });
    QTRY_VERIFY_WITH_TIMEOUT(delivered, 30000);
    EXPECT_FALSE(Render(Form2).isNull());
}

INSTANTIATE_TEST_SUITE_P(
    LongNames, LongNamePaste,
    testing::Values(
        // "Петров Николай " is 15 bytes summing to -313 + 32.
        LongName{"about 1 MB of Cyrillic", u"Петров Николай "_s, 70'000, -281},
        LongName{"about 10 MB of Cyrillic", u"Петров Николай "_s, 700'000, -281},
        // Every CJK character becomes one '?' (63).
        LongName{"a million characters without a byte", u"中"_s, 1'000'000, 63},
        // Combining marks with nothing to combine with stay marks: one '?' each.
        LongName{"a million combining marks", u"\u0301"_s, 1'000'000, 63}));
