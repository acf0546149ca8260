#include "DrawnSvg.h"
#include "PictureCases.h"
#include "ReadingPicture.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

// The numbers on the scales, for readings all over every range: each one
// whole inside its view, crossing no edge of any part (the slider's, a
// jaw's, the thimble's, the frame's), and centred on its own line: a number
// moved off its line would stand by the next one.

namespace {

// Readings that put a numbered line at and about every place where the
// numbers used to be cut: the slider's end and its window's sides, a range's
// first millimetres, the thimble's edge.
std::vector<Decimal> CaliperReadings() {
    std::vector<Decimal> readings;
    // Tenths of a millimetre to either side of the mark.
    constexpr int kOffsets[] = {-10, -6, -3, -1, 0, 1, 3, 6, 10};
    // The slider's left end, its window's sides and its right end, in
    // tenths of a millimetre past the reading.
    constexpr int kSliderEdges[] = {0, 12, 470, 550};
    // Numbered marks on each caliper: 0-150, 0-250, 0-500 and 0-1000 mm.
    constexpr int kMarks[] = {60, 130, 200, 450, 920};
    for (const int mark : kMarks) {
        for (const int edge : kSliderEdges) {
            for (const int offset : kOffsets) {
                const int tenths = mark * 10 - edge + offset;
                if (tenths >= 0) {
                    readings.push_back({tenths, 1});
                }
            }
        }
    }
    for (const int end : {0, 1, 1500, 2500, 5000, 10000}) {
        readings.push_back({end, 1});
    }
    return readings;
}

std::vector<Decimal> MicrometerReadings() {
    std::vector<Decimal> readings;
    constexpr int kInRange[] = {0,   1,   49,   50,   490,  499,  500,  501,
                                550, 997, 1002, 1250, 1999, 2000, 2450, 2499};
    for (const int from : {0, 25, 100, 250, 475}) {
        for (const int hundredths : kInRange) {
            readings.push_back({from * 100 + hundredths, 2});
        }
    }
    readings.push_back({50000, 2});
    return readings;
}

std::string Name(Instrument instrument, Decimal reading) {
    return (instrument == Instrument::Caliper ? "length " : "diameter ") +
           ReadingText(reading, ",") + " mm";
}

// Whether the segment passes through the box's inside.
bool Crosses(const Segment& edge, const Rect& box) {
    // Liang-Barsky: clip the segment to the box shrunk by a hair.
    const Rect inside = box.adjusted(0.01, 0.01, -0.01, -0.01);
    const double dx = edge.to.x - edge.from.x;
    const double dy = edge.to.y - edge.from.y;
    double enter = 0.0;
    double leave = 1.0;
    for (const auto& [p, q] :
         {std::pair{-dx, edge.from.x - inside.left}, std::pair{dx, inside.right - edge.from.x},
          std::pair{-dy, edge.from.y - inside.top}, std::pair{dy, inside.bottom - edge.from.y}}) {
        if (p == 0.0) {
            if (q < 0.0) {
                return false;
            }
            continue;
        }
        const double t = q / p;
        if (p < 0.0) {
            enter = std::max(enter, t);
        } else {
            leave = std::min(leave, t);
        }
    }
    return enter < leave;
}

// A scale's number as the SVG shows it: its view, its scale and the line it
// stands for are the lettering's class ("close-up vernier-line value-3").
struct DrawnLabel {
    PictureView view = PictureView::Overview;
    ScaleLine line = ScaleLine::MainScaleMark;
    double value = 0.0;
    Rect box;
};

std::vector<DrawnLabel> LabelsIn(const DrawnSvg& drawn) {
    static const std::pair<std::string_view, ScaleLine> kScales[] = {
        {"main-scale-mark", ScaleLine::MainScaleMark},
        {"vernier-line", ScaleLine::VernierLine},
        {"sleeve-line", ScaleLine::SleeveLine},
        {"datum-line", ScaleLine::DatumLine},
        {"thimble-division", ScaleLine::ThimbleDivision}};
    std::vector<DrawnLabel> labels;
    for (const DrawnText& text : drawn.texts) {
        std::istringstream words(text.name);
        std::string view;
        std::string scale;
        std::string value;
        if (!(words >> view >> scale >> value) || !value.starts_with("value-")) {
            continue;
        }
        for (const auto& [name, line] : kScales) {
            if (scale == name) {
                double number = 0.0;
                std::from_chars(value.data() + 6, value.data() + value.size(), number);
                labels.push_back({view == "close-up" ? PictureView::CloseUp : PictureView::Overview,
                                  line, number, text.box});
            }
        }
    }
    return labels;
}

std::optional<DrawnLine> LineOfLabel(const ReadingPicture& picture, const DrawnLabel& label) {
    for (const DrawnLine& line : picture.lines) {
        if (line.view == label.view && !line.hint && line.line == label.line &&
            line.value == label.value) {
            return line;
        }
    }
    return std::nullopt;
}

int LabelsOf(const std::vector<DrawnLabel>& labels, PictureView view, ScaleLine line) {
    return static_cast<int>(
        std::count_if(labels.begin(), labels.end(), [&](const DrawnLabel& label) {
            return label.view == view && label.line == line;
        }));
}

void ExpectWholeClearAndByItsLine(const ReadingPicture& picture,
                                  const std::vector<DrawnLabel>& labels,
                                  const std::vector<Segment>& edges, const PictureSize& size) {
    const Rect bounds{0.0, 0.0, size.width, size.height};
    for (const DrawnLabel& label : labels) {
        const bool closeUp = label.view == PictureView::CloseUp;
        const char* view = closeUp ? "close-up" : "overview";
        SCOPED_TRACE(testing::Message() << view << " number of line " << label.value << " at "
                                        << label.box.left << ".." << label.box.right);
        EXPECT_TRUE(bounds.contains(label.box));
        EXPECT_TRUE((closeUp ? picture.closeUpArea : picture.overviewArea).contains(label.box));
        // Any part's edge, in either view.
        for (const Segment& edge : edges) {
            if (Crosses(edge, label.box)) {
                ADD_FAILURE() << "an edge crosses it, from " << edge.from.x << "," << edge.from.y
                              << " to " << edge.to.x << "," << edge.to.y;
                break;
            }
        }
        const auto line = LineOfLabel(picture, label);
        ASSERT_TRUE(line) << "its line is not drawn";
        const Point middle = label.box.centre();
        if (label.line == ScaleLine::ThimbleDivision) {
            // Across from the division's line.
            EXPECT_NEAR(middle.y, line->at.from.y, 1.0);
        } else {
            EXPECT_NEAR(middle.x, line->at.from.x, 0.01);
        }
    }
}

class ScaleNumbers : public testing::TestWithParam<std::tuple<Instrument, PictureSize>> {};

} // namespace

