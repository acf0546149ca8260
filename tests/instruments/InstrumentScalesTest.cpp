/*
 * Checks the arithmetic that splits a reading into what each scale shows, and the shape models
 * that place the scales' lines, against tables worked out by hand. Each table row passes through
 * both: the split is compared with the row directly, then a shape is built from the same reading
 * and its range, and its line positions must lead back to the same figures. The range functions
 * come first in that chain, since a shape needs one end of the range, and a last table tests them
 * alone at their boundaries.
 */
#include "InstrumentScales.h"

#include "CaliperShape.h"
#include "MicrometerShape.h"
#include "ReadingDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

namespace {

// How close, in model millimetres, a line must come to another to coincide.
constexpr double kCoincide = 1e-6;

// Caliper: h = a + k/10.

struct CaliperCase {
    // A Decimal is units divided by ten to the power of decimals, so {314, 1} is 31.4 mm.
    Decimal length;
    std::int64_t mainMark;
    // Tenths past the main mark, 0 to 9; the line of that number is the one that meets a mark.
    int vernierLine;
};

// GoogleTest finds this by argument-dependent lookup and names a failing case with it: 31.4 mm
// prints as "length 314e-1".
void PrintTo(const CaliperCase& c, std::ostream* os) {
    *os << "length " << c.length.units << "e-" << c.length.decimals;
}

class CaliperScalesTest : public testing::TestWithParam<CaliperCase> {};

TEST_P(CaliperScalesTest, MainMarkAndVernierLine) {
    const CaliperCase& c = GetParam();
    const CaliperScales scales = CaliperScalesOf(c.length);
    EXPECT_EQ(scales.mainMark, c.mainMark);
    EXPECT_EQ(scales.vernierLine, c.vernierLine);
}

TEST_P(CaliperScalesTest, VernierZeroStandsPastMainMark) {
    const CaliperCase& c = GetParam();
    const auto range = CaliperRangeFor(c.length);
    // Fatal, because the range is dereferenced to build the shape.
    ASSERT_TRUE(range);
    const CaliperShape caliper(Millimetres(c.length), static_cast<int>(range->toMm),
                               CaliperShape::kVernierReach);
    // The vernier's lines come in order from its zero, so the front one is the zero line.
    const double zero = caliper.vernierScale().front().line.from.x;
    const auto mark = static_cast<double>(c.mainMark);
    EXPECT_GE(zero, mark - kCoincide);
    // The zero stands at most 0.9 mm past its mark; half a tenth more is left for rounding. For
    // 31.4 mm the window runs from 31 to 31.95.
    EXPECT_LT(zero, mark + 1.0 - 0.05);
}

TEST_P(CaliperScalesTest, OnlyVernierLineKMeetsAMainMark) {
    const CaliperCase& c = GetParam();
    const auto range = CaliperRangeFor(c.length);
    ASSERT_TRUE(range);
    const CaliperShape caliper(Millimetres(c.length), static_cast<int>(range->toMm),
                               CaliperShape::kVernierReach);
    std::vector<double> marks;
    for (const auto& g : caliper.mainScale()) {
        marks.push_back(g.line.from.x);
    }
    const auto vernier = caliper.vernierScale();
    // The lines are indexed by number below, so a wrong count must stop the test here.
    ASSERT_EQ(vernier.size(), CaliperShape::kVernierDivisions + 1);
    for (int k = 0; k < CaliperShape::kVernierDivisions; ++k) {
        const double x = vernier[k].line.from.x;
        // Distance alone decides, so the marks need not be sorted.
        const double nearest =
            *std::min_element(marks.begin(), marks.end(), [x](double a, double b) {
                return std::abs(a - x) < std::abs(b - x);
            });
        if (k == c.vernierLine) {
            EXPECT_NEAR(x, nearest, kCoincide) << "vernier line " << k;
        } else {
            // The others miss by a tenth of a millimetre or more.
            EXPECT_GT(std::abs(x - nearest), 0.1 - kCoincide) << "vernier line " << k;
        }
    }
    // The line k meets: mark a + 2k.
    EXPECT_NEAR(vernier[c.vernierLine].line.from.x,
                static_cast<double>(c.mainMark + 2 * c.vernierLine), kCoincide);
}

// Pairs such as 150.0 and 150.1 stand on each side of a change of range, and a k of 9 comes just
// before the next main mark.
INSTANTIATE_TEST_SUITE_P(
    Lengths, CaliperScalesTest,
    testing::Values(CaliperCase{{0, 1}, 0, 0}, CaliperCase{{9, 1}, 0, 9},
                    CaliperCase{{234, 1}, 23, 4}, CaliperCase{{314, 1}, 31, 4},
                    CaliperCase{{1473, 1}, 147, 3}, CaliperCase{{1500, 1}, 150, 0},
                    CaliperCase{{1501, 1}, 150, 1}, CaliperCase{{2499, 1}, 249, 9},
                    CaliperCase{{8126, 1}, 812, 6}, CaliperCase{{9999, 1}, 999, 9},
                    CaliperCase{{10000, 1}, 1000, 0},
                    // A closed caliper's zero error below zero: line 8 past mark -1.
                    CaliperCase{{-2, 1}, -1, 8}, CaliperCase{{-9, 1}, -1, 1}));

// Micrometer: d = whole + half + k/100.

struct MicrometerCase {
    // In hundredths of a millimetre: {578, 2} is 5.78 mm.
    Decimal diameter;
    std::int64_t whole;
    bool half;
    // Hundredths past the last whole or half millimetre, 0 to 49, since one turn of the thimble is
    // half a millimetre.
    int division;
};

void PrintTo(const MicrometerCase& c, std::ostream* os) {
    *os << "diameter " << c.diameter.units << "e-" << c.diameter.decimals;
}

class MicrometerScalesTest : public testing::TestWithParam<MicrometerCase> {};

TEST_P(MicrometerScalesTest, SleeveAndThimble) {
    const MicrometerCase& c = GetParam();
    // 5.78 mm is 5 whole, a half because 0.78 reaches 0.5, and the 28 hundredths left over. Below
    // zero the whole rounds down: -0.02 is -1 + 0.5 + 0.48.
    const MicrometerScales scales = MicrometerScalesOf(c.diameter);
    EXPECT_EQ(scales.wholeMillimetres, c.whole);
    EXPECT_EQ(scales.halfShown, c.half);
    EXPECT_EQ(scales.thimbleDivision, c.division);
}

TEST_P(MicrometerScalesTest, SleeveShowsWholeAndHalfMillimetres) {
    const MicrometerCase& c = GetParam();
    const auto range = MicrometerRangeFor(c.diameter);
    ASSERT_TRUE(range);
    const MicrometerShape micrometer(Millimetres(c.diameter), static_cast<int>(range->fromMm));
    // Minus one means that no line was seen. It is also the whole part expected of a reading just
    // below zero, where the thimble covers every line, so the comparison after the loop holds
    // there too.
    double lastWhole = -1.0;
    double lastHalf = -1.0;
    // Keeps the highest whole line and the highest half line apart, as the reading is taken from
    // the last of each.
    for (const auto& line : micrometer.sleeveScale()) {
        // Uncovered means left of the thimble's edge, at most touching it.
        EXPECT_LE(line.line.from.x, micrometer.thimbleEdge() + kCoincide);
        // A millimetre of the sleeve per millimetre of the reading, from the
        // thimble's edge at the range's start.
        EXPECT_NEAR(line.line.from.x, micrometer.scaleZero() + (line.mm - micrometer.rangeFrom()),
                    kCoincide);
        (line.half ? lastHalf : lastWhole) = std::max(line.half ? lastHalf : lastWhole, line.mm);
    }
    EXPECT_EQ(lastWhole, static_cast<double>(c.whole));
    // Without a half shown, the last one uncovered belongs to the millimetre before: at 7.49 mm
    // that is 6.5.
    const double expectedHalf = c.half ? c.whole + 0.5 : c.whole - 0.5;
    // The sleeve starts at its range's lower end. For 25.01 mm on 25 to 50 the half before would
    // be 24.5, which that sleeve does not carry.
    if (expectedHalf > static_cast<double>(range->fromMm)) {
        EXPECT_EQ(lastHalf, expectedHalf);
    } else {
        EXPECT_EQ(lastHalf, -1.0); // none uncovered yet
    }
}

TEST_P(MicrometerScalesTest, ThimbleDivisionMeetsDatumLine) {
    const MicrometerCase& c = GetParam();
    const auto range = MicrometerRangeFor(c.diameter);
    ASSERT_TRUE(range);
    const MicrometerShape micrometer(Millimetres(c.diameter), static_cast<int>(range->fromMm));
    const double datum = micrometer.datumLine().from.y;
    // Neighbouring divisions stand a fiftieth of the circumference apart.
    const double spacing = 2.0 * std::numbers::pi * MicrometerShape::kThimbleRadius /
                           MicrometerShape::kThimbleDivisions;
    // No division has the number -1, so finding none on the datum line fails the last check.
    int onDatum = -1;
    for (const auto& line : micrometer.thimbleScale()) {
        if (std::abs(line.line.from.y - datum) < kCoincide) {
            EXPECT_EQ(onDatum, -1) << "two divisions on the datum line";
            onDatum = line.division;
        } else {
            // The slack below a full spacing allows for the curve: seen from the side, a neighbour
            // 7.2 degrees round the thimble stands 0.1253 radii away, against an arc of 0.1257.
            EXPECT_GT(std::abs(line.line.from.y - datum), 0.9 * spacing) << line.division;
        }
    }
    EXPECT_EQ(onDatum, c.division);
}

// Neighbours such as 0.49 and 0.50, or 7.49 and 7.50, catch a half millimetre uncovered one
// division early or late.
INSTANTIATE_TEST_SUITE_P(
    Diameters, MicrometerScalesTest,
    testing::Values(MicrometerCase{{0, 2}, 0, false, 0}, MicrometerCase{{49, 2}, 0, false, 49},
                    MicrometerCase{{50, 2}, 0, true, 0}, MicrometerCase{{578, 2}, 5, true, 28},
                    MicrometerCase{{749, 2}, 7, false, 49}, MicrometerCase{{750, 2}, 7, true, 0},
                    MicrometerCase{{777, 2}, 7, true, 27}, MicrometerCase{{2499, 2}, 24, true, 49},
                    MicrometerCase{{2500, 2}, 25, false, 0},
                    MicrometerCase{{2501, 2}, 25, false, 1}, MicrometerCase{{2551, 2}, 25, true, 1},
                    MicrometerCase{{48055, 2}, 480, true, 5},
                    MicrometerCase{{49999, 2}, 499, true, 49},
                    MicrometerCase{{50000, 2}, 500, false, 0},
                    // A closed micrometer's zero error below zero: division 48
                    // past the half-millimetre before the zero, every line covered.
                    MicrometerCase{{-2, 2}, -1, true, 48}, MicrometerCase{{-48, 2}, -1, true, 2}));

// The instrument's range.

struct RangeCase {
    // Chooses which of the two range functions the case is put to.
    bool caliper;
    Decimal reading;
    // Empty when no instrument of that kind holds the reading; the upper end is then not looked
    // at.
    std::optional<std::int64_t> from;
    std::int64_t to = 0;
};

void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << (c.caliper ? "length " : "diameter ") << c.reading.units << "e-" << c.reading.decimals;
}

