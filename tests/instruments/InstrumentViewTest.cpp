#include "InstrumentView.h"

#include "InstrumentScales.h"
#include "ReadingDrawing.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>

namespace {

// The hint's red, allowing for antialiasing against steel or white; the
// copper of the cylinder is far lighter in green.
bool IsMarked(QRgb pixel) {
    const int r = qRed(pixel);
    const int g = qGreen(pixel);
    const int b = qBlue(pixel);
    return r >= 150 && g <= 90 && b <= 90 && r - g >= 100;
}

bool IsCopper(QRgb pixel) {
    return qRed(pixel) >= 100 && qRed(pixel) - qBlue(pixel) >= 60 && !IsMarked(pixel);
}

bool IsGrey(QRgb pixel) {
    const int high = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    const int low = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    return high - low <= 30;
}

// Whether a pixel within `radius` of `at` (logical pixels) passes `test`.
template <typename Test>
bool FoundNear(const QImage& image, QPointF at, Test test, int radius = 2) {
    const double ratio = image.devicePixelRatio();
    const QPoint centre = (at * ratio).toPoint();
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p = centre + QPoint(dx, dy);
            if (image.valid(p) && test(image.pixel(p)))
                return true;
        }
    return false;
}

int CountPixels(const QImage& image, bool (*test)(QRgb)) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    return count;
}

