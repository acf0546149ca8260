/*
 * Draws each reading and works back from the reported line positions, in pixels, to the figures
 * the scale functions give for it. The fixture draws once with the hint on, so one picture holds
 * both the plain lines and the hint's marks, and two helpers pick lines out by view, kind, value
 * and hint. Pixels per millimetre are measured from neighbouring lines within a view, not taken
 * from the drawing code. Further tests tie the reported lines to the SVG text, compare pictures
 * drawn with different options, and cover readings and sizes for which no lines are drawn.
 */
#include "ReadingPicture.h"

#include "PictureCases.h"
#include "SvgNumber.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

// Where the drawing says it put the lines a reading is taken from, checked
// against what the scales say the reading is: the vernier's zero at the
// length on the main scale, its line k on a main-scale mark, the thimble's
// edge past the sleeve's last lines, the division read on the datum line.

namespace {

// The same point computed along two paths through the drawing, in pixels.
constexpr double kSame = 1e-6;

// Each view has its own scale and place in the picture, so positions are compared only within one
// view.
constexpr PictureView kViews[] = {PictureView::Overview, PictureView::CloseUp};

// Used in traces, so that a failure inside a loop over the views tells which one it was in.
std::string ViewName(PictureView view) {
    return view == PictureView::Overview ? "overview" : "close-up";
}

// The lines come back in the order they were drawn. By default the hint's marks are left out,
// since they lie over plain lines of the same kind and value and would count as duplicates.
std::vector<DrawnLine> LinesOf(const ReadingPicture& picture, PictureView view, ScaleLine line,
                               bool hint = false) {
    std::vector<DrawnLine> lines;
    for (const DrawnLine& drawn : picture.lines) {
        if (drawn.view == view && drawn.line == line && drawn.hint == hint) {
            lines.push_back(drawn);
        }
    }
    return lines;
}

// The one line of that value, or none when it is not drawn exactly once.
std::optional<DrawnLine> LineOf(const ReadingPicture& picture, PictureView view, ScaleLine line,
                                double value, bool hint = false) {
    std::optional<DrawnLine> found;
    for (const DrawnLine& drawn : LinesOf(picture, view, line, hint)) {
        // Exact comparison is sound here: whole numbers and halves of this size have exact
        // doubles.
        if (drawn.value != value) {
            continue;
        }
        // A second match gives nothing, so a line drawn twice fails the caller's assertion just as
        // a missing one does.
        if (found) {
            return std::nullopt;
        }
        found = drawn;
    }
    return found;
}

// Splits the shared table by instrument, because the caliper's tests look for lines that a
// micrometer does not have, and the other way round.
std::vector<PictureCase> CasesOf(Instrument instrument) {
    std::vector<PictureCase> cases;
    for (const PictureCase& c : kPictureCases) {
        if (c.instrument == instrument) {
            cases.push_back(c);
        }
    }
    return cases;
}

// The three aliases below name this one type, but GoogleTest registers a suite under the name
// written in TEST_P, so each alias gets its own tests and its own set of parameters.
class PictureTest : public testing::TestWithParam<std::tuple<PictureCase, PictureSize>> {
protected:
    void SetUp() override {
        const auto& [c, size] = GetParam();
        picture_ = DrawReading(c.instrument, c.reading, size.width, size.height, true);
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests can
        // count on a drawn instrument.
        ASSERT_TRUE(picture_.instrumentDrawn);
    }

    Decimal reading() const { return std::get<PictureCase>(GetParam()).reading; }

    // Drawn with the hint on; tests that need the plain picture draw a second one.
    ReadingPicture picture_;
};

using CaliperPicture = PictureTest;
using MicrometerPicture = PictureTest;
using AnyPicture = PictureTest;

} // namespace

