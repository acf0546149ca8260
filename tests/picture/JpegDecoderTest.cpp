/*
 * Checks DecodeJpeg in two ways: byte for byte against what DecodeWithDjpeg makes of the same
 * JPEG, and loosely against the pattern that was encoded. The first runs once for each Sample,
 * covering colour, greyscale, progressive and subsampled input. The second needs no reference
 * decoder and looks at where rows land in the QImage.
 */
#include "JpegDecoder.h"

#include "JpegSamples.h"
#include "JpegWriter.h"
#include "ReferenceDecoder.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// The JPEG is held as a function, so it is read or encoded inside the test that uses it, and an
// exception from LabPictureBytes surfaces there.
struct Sample {
    std::string name;
    std::function<QByteArray()> jpeg;
};

void PrintTo(const Sample& sample, std::ostream* out) {
    *out << sample.name;
}

// The first differing pixel, or an empty string when the images are equal.
std::string FirstDifference(const QImage& actual, const QImage& expected) {
    // The bounds come from `expected` alone, so the caller must first make sure that the sizes
    // match. Going row by row leaves the padding bytes out of the comparison.
    for (int y = 0; y < expected.height(); ++y) {
        const uchar* a = actual.constScanLine(y);
        const uchar* e = expected.constScanLine(y);
        // Here x counts bytes, not pixels: byte 50 is pixel 50 / 3 = 16, channel 50 % 3 = 2, blue.
        for (int x = 0; x < expected.width() * 3; ++x) {
            if (a[x] != e[x]) {
                return "pixel (" + std::to_string(x / 3) + ", " + std::to_string(y) + ") channel " +
                       std::to_string(x % 3) + ": " + std::to_string(a[x]) + " instead of " +
                       std::to_string(e[x]);
            }
        }
    }
    return {};
}

class DecoderMatchesDjpeg : public testing::TestWithParam<Sample> {};

TEST_P(DecoderMatchesDjpeg, PixelForPixel) {
    const QByteArray jpeg = GetParam().jpeg();
    const ReferenceDecode reference = DecodeWithDjpeg(jpeg);
    ASSERT_FALSE(reference.image.isNull()) << reference.error.toStdString();

    const QImage decoded = DecodeJpeg(jpeg);
    EXPECT_EQ(decoded.format(), QImage::Format_RGB888);
    ASSERT_EQ(decoded.size(), reference.image.size());
    EXPECT_EQ(FirstDifference(decoded, reference.image), "");
}

JpegSettings Settings(bool subsampleChroma, bool progressive, bool grayscale) {
    JpegSettings settings;
    settings.subsampleChroma = subsampleChroma;
    settings.progressive = progressive;
    settings.grayscale = grayscale;
    return settings;
}

// Each sample's name becomes part of a test name, so it must be unique here and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Samples, DecoderMatchesDjpeg,
    testing::Values(
        Sample{"LabPicture", LabPictureBytes},
        Sample{"OddSizeFullChroma",
               [] { return EncodeJpeg(SamplePattern(), Settings(false, false, false)); }},
        Sample{"OddSizeSubsampledChroma",
               [] { return EncodeJpeg(SamplePattern(), Settings(true, false, false)); }},
        Sample{"Progressive",
               [] { return EncodeJpeg(SamplePattern(), Settings(true, true, false)); }},
        Sample{"Greyscale",
               [] { return EncodeJpeg(SamplePattern(), Settings(false, false, true)); }}),
    [](const testing::TestParamInfo<Sample>& test) { return test.param.name; });

TEST(DecodeJpeg, KeepsEveryRowWhereQImageExpectsIt) {
    // Three bytes a pixel at an odd width leaves padding at the end of each
    // QImage row; a decoder ignoring bytesPerLine shears the picture.
    const QImage pattern = SamplePattern(37, 23);
    const QImage decoded = DecodeJpeg(EncodeJpeg(pattern, Settings(false, false, false)));
    ASSERT_EQ(decoded.size(), pattern.size());
    // 37 pixels take 111 bytes, which QImage rounds up to 112. Without that spare byte the test
    // could not tell a shifted row from a right one.
    ASSERT_NE(decoded.bytesPerLine(), decoded.width() * 3);
    // Rows packed 111 bytes apart would be 11 bytes off at row 11 and 22 at row 22, while row 0
    // would still look right.
    for (int y : {0, 11, 22}) {
        for (int x : {0, 18, 36}) {
            const QColor expected = pattern.pixelColor(x, y);
            const QColor actual = decoded.pixelColor(x, y);
            // JPEG is lossy, so the colours only have to come close to the pattern's.
            EXPECT_NEAR(actual.red(), expected.red(), 24) << "at " << x << ", " << y;
            EXPECT_NEAR(actual.green(), expected.green(), 24) << "at " << x << ", " << y;
            EXPECT_NEAR(actual.blue(), expected.blue(), 24) << "at " << x << ", " << y;
        }
    }
}

} // namespace