QImage Render(InstrumentView& view, double ratio) {
    QImage image(view.size() * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    view.render(&image);
    return image;
}

struct Reading {
    Instrument instrument;
    Decimal value;
};

struct Size {
    QSize size;
    double ratio;
};

std::unique_ptr<ReadingDrawing> DrawingFor(const Reading& reading, const QRectF& bounds) {
    if (reading.instrument == Instrument::Caliper)
        return std::make_unique<CaliperDrawing>(reading.value, *CaliperRangeFor(reading.value),
                                                bounds);
    return std::make_unique<MicrometerDrawing>(reading.value, *MicrometerRangeFor(reading.value),
                                               bounds);
}

// The centres of the lines the hint marks, in model millimetres.
QList<QPointF> MarkedPoints(const ReadingDrawing& drawing) {
    QList<QPointF> points;
    if (const auto* caliper = dynamic_cast<const CaliperDrawing*>(&drawing)) {
        points = {caliper->markedMainLine().center(), caliper->markedVernierLine().center()};
    } else if (const auto* micrometer = dynamic_cast<const MicrometerDrawing*>(&drawing)) {
        for (const QLineF& line : micrometer->markedSleeveLines())
            points.append(line.center());
        points.append(micrometer->markedThimbleLine().center());
    }
    return points;
}

QPointF InOverview(const ReadingDrawing& drawing, QPointF model) {
    const auto* piece = drawing.overview().pieceAt(model.x());
    EXPECT_NE(piece, nullptr) << "x = " << model.x() << " mm is cut out of the overview";
    return piece ? piece->transform.map(model) : QPointF(-100, -100);
}

class InstrumentViewTest : public testing::TestWithParam<std::tuple<Reading, Size>> {
protected:
    void SetUp() override {
        const auto& [reading, size] = GetParam();
        view_.resize(size.size);
        view_.showReading(reading.instrument, reading.value);
        drawing_ = DrawingFor(reading, QRectF(view_.rect()));
    }

    QImage RenderWithHint(bool shown) {
        view_.setHintShown(shown);
        return Render(view_, std::get<Size>(GetParam()).ratio);
    }

    InstrumentView view_;
    std::unique_ptr<ReadingDrawing> drawing_;
};

TEST_P(InstrumentViewTest, HintMarksTheLinesReadInBothViews) {
    ASSERT_TRUE(view_.hasDrawing());
    const QImage withHint = RenderWithHint(true);
    const QImage without = RenderWithHint(false);
    const QList<QPointF> points = MarkedPoints(*drawing_);
    ASSERT_GE(points.size(), 2);
    for (const QPointF& model : points) {
        const QPointF closeUp = drawing_->closeUp().map(model);
        ASSERT_TRUE(drawing_->closeUpArea().contains(closeUp)) << model.x() << " mm";
        EXPECT_TRUE(FoundNear(withHint, closeUp, IsMarked)) << "close-up, " << model.x() << " mm";
        EXPECT_FALSE(FoundNear(without, closeUp, IsMarked)) << "close-up, " << model.x() << " mm";

        const QPointF overview = InOverview(*drawing_, model);
        EXPECT_TRUE(FoundNear(withHint, overview, IsMarked)) << "overview, " << model.x() << " mm";
        EXPECT_FALSE(FoundNear(without, overview, IsMarked)) << "overview, " << model.x() << " mm";
    }
    EXPECT_EQ(CountPixels(without, IsMarked), 0);
}

TEST_P(InstrumentViewTest, InstrumentClosesOnTheCylinder) {
    const Reading& reading = std::get<Reading>(GetParam());
    const QImage image = RenderWithHint(false);
    const double face = Millimetres(reading.value);
    // Copper just inside the measuring face, steel just outside it: the
    // moving jaw, or the spindle, on the cylinder's end.
    const bool caliper = reading.instrument == Instrument::Caliper;
    const QPointF inside(face - std::min(2.0, face / 2.0), caliper ? 35.0 : 10.0);
    const QPointF outside(face + 3.0, caliper ? 35.0 : 0.0);
    EXPECT_TRUE(FoundNear(image, InOverview(*drawing_, inside), IsCopper, 0));
    EXPECT_TRUE(FoundNear(image, InOverview(*drawing_, outside), IsGrey, 0));
    EXPECT_FALSE(FoundNear(image, InOverview(*drawing_, outside), IsCopper, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Readings, InstrumentViewTest,
    testing::Combine(testing::Values(Reading{Instrument::Caliper, {314, 1}},
                                     Reading{Instrument::Caliper, {1473, 1}},
                                     Reading{Instrument::Caliper, {2500, 1}},
                                     Reading{Instrument::Caliper, {8126, 1}},
                                     Reading{Instrument::Micrometer, {777, 2}},
                                     Reading{Instrument::Micrometer, {2499, 2}},
                                     Reading{Instrument::Micrometer, {2501, 2}},
                                     Reading{Instrument::Micrometer, {48055, 2}}),
                     testing::Values(Size{{760, 460}, 1.0}, Size{{520, 340}, 2.0})));

// Beyond the largest instrument: a sentence, no drawing, whatever the size of
// the number.
class BeyondLargestInstrumentTest : public testing::TestWithParam<Reading> {};

TEST_P(BeyondLargestInstrumentTest, SentenceInsteadOfDrawing) {
    const Reading& reading = GetParam();
    InstrumentView view;
    view.resize(600, 400);
    view.showReading(reading.instrument, reading.value);
    view.setHintShown(true);
    EXPECT_FALSE(view.hasDrawing());
    EXPECT_FALSE(view.noDrawingText().isEmpty());
    const QImage image = Render(view, 1.0);
    EXPECT_EQ(CountPixels(image, IsMarked), 0);
    EXPECT_EQ(CountPixels(image, IsCopper), 0);
    // The sentence is there to read.
    EXPECT_GT(CountPixels(image, [](QRgb p) { return qGray(p) < 100; }), 200);
}

INSTANTIATE_TEST_SUITE_P(
    Readings, BeyondLargestInstrumentTest,
    testing::Values(Reading{Instrument::Caliper, {10001, 1}},
                    Reading{Instrument::Caliper, {1'000'000'000'000'004, 1}},
                    Reading{Instrument::Caliper, {std::numeric_limits<std::int64_t>::max(), 1}},
                    Reading{Instrument::Micrometer, {50001, 2}},
                    Reading{Instrument::Micrometer, {10'000'000'000'000'004, 2}}));

TEST(InstrumentViewText, NoSentenceWhileThereIsADrawing) {
    InstrumentView view;
    view.showReading(Instrument::Micrometer, {50000, 2});
    EXPECT_TRUE(view.hasDrawing());
    EXPECT_TRUE(view.noDrawingText().isEmpty());
}

} // namespace