TEST_P(CaliperPicture, VernierZeroStandsAtTheLengthOnTheMainScale) {
    const CaliperScales scales = CaliperScalesOf(reading());
    for (const PictureView view : kViews) {
        SCOPED_TRACE(ViewName(view));
        const auto mark = LineOf(picture_, view, ScaleLine::MainScaleMark, scales.mainMark);
        // The mark after the reading gives the scale, so it must be drawn even at an instrument's
        // upper end: for 1000.0 mm this looks for mark 1001.
        const auto next = LineOf(picture_, view, ScaleLine::MainScaleMark, scales.mainMark + 1);
        const auto zero = LineOf(picture_, view, ScaleLine::VernierLine, 0);
        ASSERT_TRUE(mark && next && zero);
        const double perMm = next->at.from.x - mark->at.from.x;
        ASSERT_GT(perMm, 0.0);
        // At 31.4 mm the zero must stand four tenths of the way from mark 31 to mark 32.
        EXPECT_NEAR(zero->at.from.x, mark->at.from.x + perMm * scales.vernierLine / 10.0, kSame);
    }
}

TEST_P(CaliperPicture, OnlyVernierLineKMeetsAMainScaleMark) {
    const CaliperScales scales = CaliperScalesOf(reading());
    for (const PictureView view : kViews) {
        SCOPED_TRACE(ViewName(view));
        const auto mark = LineOf(picture_, view, ScaleLine::MainScaleMark, scales.mainMark);
        const auto next = LineOf(picture_, view, ScaleLine::MainScaleMark, scales.mainMark + 1);
        ASSERT_TRUE(mark && next);
        const double perMm = next->at.from.x - mark->at.from.x;
        const std::vector<DrawnLine> marks = LinesOf(picture_, view, ScaleLine::MainScaleMark);
        for (int k = 0; k < 10; ++k) {
            const auto line = LineOf(picture_, view, ScaleLine::VernierLine, k);
            ASSERT_TRUE(line) << "vernier line " << k;
            const double x = line->at.from.x;
            // The nearest mark is sought by position, not by value, so a mark drawn in the wrong
            // place is noticed.
            const auto nearest = std::min_element(
                marks.begin(), marks.end(), [x](const DrawnLine& a, const DrawnLine& b) {
                    return std::abs(a.at.from.x - x) < std::abs(b.at.from.x - x);
                });
            if (k == scales.vernierLine) {
                // Mark a + 2k, and the two lines meet on the scales' edge.
                EXPECT_EQ(nearest->value, static_cast<double>(scales.mainMark + 2 * k));
                EXPECT_NEAR(x, nearest->at.from.x, kSame);
                // Both kinds of line start at the edge the scales share, so their first ends must
                // agree in height as well.
                EXPECT_NEAR(line->at.from.y, nearest->at.from.y, kSame);
            } else {
                // The others miss by a tenth of a millimetre or more.
                EXPECT_GT(std::abs(x - nearest->at.from.x), 0.1 * perMm - kSame)
                    << "vernier line " << k;
            }
        }
    }
}

TEST_P(CaliperPicture, HintMarksTheMainScaleMarkAndTheVernierLine) {
    const CaliperScales scales = CaliperScalesOf(reading());
    for (const PictureView view : kViews) {
        SCOPED_TRACE(ViewName(view));
        // The plain lines are the reference; the marks looked up next must lie over them.
        const auto mark = LineOf(picture_, view, ScaleLine::MainScaleMark, scales.mainMark);
        const auto line = LineOf(picture_, view, ScaleLine::VernierLine, scales.vernierLine);
        const auto markedMain =
            LineOf(picture_, view, ScaleLine::MainScaleMark, scales.mainMark, true);
        const auto markedLine =
            LineOf(picture_, view, ScaleLine::VernierLine, scales.vernierLine, true);
        ASSERT_TRUE(mark && line && markedMain && markedLine);
        // The lookup by value passes over marks of other values, so the count is what shows that
        // the hint marks nothing else.
        EXPECT_EQ(LinesOf(picture_, view, ScaleLine::MainScaleMark, true).size(), 1u);
        EXPECT_EQ(LinesOf(picture_, view, ScaleLine::VernierLine, true).size(), 1u);
        // Only the position along the scale is compared; how far a mark reaches up or down is left
        // open.
        EXPECT_NEAR(markedMain->at.from.x, mark->at.from.x, kSame);
        EXPECT_NEAR(markedLine->at.from.x, line->at.from.x, kSame);
    }
}

