#include "Lettering.h"
#include "SvgPainting.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <gtest/gtest.h>
#include <string>

// What the drawings reckon a line of lettering takes (Lettering.h) holds
// what Qt lays out in their families: how wide, and for the numbers, how
// far up and down from the middle of the cap height they reach.

namespace {

struct Text {
    const char* utf8;
    bool digits;
};

void PrintTo(const Text& text, std::ostream* os) {
    *os << text.utf8;
}

class LetteringBox : public testing::TestWithParam<Text> {};

} // namespace

TEST_P(LetteringBox, HoldsWhatQtLaysOut) {
    const Text& text = GetParam();
    InstallLetteringFamilies();
    const QString shown = QString::fromUtf8(text.utf8);
    for (const int size : {6, 9, 12, 19, 28}) {
        for (const bool bold : {false, true}) {
            SCOPED_TRACE(testing::Message() << size << " px" << (bold ? " bold" : ""));
            QFont font(QString::fromStdString(LetteringFamilyList()));
            font.setPixelSize(size);
            font.setBold(bold);
            const QFontMetricsF metrics(font);
            const double width = LetteringWidth(text.utf8, {static_cast<double>(size), bold});
            EXPECT_LE(metrics.horizontalAdvance(shown), width);
            if (!text.digits) {
                continue;
            }
            // From the baseline; a pixel more either way for where the
            // rasteriser rounds.
            const QRectF ink = metrics.tightBoundingRect(shown);
            const double middle = -kCapHeight * size / 2.0;
            const double reach = kLetteringHalfHeight * size + 1.0;
            EXPECT_GE(ink.top(), middle - reach);
            EXPECT_LE(ink.bottom(), middle + reach);
        }
    }
}

// The scales' numbers, the widest a micrometer's range starts at, and the
// range written on the micrometer's frame.
INSTANTIATE_TEST_SUITE_P(Drawings, LetteringBox,
                         testing::Values(Text{"0", true}, Text{"5", true}, Text{"10", true},
                                         Text{"45", true}, Text{"150", true}, Text{"475", true},
                                         Text{"1000", true}, Text{"25–50 мм   0,01", false}));
