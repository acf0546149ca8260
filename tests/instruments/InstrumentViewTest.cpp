/*
 * Renders the reading's widget into images and checks colours at the pixels where the model says
 * lines and surfaces should be. The fixture sets the view up and, over the same rectangle, builds
 * a second drawing of the same reading, which yields the model points to look at and the
 * transforms that carry them to pixels. The enlarged view's transform is noted while painting; the
 * overview's is found piece by piece. Readings too large for an instrument are tested without the
 * fixture.
 */
#include "InstrumentView.h"

#include "HintMarks.h"
#include "InstrumentScales.h"
#include "ReadingDrawing.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <tuple>

namespace {

// Red well above blue: (200, 122, 74) passes with a difference of 126, while a steel tone such as
// (140, 146, 154) does not. The hint's colour is excluded, so a mark lying on the metal cannot
// count as copper.
bool IsCopper(QRgb pixel) {
    return qRed(pixel) >= 100 && qRed(pixel) - qBlue(pixel) >= 60 && !IsHintMark(pixel);
}

// Little spread between the channels. Black and white pass too, with a spread of 0.
bool IsGrey(QRgb pixel) {
    const int high = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    const int low = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    return high - low <= 30;
}

// Whether a pixel within `radius` of `at` (logical pixels) passes `test`.
template <typename Test>
bool FoundNear(const QImage& image, QPointF at, Test test, int radius = 2) {
    // The point is scaled to device pixels but the radius is not: at a ratio of 2, (100, 50)
    // becomes (200, 100) and a radius of 2 covers one logical pixel.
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
    // A new QImage holds undefined pixels, so it is filled before rendering.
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

// A drawing that notes the transform its enlarged view is painted with.
template <typename Drawing> class CloseUpNoted : public Drawing {
public:
    using Drawing::Drawing;

    // Model millimetres to pixels in the enlarged view; identity until painted.
    QTransform closeUp() const { return closeUp_; }

protected:
    // By the time this runs the painter carries the enlarged view's transform, which is copied
    // before the base class paints and may change it.
    void paintCloseUp(QPainter& painter, bool hintShown) const override {
        closeUp_ = painter.worldTransform();
        Drawing::paintCloseUp(painter, hintShown);
    }

private:
    mutable QTransform closeUp_;
};

// The reading's drawing as the view makes it, painted once, and the
// transform its enlarged view came out with.
template <typename Drawing, typename Range>
std::unique_ptr<ReadingDrawing> Painted(Decimal value, const Range& range, const QRectF& bounds,
                                        QTransform& closeUp) {
    auto drawing = std::make_unique<CloseUpNoted<Drawing>>(value, range, bounds);
    // One pixel is enough, as only the transform is wanted. The image is declared before the
    // painter so that it outlives it.
    QImage scratch(1, 1, QImage::Format_ARGB32);
    QPainter painter(&scratch);
    drawing->paint(painter, false);
    closeUp = drawing->closeUp();
    return drawing;
}

// The range is dereferenced unchecked, so the reading must fit an instrument; larger ones belong
// in BeyondLargestInstrumentTest.
std::unique_ptr<ReadingDrawing> DrawingFor(const Reading& reading, const QRectF& bounds,
                                           QTransform& closeUp) {
    if (reading.instrument == Instrument::Caliper)
        return Painted<CaliperDrawing>(reading.value, *CaliperRangeFor(reading.value), bounds,
                                       closeUp);
    return Painted<MicrometerDrawing>(reading.value, *MicrometerRangeFor(reading.value), bounds,
                                      closeUp);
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

// Where the overview shows a model point: painting it, the piece whose clip
// holds the point draws it with that piece's transform.
QPointF InOverview(const ReadingDrawing& drawing, QPointF model) {
    QImage scratch(1, 1, QImage::Format_ARGB32);
    QPainter painter(&scratch);
    std::optional<QPointF> shown;
    drawing.overview().paint(
        painter,
        [&](QPainter& piece) {
            // The clip path comes back in the painter's current logical coordinates, here model
            // millimetres, so it can be compared with the model point before mapping. The first
            // piece that holds the point wins.
            if (!shown && piece.clipPath().contains(model))
                shown = piece.worldTransform().map(model);
        },
        QPainterPath());
    EXPECT_TRUE(shown.has_value()) << "x = " << model.x() << " mm is cut out of the overview";
    // Far enough off the image that FoundNear finds nothing there, whatever it tests for.
    return shown.value_or(QPointF(-100, -100));
}

class InstrumentViewTest : public testing::TestWithParam<std::tuple<Reading, Size>> {
protected:
    void SetUp() override {
        const auto& [reading, size] = GetParam();
        view_.resize(size.size);
        view_.showReading(reading.instrument, reading.value);
        // Uses the view's own rectangle, so the resize must come first; with other bounds the
        // predicted pixels would not be those the view paints.
        drawing_ = DrawingFor(reading, QRectF(view_.rect()), closeUp_);
    }

    QImage RenderWithHint(bool shown) {
        view_.setHintShown(shown);
        return Render(view_, std::get<Size>(GetParam()).ratio);
    }

    InstrumentView view_;
    std::unique_ptr<ReadingDrawing> drawing_;
    QTransform closeUp_;
};

TEST_P(InstrumentViewTest, HintMarksTheLinesReadInBothViews) {
    ASSERT_TRUE(view_.hasDrawing());
    const QImage withHint = RenderWithHint(true);
    const QImage without = RenderWithHint(false);
    const QList<QPointF> points = MarkedPoints(*drawing_);
    ASSERT_GE(points.size(), 2);
    for (const QPointF& model : points) {
        const QPointF closeUp = closeUp_.map(model);
        // A line outside the enlarged view's area would make both pixel checks there meaningless,
        // so the test stops first.
        ASSERT_TRUE(drawing_->closeUpArea().contains(closeUp)) << model.x() << " mm";
        EXPECT_TRUE(FoundNear(withHint, closeUp, IsHintMark)) << "close-up, " << model.x() << " mm";
        EXPECT_FALSE(FoundNear(without, closeUp, IsHintMark)) << "close-up, " << model.x() << " mm";

        const QPointF overview = InOverview(*drawing_, model);
        EXPECT_TRUE(FoundNear(withHint, overview, IsHintMark))
            << "overview, " << model.x() << " mm";
        EXPECT_FALSE(FoundNear(without, overview, IsHintMark))
            << "overview, " << model.x() << " mm";
    }
    EXPECT_EQ(CountPixels(without, IsHintMark), 0);
}

TEST_P(InstrumentViewTest, InstrumentClosesOnTheCylinder) {
    const Reading& reading = std::get<Reading>(GetParam());
    const QImage image = RenderWithHint(false);
    const double face = Millimetres(reading.value);
    // Copper just inside the measuring face, steel just outside it: the
    // moving jaw, or the spindle, on the cylinder's end.
    const bool caliper = reading.instrument == Instrument::Caliper;
    // x runs from the fixed measuring face, so the reading is the other face. Half the reading
    // takes over from 2 mm below 4 mm, keeping the point inside a thin cylinder; 7.77 mm gives
    // 7.77 - 2 = 5.77.
    const QPointF inside(face - std::min(2.0, face / 2.0), caliper ? 35.0 : 10.0);
    const QPointF outside(face + 3.0, caliper ? 35.0 : 0.0);
    EXPECT_TRUE(FoundNear(image, InOverview(*drawing_, inside), IsCopper, 0));
    EXPECT_TRUE(FoundNear(image, InOverview(*drawing_, outside), IsGrey, 0));
    // Also looks at the eight neighbouring pixels: no copper may show there either.
    EXPECT_FALSE(FoundNear(image, InOverview(*drawing_, outside), IsCopper, 1));
}

// Eight readings by two sizes make 16 runs of each test; 24.99 and 25.01 fall in neighbouring
// micrometer ranges, and 520 by 340 at ratio 2 renders as 1040 by 680.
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

// Makes its own view, as the fixture would dereference a range that is not there. The hint is on,
// so a mark drawn without an instrument would be counted.
TEST_P(BeyondLargestInstrumentTest, SentenceInsteadOfDrawing) {
    const Reading& reading = GetParam();
    InstrumentView view;
    view.resize(600, 400);
    view.showReading(reading.instrument, reading.value);
    view.setHintShown(true);
    EXPECT_FALSE(view.hasDrawing());
    EXPECT_FALSE(view.noDrawingText().isEmpty());
    const QImage image = Render(view, 1.0);
    EXPECT_EQ(CountPixels(image, IsHintMark), 0);
    EXPECT_EQ(CountPixels(image, IsCopper), 0);
    // The sentence is there to read.
    EXPECT_GT(CountPixels(image, [](QRgb p) { return qGray(p) < 100; }), 200);
}

// 1000.1 and 500.01 are one step past the largest caliper and micrometer; the rest are far beyond,
// up to the largest 64-bit value.
INSTANTIATE_TEST_SUITE_P(
    Readings, BeyondLargestInstrumentTest,
    testing::Values(Reading{Instrument::Caliper, {10001, 1}},
                    Reading{Instrument::Caliper, {1'000'000'000'000'004, 1}},
                    Reading{Instrument::Caliper, {std::numeric_limits<std::int64_t>::max(), 1}},
                    Reading{Instrument::Micrometer, {50001, 2}},
                    Reading{Instrument::Micrometer, {10'000'000'000'000'004, 2}}));

// 500.00 mm is the upper end of the largest micrometer, the last reading that still has a drawing.
TEST(InstrumentViewText, NoSentenceWhileThereIsADrawing) {
    InstrumentView view;
    view.showReading(Instrument::Micrometer, {50000, 2});
    EXPECT_TRUE(view.hasDrawing());
    EXPECT_TRUE(view.noDrawingText().isEmpty());
}

} // namespace