TEST_P(MicrometerPicture, ThimbleUncoversTheWholeAndHalfMillimetresRead) {
    const MicrometerScales scales = MicrometerScalesOf(reading());
    const auto range = MicrometerRangeFor(reading());
    // The range's lower end is needed below to tell whether the sleeve carries a half line before
    // the whole one.
    ASSERT_TRUE(range);
    const double whole = static_cast<double>(scales.wholeMillimetres);
    for (const PictureView view : kViews) {
        SCOPED_TRACE(ViewName(view));
        const auto datum = LineOf(picture_, view, ScaleLine::DatumLine, 0);
        ASSERT_TRUE(datum);
        // The datum line runs up to the thimble's edge.
        const double edge = std::max(datum->at.from.x, datum->at.to.x);
        const std::vector<DrawnLine> sleeve = LinesOf(picture_, view, ScaleLine::SleeveLine);
        // Even at 0.00 mm the line at the range's start is uncovered, level with the thimble's
        // edge.
        ASSERT_FALSE(sleeve.empty());
        // The readings drawn here are zero or more, so -1 can only mean that no such line was
        // found.
        double lastWhole = -1.0;
        double lastHalf = -1.0;
        // Whole and half lines are told apart by their value alone: 7 equals its floor and 7.5
        // does not.
        for (const DrawnLine& line : sleeve) {
            EXPECT_LE(line.at.from.x, edge + kSame) << line.value << " mm is under the thimble";
            double& last = line.value == std::floor(line.value) ? lastWhole : lastHalf;
            last = std::max(last, line.value);
        }
        EXPECT_EQ(lastWhole, whole);
        // At 7.77 mm the last half is 7.5. At 7.49 it is 6.5, and at 25.01 there is none, as 24.5
        // lies before that sleeve's start.
        if (scales.halfShown) {
            EXPECT_EQ(lastHalf, whole + 0.5);
        } else if (whole - 0.5 > static_cast<double>(range->fromMm)) {
            EXPECT_EQ(lastHalf, whole - 0.5);
        } else {
            EXPECT_EQ(lastHalf, -1.0); // none uncovered yet
        }

        // The edge stands the reading's fraction of a millimetre past the
        // last whole line, at the sleeve's own scale.
        const auto mark = LineOf(picture_, view, ScaleLine::SleeveLine, whole);
        // Any second line will do to measure the scale; it usually stands to the left of the last
        // whole one.
        const auto other = std::find_if(sleeve.begin(), sleeve.end(),
                                        [&](const DrawnLine& l) { return l.value != whole; });
        ASSERT_TRUE(mark);
        // Just past a range's start, as at 25.01 mm, one line is uncovered and there is no second
        // to take a scale from.
        if (other != sleeve.end()) {
            // Distance and difference in value change sign together, so the scale comes out
            // positive whichever side the other line is on.
            const double perMm = (other->at.from.x - mark->at.from.x) / (other->value - whole);
            // Takes the last two digits of hundredths, 777 giving 0.77, and so relies on the
            // micrometer cases all having two decimals.
            const double fraction = static_cast<double>(reading().units % 100) / 100.0;
            // Divided by the scale, both sides are in millimetres, so the tolerance here is not
            // one of pixels.
            EXPECT_NEAR((edge - mark->at.from.x) / perMm, fraction, 1e-6);
        }
    }
}

TEST_P(MicrometerPicture, DivisionReadStandsOnTheDatumLine) {
    const MicrometerScales scales = MicrometerScalesOf(reading());
    for (const PictureView view : kViews) {
        SCOPED_TRACE(ViewName(view));
        const auto datum = LineOf(picture_, view, ScaleLine::DatumLine, 0);
        ASSERT_TRUE(datum);
        // Collecting every division found lets one comparison catch none, a wrong one or two at
        // once.
        std::vector<double> onDatum;
        for (const DrawnLine& line : LinesOf(picture_, view, ScaleLine::ThimbleDivision)) {
            const double off = std::abs(line.at.from.y - datum->at.from.y);
            if (off < kSame) {
                onDatum.push_back(line.value);
            } else {
                // More than a pixel must separate the neighbours at every size drawn, the smallest
                // being 360 by 240.
                EXPECT_GT(off, 1.0) << "division " << line.value << " is hard to tell apart";
            }
        }
        // For 7.77 mm the list must be exactly 27.
        EXPECT_EQ(onDatum, std::vector<double>{static_cast<double>(scales.thimbleDivision)});
    }
}

