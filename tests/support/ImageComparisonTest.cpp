/*
 * Checks ImagesMatch with its default tolerance of 1. The parameterised cases fill two small
 * images with one colour each and vary a single channel, while the remaining tests build images by
 * hand to check the message text, the format conversion and the refusal of null or differently
 * sized images.
 */
#include "ImageComparison.h"

#include <gtest/gtest.h>

namespace {

QImage Filled(QRgb pixel) {
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(pixel);
    return image;
}

struct Case {
    const char* name;
    QRgb actual;
    QRgb expected;
    bool match;
};

// GoogleTest finds this overload through the type's namespace and prints the case's name instead
// of its raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class ImagesMatchCases : public testing::TestWithParam<Case> {};

} // namespace

TEST_P(ImagesMatchCases, AllowOneLevelPerChannel) {
    const Case& c = GetParam();
    // The conversion reduces the result to its verdict, so cases that expect a mismatch can be
    // compared with false.
    EXPECT_EQ(bool(ImagesMatch(Filled(c.actual), Filled(c.expected))), c.match);
}

INSTANTIATE_TEST_SUITE_P(
    Pixels, ImagesMatchCases,
    testing::Values(Case{"Equal", qRgba(10, 20, 30, 128), qRgba(10, 20, 30, 128), true},
                    Case{"RedOneOff", qRgba(11, 20, 30, 255), qRgba(10, 20, 30, 255), true},
                    Case{"BlueOneOffTheOtherWay", qRgba(10, 20, 29, 255), qRgba(10, 20, 30, 255),
                         true},
                    Case{"GreenTwoOff", qRgba(10, 22, 30, 255), qRgba(10, 20, 30, 255), false},
                    Case{"AlphaTwoOff", qRgba(10, 20, 30, 126), qRgba(10, 20, 30, 128), false}),
    [](const testing::TestParamInfo<Case>& test) { return std::string(test.param.name); });

TEST(ImagesMatch, NamesTheFirstDifferenceAndBothPixels) {
    QImage actual = Filled(qRgb(0, 0, 0));
    // The copy shares its pixels with the original until setPixel below detaches it, so this image
    // stays black.
    const QImage expected = actual;
    // Two pixels differ. Row 1 is scanned before row 2, so (2, 1) must be the one reported
    // although (3, 2) differs more.
    actual.setPixel(2, 1, qRgb(0, 5, 0));
    actual.setPixel(3, 2, qRgb(9, 9, 9));
    const testing::AssertionResult result = ImagesMatch(actual, expected);
    ASSERT_FALSE(result);
    EXPECT_STREQ(result.message(), "first difference beyond 1 at pixel (2, 1): rgba(0, 5, 0, 255) "
                                   "instead of rgba(0, 0, 0, 255)");
}

TEST(ImagesMatch, ComparesAcrossPixelFormatsAndRefusesOtherSizes) {
    const QImage argb = Filled(qRgb(40, 50, 60));
    // RGB888 has no alpha channel; the opaque colour comes back with alpha 255 and still matches.
    EXPECT_TRUE(ImagesMatch(argb.convertToFormat(QImage::Format_RGB888), argb));
    EXPECT_STREQ(ImagesMatch(argb.copy(0, 0, 4, 2), argb).message(), "size 4 x 2 instead of 4 x 3");
    EXPECT_FALSE(ImagesMatch(QImage(), argb));
}