TEST_P(ScaleNumbers, StandWholeClearOfEdgesByTheirLines) {
    const auto& [instrument, size] = GetParam();
    const bool caliper = instrument == Instrument::Caliper;
    for (const Decimal reading : caliper ? CaliperReadings() : MicrometerReadings()) {
        SCOPED_TRACE(Name(instrument, reading));
        const ReadingPicture picture =
            DrawReading(instrument, reading, size.width, size.height, false);
        ASSERT_TRUE(picture.instrumentDrawn);
        const DrawnSvg drawn = ReadDrawnSvg(picture.svg);
        const std::vector<DrawnLabel> labels = LabelsIn(drawn);
        ExpectWholeClearAndByItsLine(picture, labels, drawn.edges, size);
        // What the enlarged view is read by is numbered.
        if (caliper) {
            EXPECT_EQ(LabelsOf(labels, PictureView::CloseUp, ScaleLine::VernierLine), 3);
            EXPECT_GE(LabelsOf(labels, PictureView::CloseUp, ScaleLine::MainScaleMark), 1);
        } else {
            // A number whose line the thimble has just uncovered has no room
            // yet; one and a half millimetres on, it has.
            if (reading.units % 500 >= 150) {
                EXPECT_GE(LabelsOf(labels, PictureView::CloseUp, ScaleLine::SleeveLine), 1);
            }
            EXPECT_GE(LabelsOf(labels, PictureView::CloseUp, ScaleLine::ThimbleDivision), 2);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Readings, ScaleNumbers,
    testing::Combine(testing::Values(Instrument::Caliper, Instrument::Micrometer),
                     testing::ValuesIn(kPictureSizes)),
    [](const testing::TestParamInfo<std::tuple<Instrument, PictureSize>>& test) {
        const PictureSize& size = std::get<PictureSize>(test.param);
        return (std::get<Instrument>(test.param) == Instrument::Caliper ? "Caliper"
                                                                        : "Micrometer") +
               std::to_string(static_cast<int>(size.width)) + "x" +
               std::to_string(static_cast<int>(size.height));
    });