TEST_P(MicrometerPicture, HintMarksTheSleeveLinesAndTheDivisionRead) {
    const MicrometerScales scales = MicrometerScalesOf(reading());
    const double whole = static_cast<double>(scales.wholeMillimetres);
    // At 7.77 mm the hint marks 7 and 7.5; at 7.49 mm only 7, although the half line at 6.5 is
    // uncovered too.
    std::set<double> expected{whole};
    if (scales.halfShown) {
        expected.insert(whole + 0.5);
    }
    for (const PictureView view : kViews) {
        SCOPED_TRACE(ViewName(view));
        std::set<double> marked;
        for (const DrawnLine& mark : LinesOf(picture_, view, ScaleLine::SleeveLine, true)) {
            marked.insert(mark.value);
            // Each mark must have a plain line of the same value beneath it, at the same place
            // along the sleeve.
            const auto line = LineOf(picture_, view, ScaleLine::SleeveLine, mark.value);
            ASSERT_TRUE(line);
            EXPECT_NEAR(mark.at.from.x, line->at.from.x, kSame);
        }
        // Comparing the sets shows a mark that is missing as well as one too many.
        EXPECT_EQ(marked, expected);
        const auto datum = LineOf(picture_, view, ScaleLine::DatumLine, 0);
        const auto division =
            LineOf(picture_, view, ScaleLine::ThimbleDivision, scales.thimbleDivision, true);
        ASSERT_TRUE(datum && division);
        EXPECT_EQ(LinesOf(picture_, view, ScaleLine::ThimbleDivision, true).size(), 1u);
        // The division read lies along the datum line, so here it is the height that must agree,
        // not the position across.
        EXPECT_NEAR(division->at.from.y, datum->at.from.y, kSame);
    }
}

// The positions are those of the lines the SVG holds, not worked out apart.
TEST_P(AnyPicture, EveryLineReportedIsInTheSvg) {
    // Without this, a picture that reported no lines would pass the loop below.
    ASSERT_FALSE(picture_.lines.empty());
    for (const DrawnLine& line : picture_.lines) {
        // The coordinates go through the formatter declared in SvgNumber.h, because the match is
        // on text. The closing quotes matter: without the last one, 12.5 would also be found in
        // 12.57.
        const std::string element =
            "<line x1=\"" + SvgNumber(line.at.from.x) + "\" y1=\"" + SvgNumber(line.at.from.y) +
            "\" x2=\"" + SvgNumber(line.at.to.x) + "\" y2=\"" + SvgNumber(line.at.to.y) + "\"";
        EXPECT_NE(picture_.svg.find(element), std::string::npos) << element;
    }
}

TEST_P(AnyPicture, HintAddsItsMarksAndNothingElseMoves) {
    const auto& [c, size] = GetParam();
    const ReadingPicture plain =
        DrawReading(c.instrument, c.reading, size.width, size.height, false);
    // Kept in drawing order, since the two lists are compared index by index.
    std::vector<DrawnLine> unmarked;
    for (const DrawnLine& line : picture_.lines) {
        if (!line.hint) {
            unmarked.push_back(line);
        }
    }
    // Fatal, because the loop below uses one index for both lists.
    ASSERT_EQ(plain.lines.size(), unmarked.size());
    for (std::size_t i = 0; i < unmarked.size(); ++i) {
        EXPECT_FALSE(plain.lines[i].hint);
        // Pairs go by place in the list, so the hint must not change the order in which the plain
        // lines are drawn either.
        EXPECT_EQ(plain.lines[i].line, unmarked[i].line);
        EXPECT_EQ(plain.lines[i].value, unmarked[i].value);
        EXPECT_NEAR(plain.lines[i].at.from.x, unmarked[i].at.from.x, kSame);
        EXPECT_NEAR(plain.lines[i].at.from.y, unmarked[i].at.from.y, kSame);
    }
    // The hint must have added at least one mark, or the comparison above would prove nothing
    // about it.
    EXPECT_LT(unmarked.size(), picture_.lines.size());
    // The hint's red is in the picture with the hint only.
    EXPECT_EQ(plain.svg.find("#c81e1e"), std::string::npos);
    EXPECT_NE(picture_.svg.find("#c81e1e"), std::string::npos);
}

