/*
 * Checks the clipping functions against shapes simple enough to work out by hand: a segment,
 * polygon or polyline goes in, and the part expected to survive is written out as coordinates or
 * as an area. Most checks clip against one shared box, while the region and fill-rule tests bring
 * their own polygons. Segment and fill-rule checks are tables of named cases run through one test
 * body each. Where pieces come back as a list, their number is asserted first, because the lines
 * after it index into the list.
 */
#include "Clipping.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// Spans 0 to 10 on both axes, so a correct cut always lands on a coordinate of 0 or 10.
const Rect kBox{0, 0, 10, 10};

struct SegmentCase {
    const char* name;
    Segment segment;
    // Empty when no part of the segment may be kept.
    std::optional<Segment> inside;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SegmentCase; without it a failure would print the struct's raw bytes.
void PrintTo(const SegmentCase& c, std::ostream* os) {
    *os << c.name;
}

class SegmentClipping : public testing::TestWithParam<SegmentCase> {};

// Shoelace formula: the cross products of neighbouring corners add up to twice the signed area,
// and the absolute value makes the turning direction irrelevant. For (1,1), (4,1), (4,4) the terms
// are -3, 12 and 0, so the area is 9 / 2 = 4.5. An empty polygon gives 0.
double Area(const std::vector<Point>& polygon) {
    double sum = 0.0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i];
        // The remainder pairs the last corner with the first, which closes the outline.
        const Point b = polygon[(i + 1) % polygon.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return std::abs(sum) / 2.0;
}

} // namespace

TEST_P(SegmentClipping, KeepsThePartInsideTheRectangle) {
    const SegmentCase& c = GetParam();
    const auto kept = ClipSegment(c.segment, kBox);
    // Stops here on a mismatch, so c.inside holds a value whenever kept does.
    ASSERT_EQ(kept.has_value(), c.inside.has_value());
    if (kept) {
        // Ends are compared from with from and to with to, so a result running the other way
        // fails.
        EXPECT_DOUBLE_EQ(kept->from.x, c.inside->from.x);
        EXPECT_DOUBLE_EQ(kept->from.y, c.inside->from.y);
        EXPECT_DOUBLE_EQ(kept->to.x, c.inside->to.x);
        EXPECT_DOUBLE_EQ(kept->to.y, c.inside->to.y);
    }
}

// PastACorner is the case that comparing bounds alone would get wrong: its x range 8 to 13 and y
// range -3 to 2 both overlap the box, yet the segment reaches y = 0 only at x = 11.
INSTANTIATE_TEST_SUITE_P(
    Clipping, SegmentClipping,
    testing::Values(SegmentCase{"Inside", {{1, 1}, {9, 2}}, Segment{{1, 1}, {9, 2}}},
                    SegmentCase{"AcrossBothSides", {{-5, 5}, {15, 5}}, Segment{{0, 5}, {10, 5}}},
                    SegmentCase{"OutOfTheTop", {{5, 5}, {5, -5}}, Segment{{5, 5}, {5, 0}}},
                    SegmentCase{"Diagonal", {{-2, -2}, {12, 12}}, Segment{{0, 0}, {10, 10}}},
                    SegmentCase{"Beside", {{11, 0}, {11, 10}}, std::nullopt},
                    SegmentCase{"PastACorner", {{8, -3}, {13, 2}}, std::nullopt}),
    [](const testing::TestParamInfo<SegmentCase>& test) { return std::string(test.param.name); });

TEST(PolygonClipping, CutsAlongTheRectanglesEdges) {
    // A square over the box's corner keeps a quarter; a triangle outside, nothing.
    const std::vector<Point> corner = ClipPolygon({{5, 5}, {15, 5}, {15, 15}, {5, 15}}, kBox);
    EXPECT_DOUBLE_EQ(Area(corner), 25.0);
    // The area says nothing about position, so each corner is checked too. Corners on x = 10 or y
    // = 10 must count as contained.
    for (const Point p : corner) {
        EXPECT_TRUE(kBox.contains(p)) << p.x << "," << p.y;
    }
    EXPECT_TRUE(ClipPolygon({{11, 1}, {15, 1}, {13, 5}}, kBox).empty());
    EXPECT_DOUBLE_EQ(Area(ClipPolygon({{1, 1}, {4, 1}, {4, 4}}, kBox)), 4.5);
    // A band past both sides keeps the box's width.
    EXPECT_DOUBLE_EQ(Area(ClipPolygon({{-10, 2}, {20, 2}, {20, 4}, {-10, 4}}, kBox)), 20.0);
}

TEST(PolylineClipping, KeepsEachStretchInside) {
    // In, out over the right side, and back in.
    const auto pieces = ClipPolyline({{5, 2}, {15, 2}, {15, 8}, {5, 8}}, kBox);
    ASSERT_EQ(pieces.size(), 2u);
    // The cut point (10, 2) ends the first piece, and the re-entry point (10, 8) starts the
    // second, which keeps the line's direction.
    EXPECT_EQ(pieces[0], (std::vector<Point>{{5, 2}, {10, 2}}));
    EXPECT_EQ(pieces[1], (std::vector<Point>{{10, 8}, {5, 8}}));
}