class InstrumentRangeTest : public testing::TestWithParam<RangeCase> {};

TEST_P(InstrumentRangeTest, SmallestRangeThatHoldsTheReading) {
    const RangeCase& c = GetParam();
    const auto range = c.caliper ? CaliperRangeFor(c.reading) : MicrometerRangeFor(c.reading);
    // Both must be present or both empty. Being fatal, it also makes the dereference of the
    // expected start below valid.
    ASSERT_EQ(range.has_value(), c.from.has_value());
    if (range) {
        EXPECT_EQ(range->fromMm, *c.from);
        EXPECT_EQ(range->toMm, c.to);
    }
}

// With no decimals this is in whole millimetres, and converting it to tenths or hundredths by
// multiplying would overflow 64 bits.
constexpr std::int64_t kHugeUnits = std::numeric_limits<std::int64_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Boundaries, InstrumentRangeTest,
    testing::Values(RangeCase{true, {0, 1}, 0, 150}, RangeCase{true, {1500, 1}, 0, 150},
                    RangeCase{true, {1501, 1}, 0, 250}, RangeCase{true, {2500, 1}, 0, 250},
                    RangeCase{true, {2501, 1}, 0, 500}, RangeCase{true, {5000, 1}, 0, 500},
                    RangeCase{true, {5001, 1}, 0, 1000}, RangeCase{true, {10000, 1}, 0, 1000},
                    RangeCase{true, {10001, 1}, std::nullopt},
                    // A pasted huge name gives a of 10^15 and more.
                    RangeCase{true, {1'000'000'000'000'004, 1}, std::nullopt},
                    RangeCase{true, {kHugeUnits, 0}, std::nullopt},
                    // A zero error: less than a millimetre below zero on the caliper, whose
                    // main scale has no mark before 0, half a millimetre on the micrometer.
                    RangeCase{true, {-1, 1}, 0, 150}, RangeCase{true, {-9, 1}, 0, 150},
                    RangeCase{true, {-10, 1}, std::nullopt}, RangeCase{false, {-50, 2}, 0, 25},
                    RangeCase{false, {-51, 2}, std::nullopt}, RangeCase{false, {0, 2}, 0, 25},
                    RangeCase{false, {2500, 2}, 0, 25}, RangeCase{false, {2501, 2}, 25, 50},
                    RangeCase{false, {5000, 2}, 25, 50}, RangeCase{false, {5001, 2}, 50, 75},
                    RangeCase{false, {47500, 2}, 450, 475}, RangeCase{false, {47501, 2}, 475, 500},
                    RangeCase{false, {50000, 2}, 475, 500},
                    RangeCase{false, {50001, 2}, std::nullopt},
                    RangeCase{false, {10'000'000'000'000'004, 2}, std::nullopt},
                    RangeCase{false, {kHugeUnits, 0}, std::nullopt},
                    // Whole millimetres, without the readings' decimals.
                    RangeCase{false, {25, 0}, 0, 25}, RangeCase{false, {26, 0}, 25, 50},
                    RangeCase{true, {150, 0}, 0, 150}, RangeCase{true, {151, 0}, 0, 250}));

} // namespace