TEST_P(AnyPicture, SameTextEveryTime) {
    const auto& [c, size] = GetParam();
    // The whole text is compared, so anything that varied between two calls, such as a counter or
    // the order of elements, would show.
    EXPECT_EQ(DrawReading(c.instrument, c.reading, size.width, size.height, true).svg,
              picture_.svg);
}

// What a small screen's view is sized and panned by: a millimetre of the
// enlarged scale in pixels, and where across it the reading is read.
TEST_P(AnyPicture, CloseUpScaleAndWhereTheReadingIsRead) {
    const auto& [c, size] = GetParam();
    // The caliper's millimetres are on its main scale, the micrometer's on its sleeve, where half
    // lines count as well.
    const ScaleLine millimetres =
        c.instrument == Instrument::Caliper ? ScaleLine::MainScaleMark : ScaleLine::SleeveLine;
    const std::vector<DrawnLine> lines = LinesOf(picture_, PictureView::CloseUp, millimetres);
    // Every millimetre line, halves included, stands that many pixels per
    // millimetre from any other.
    ASSERT_FALSE(lines.empty());
    const double scale = picture_.closeUpPixelsPerMm;
    ASSERT_GT(scale, 0.0);
    // Measured from the first line in either direction: a sleeve line at 7.5 must stand half the
    // reported scale from the one at 7.
    for (const DrawnLine& line : lines) {
        EXPECT_NEAR(std::abs(line.at.from.x - lines.front().at.from.x),
                    scale * std::abs(line.value - lines.front().value), 1e-6)
            << line.value;
    }
    // A drawing twice the size reads at least twice as large (its margins do
    // not grow), which is what the page's enlarging counts on.
    const double doubled =
        DrawReading(c.instrument, c.reading, 2 * size.width, 2 * size.height, false)
            .closeUpPixelsPerMm;
    // Fixed margins make the growth slightly more than double: if they took 20 of 360 pixels, 340
    // would be left, and 700 at twice the width. The small allowance is for rounding.
    EXPECT_GE(doubled, 2 * scale - 1e-9);
    // The upper limit keeps the growth near proportional, so a size worked out from the scale does
    // not overshoot by much.
    EXPECT_LE(doubled, 2.5 * scale);

    // The bounds start the wrong way round, so a picture without marks in the close-up fails the
    // checks below.
    double left = std::numeric_limits<double>::max();
    double right = std::numeric_limits<double>::lowest();
    for (const DrawnLine& line : picture_.lines) {
        if (line.view == PictureView::CloseUp && line.hint) {
            // Both ends count, since a mark may run across the view, as on a thimble division, as
            // well as up and down.
            left = std::min({left, line.at.from.x, line.at.to.x});
            right = std::max({right, line.at.from.x, line.at.to.x});
        }
    }
    const double x = CloseUpReadingX(picture_);
    EXPECT_GE(x, left);
    EXPECT_LE(x, right);
    // The place is taken from the hint's marks, so a picture drawn without them gives 0; callers
    // need one drawn with the hint.
    EXPECT_EQ(CloseUpReadingX(DrawReading(c.instrument, c.reading, size.width, size.height, false)),
              0.0);
}

// Every length is drawn at every size, as the positions depend on both.
INSTANTIATE_TEST_SUITE_P(Readings, CaliperPicture,
                         testing::Combine(testing::ValuesIn(CasesOf(Instrument::Caliper)),
                                          testing::ValuesIn(kPictureSizes)));
INSTANTIATE_TEST_SUITE_P(Readings, MicrometerPicture,
                         testing::Combine(testing::ValuesIn(CasesOf(Instrument::Micrometer)),
                                          testing::ValuesIn(kPictureSizes)));
// These checks concern the text and the list of lines, so all readings are drawn but only at the
// first size, 760 by 460.
INSTANTIATE_TEST_SUITE_P(Readings, AnyPicture,
                         testing::Combine(testing::ValuesIn(kPictureCases),
                                          testing::Values(kPictureSizes.front())));

// Beyond the largest instrument: a sentence, no drawing, whatever the size of
// the number.
namespace {

class BeyondTheLargestInstrument : public testing::TestWithParam<PictureCase> {};

} // namespace

