/*
 * Writes small JPEG files with known settings and checks that ReadJpegHeader reports those
 * settings back. The cases vary subsampling, frame type and density, while the size and colour
 * model stay fixed; a separate test covers a single-component file.
 */
#include "JpegHeader.h"

#include "JpegSamples.h"
#include "JpegWriter.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct HeaderCase {
    std::string name;
    JpegSettings settings;
    // The second byte of the start-of-frame marker: 0xC0 for baseline, 0xC2 for progressive.
    int frameMarker;
    // Horizontal and vertical factors in component order. {2, 2} followed by two {1, 1} means one
    // chroma sample for each 2 x 2 pixels.
    QList<JpegHeader::Sampling> sampling;
};

void PrintTo(const HeaderCase& c, std::ostream* out) {
    *out << c.name;
}

JpegSettings With(bool subsampleChroma, bool progressive, int dotsPerInch) {
    JpegSettings settings;
    settings.subsampleChroma = subsampleChroma;
    settings.progressive = progressive;
    settings.dotsPerInch = dotsPerInch;
    return settings;
}

// The lab picture's format test trusts these fields, so they must tell
// files apart, not just echo the usual values.
class JpegHeaderFields : public testing::TestWithParam<HeaderCase> {};

TEST_P(JpegHeaderFields, ReportWhatWasWritten) {
    const HeaderCase& c = GetParam();
    // Width and height differ, so a reader that swapped them would fail.
    const JpegHeader header = ReadJpegHeader(EncodeJpeg(SamplePattern(37, 23), c.settings));
    EXPECT_EQ(header.width, 37);
    EXPECT_EQ(header.height, 23);
    EXPECT_EQ(header.components, 3);
    EXPECT_TRUE(header.ycbcr);
    EXPECT_EQ(header.frameMarker, c.frameMarker);
    EXPECT_EQ(header.progressive, c.frameMarker == 0xC2);
    EXPECT_TRUE(header.jfif);
    // Unit 1 is dots per inch in JFIF, so the densities below can be compared with dotsPerInch
    // directly.
    EXPECT_EQ(header.densityUnit, 1);
    EXPECT_EQ(header.xDensity, c.settings.dotsPerInch);
    EXPECT_EQ(header.yDensity, c.settings.dotsPerInch);
    EXPECT_EQ(header.sampling, c.sampling);
}

INSTANTIATE_TEST_SUITE_P(
    Files, JpegHeaderFields,
    testing::Values(
        HeaderCase{"Baseline444", With(false, false, 96), 0xC0, {{1, 1}, {1, 1}, {1, 1}}},
        HeaderCase{"Baseline420", With(true, false, 72), 0xC0, {{2, 2}, {1, 1}, {1, 1}}},
        HeaderCase{"Progressive", With(true, true, 300), 0xC2, {{2, 2}, {1, 1}, {1, 1}}}),
    [](const testing::TestParamInfo<HeaderCase>& test) { return test.param.name; });

TEST(JpegHeaderGreyscale, HasOneComponentAndNoColour) {
    JpegSettings settings;
    settings.grayscale = true;
    const JpegHeader header = ReadJpegHeader(EncodeJpeg(SamplePattern(), settings));
    EXPECT_EQ(header.components, 1);
    EXPECT_FALSE(header.ycbcr);
}

} // namespace