TEST(RegionClipping, KeepsWhatLiesOverAnyRegion) {
    // Two boxes side by side with a gap; a line across both keeps two pieces.
    const std::vector<std::vector<Point>> regions{{{0, 0}, {4, 0}, {4, 4}, {0, 4}},
                                                  {{6, 0}, {10, 0}, {10, 4}, {6, 4}}};
    // At y = 2 the line is covered from 0 to 4 and from 6 to 10; at y = 5 it passes both boxes,
    // which end at 4.
    const auto pieces = PolylineWithin({{-1, 2}, {11, 2}}, regions);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0], (std::vector<Point>{{0, 2}, {4, 2}}));
    EXPECT_EQ(pieces[1], (std::vector<Point>{{6, 2}, {10, 2}}));
    EXPECT_TRUE(PolylineWithin({{-1, 5}, {11, 5}}, regions).empty());
}

TEST(EvenOdd, APolygonInsideAnotherIsAHole) {
    const std::vector<std::vector<Point>> frame{{{0, 0}, {10, 0}, {10, 10}, {0, 10}},
                                                {{3, 3}, {7, 3}, {7, 7}, {3, 7}}};
    // One polygon surrounds (1, 1), an odd count; two surround (5, 5) and none (12, 5), both even.
    EXPECT_TRUE(InsideEvenOdd({1, 1}, frame));
    EXPECT_FALSE(InsideEvenOdd({5, 5}, frame));
    EXPECT_FALSE(InsideEvenOdd({12, 5}, frame));
}

namespace {

using Polygons = std::vector<std::vector<Point>>;

// Reversing the corners keeps the outline but flips its turning direction, which matters to the
// NonZero rule only.
std::vector<Point> Square(double from, double to, bool reversed = false) {
    std::vector<Point> square{{from, from}, {to, from}, {to, to}, {from, to}};
    if (reversed) {
        std::reverse(square.begin(), square.end());
    }
    return square;
}

struct CoverCase {
    const char* name;
    Polygons polygons;
    FillRule rule;
    std::vector<Segment> outside; // of the line from (-5, 5) to (15, 5)
};

void PrintTo(const CoverCase& c, std::ostream* os) {
    *os << c.name;
}

class SegmentOutsideArea : public testing::TestWithParam<CoverCase> {};

} // namespace

TEST_P(SegmentOutsideArea, KeepsWhatTheFillRuleLeavesBare) {
    const CoverCase& c = GetParam();
    const std::vector<Segment> pieces = SegmentOutside({{-5, 5}, {15, 5}}, c.polygons, c.rule);
    ASSERT_EQ(pieces.size(), c.outside.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // The index is printed to tell which piece differs.
        EXPECT_EQ(pieces[i].from, c.outside[i].from) << i;
        EXPECT_EQ(pieces[i].to, c.outside[i].to) << i;
    }
}

// Under NonZero an inner square turning the same way raises the winding number to 2, still filled,
// while a reversed one brings it to 1 - 1 = 0 and leaves 3 to 7 bare. The overlapping parts share
// 4 to 6, covered twice: filled under NonZero, bare under EvenOdd.
INSTANTIATE_TEST_SUITE_P(
    FillRules, SegmentOutsideArea,
    testing::Values(CoverCase{"EvenOddFrameHasAHole",
                              {Square(0, 10), Square(3, 7)},
                              FillRule::EvenOdd,
                              {{{-5, 5}, {0, 5}}, {{3, 5}, {7, 5}}, {{10, 5}, {15, 5}}}},
                    CoverCase{"NonZeroFillsAnInnerSquareTurningTheSameWay",
                              {Square(0, 10), Square(3, 7)},
                              FillRule::NonZero,
                              {{{-5, 5}, {0, 5}}, {{10, 5}, {15, 5}}}},
                    CoverCase{"NonZeroLeavesAHoleTurningTheOtherWay",
                              {Square(0, 10), Square(3, 7, true)},
                              FillRule::NonZero,
                              {{{-5, 5}, {0, 5}}, {{3, 5}, {7, 5}}, {{10, 5}, {15, 5}}}},
                    CoverCase{"NonZeroJoinsOverlappingParts",
                              {Square(0, 6), {{4, 0}, {10, 0}, {10, 10}, {4, 10}}},
                              FillRule::NonZero,
                              {{{-5, 5}, {0, 5}}, {{10, 5}, {15, 5}}}},
                    CoverCase{"EvenOddBaresWhereTwoOverlap",
                              {Square(0, 6), {{4, 0}, {10, 0}, {10, 10}, {4, 10}}},
                              FillRule::EvenOdd,
                              {{{-5, 5}, {0, 5}}, {{4, 5}, {6, 5}}, {{10, 5}, {15, 5}}}},
                    CoverCase{"NothingCoversALineBeside",
                              {Square(0, 3)},
                              FillRule::NonZero,
                              {{{-5, 5}, {15, 5}}}}),
    [](const testing::TestParamInfo<CoverCase>& test) { return std::string(test.param.name); });