TEST_P(BeyondTheLargestInstrument, SentenceInsteadOfADrawing) {
    const PictureCase& c = GetParam();
    // The question asked beforehand and the drawing itself must agree that no instrument holds the
    // reading.
    EXPECT_FALSE(InstrumentHolds(c.instrument, c.reading));
    const ReadingPicture picture = DrawReading(c.instrument, c.reading, 600, 400, true);
    EXPECT_FALSE(picture.instrumentDrawn);
    EXPECT_TRUE(picture.lines.empty());
    // Zero stands for no scale at all, so a caller must test for it before dividing.
    EXPECT_EQ(picture.closeUpPixelsPerMm, 0.0);
    EXPECT_EQ(picture.svg.find("#c81e1e"), std::string::npos);
    // Every word of the sentence is written, in order.
    const std::string sentence = NoInstrumentSentence(c.instrument);
    // Each search starts where the last word was found, which is what checks the order. Words are
    // sought one at a time because the sentence may be broken over several lines of the picture.
    std::size_t at = 0;
    for (std::size_t start = 0; start < sentence.size();) {
        // After the last space find returns npos, the largest value there is, so the minimum gives
        // the end of the sentence.
        const std::size_t end = std::min(sentence.find(' ', start), sentence.size());
        const std::string word = sentence.substr(start, end - start);
        at = picture.svg.find(word, at);
        // Fatal, because npos would otherwise become the start of the next search.
        ASSERT_NE(at, std::string::npos) << word;
        // Steps over the space; after the last word it passes the sentence's end and finishes the
        // loop.
        start = end + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Readings, BeyondTheLargestInstrument,
                         testing::ValuesIn(kBeyondTheLargestInstrument));

// Covers zero, a negative side, not-a-number, and 3 pixels, which is a real size but too small to
// hold any line.
TEST(ReadingPictureSize, NoSizeGivesAnEmptyPictureNotAFault) {
    for (const double side : {0.0, -5.0, std::nan(""), 3.0}) {
        const ReadingPicture picture = DrawReading(Instrument::Caliper, {314, 1}, side, side, true);
        // The flag goes with the reading, not the size: 31.4 mm has an instrument, so it stays
        // true although no line is drawn.
        EXPECT_TRUE(picture.instrumentDrawn);
        EXPECT_TRUE(picture.lines.empty()) << side;
        EXPECT_NE(picture.svg.find("<svg"), std::string::npos);
    }
}

// A zero error is read off the closed instrument: nothing lies between its
// jaws, however small the reading, while its scales read the same.
TEST(ClosedJaws, NoCylinderBetweenThemAndTheSameScales) {
    // The cylinder's copper outline.
    const std::string cylinderEdge = "stroke=\"#6e3c1e\"";
    // Small readings on both sides of zero, then two ordinary ones, which show that closing the
    // jaws removes the cylinder whatever the reading.
    const std::tuple<Instrument, Decimal> readings[] = {
        {Instrument::Caliper, {2, 1}},    {Instrument::Caliper, {-2, 1}},
        {Instrument::Micrometer, {3, 2}}, {Instrument::Micrometer, {-3, 2}},
        {Instrument::Caliper, {314, 1}},  {Instrument::Micrometer, {3107, 2}}};
    for (const auto& [instrument, reading] : readings) {
        const ReadingPicture held = DrawReading(instrument, reading, 760, 490, true);
        const ReadingPicture closed =
            DrawReading(instrument, reading, 760, 490, true, Jaws::Closed);
        const std::string name = std::to_string(reading.units);
        // Held jaws show the outline even at -0.2 mm, so its absence from the other picture comes
        // from the closed jaws and not from the small size.
        EXPECT_NE(held.svg.find(cylinderEdge), std::string::npos) << name;
        EXPECT_EQ(closed.svg.find(cylinderEdge), std::string::npos) << name;
        ASSERT_EQ(closed.lines.size(), held.lines.size()) << name;
        for (std::size_t i = 0; i < held.lines.size(); ++i) {
            // Exact equality, not a tolerance: the state of the jaws must not enter into the
            // scales' positions at all.
            EXPECT_EQ(closed.lines[i].at.from.x, held.lines[i].at.from.x) << name;
        }
    }
}
