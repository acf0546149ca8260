#include "ReadableCloseUp.h"

#include "PictureCases.h"
#include "ReadingPicture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <tuple>

// How much larger than a small view a reading is drawn so that its enlarged
// scale can be read, and where the view is panned to.

namespace {

// Views of the reading window and the page's dialog: the drawing of a
// window on an 800 × 600 screen, a phone's, the window's smallest and first.
constexpr PictureSize kViewSizes[] = {{512, 320}, {328, 260}, {360, 240}, {760, 460}, {1200, 500}};

class ReadableZoomTest : public testing::TestWithParam<std::tuple<PictureCase, PictureSize>> {};

} // namespace

TEST_P(ReadableZoomTest, EnlargesUntilTheCloseUpReadsAndNoFurther) {
    const auto& [c, view] = GetParam();
    const double plain =
        DrawReading(c.instrument, c.reading, view.width, view.height, false).closeUpPixelsPerMm;
    const double zoom = ReadableZoom(c.instrument, c.reading, view.width, view.height);
    if (plain >= kReadablePixelsPerMm) {
        EXPECT_EQ(zoom, 1.0) << plain << " px per mm";
        return;
    }
    ASSERT_GT(zoom, 1.0);
    const double width = std::ceil(view.width * zoom);
    const double height = std::ceil(view.height * zoom);
    const ReadingPicture enlarged = DrawReading(c.instrument, c.reading, width, height, true);
    EXPECT_GE(enlarged.closeUpPixelsPerMm, kReadablePixelsPerMm);
    // Larger than needed is more panning for nothing.
    EXPECT_LT(enlarged.closeUpPixelsPerMm, 1.2 * kReadablePixelsPerMm);
    // The view pans to where the reading is read, in the drawing.
    const double focus = CloseUpFocus(c.instrument, c.reading, width, height);
    EXPECT_GT(focus, 0.0);
    EXPECT_LT(focus, width);
}

INSTANTIATE_TEST_SUITE_P(Readings, ReadableZoomTest,
                         testing::Combine(testing::ValuesIn(kPictureCases),
                                          testing::ValuesIn(kViewSizes)));

TEST(ReadableZoom, NothingToEnlargeWhereNothingIsDrawn) {
    for (const PictureCase& c : kBeyondTheLargestInstrument) {
        EXPECT_EQ(ReadableZoom(c.instrument, c.reading, 360, 240), 1.0);
    }
    for (const double side : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(ReadableZoom(Instrument::Caliper, {314, 1}, side, side), 1.0) << side;
    }
}
