#include "InstrumentView.h"

#include "CaliperShape.h"
#include "Colour.h"
#include "HintMarks.h"
#include "MicrometerShape.h"
#include "PictureCases.h"
#include "ReadingDrawing.h"
#include "ReadingPicture.h"

#include <QColor>
#include <QImage>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <tuple>

// The reading window's drawing as Qt SVG shows it: the hint's marks where
// the picture says it drew them, the instrument closed on the cylinder, and
// every picture a well-formed SVG document.

namespace {

bool IsCopper(QRgb pixel) {
    return qRed(pixel) >= 100 && qRed(pixel) - qBlue(pixel) >= 60 && !IsHintMark(pixel);
}

bool IsGrey(QRgb pixel) {
    const int high = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    const int low = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    return high - low <= 30;
}

// Whether a pixel within `radius` of `at` (logical pixels) passes `test`.
template <typename Test> bool FoundNear(const QImage& image, Point at, Test test, int radius = 2) {
    const double ratio = image.devicePixelRatio();
    const QPoint centre = (QPointF(at.x, at.y) * ratio).toPoint();
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p = centre + QPoint(dx, dy);
            if (image.valid(p) && test(image.pixel(p))) {
                return true;
            }
        }
    }
    return false;
}

int CountPixels(const QImage& image, bool (*test)(QRgb)) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += test(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

QImage Render(InstrumentView& view, double ratio) {
    QImage image(view.size() * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    view.render(&image);
    return image;
}

// The one line the picture drew of that kind and value in the overview.
std::optional<DrawnLine> OverviewLine(const ReadingPicture& picture, ScaleLine kind, double value) {
    for (const DrawnLine& line : picture.lines) {
        if (line.view == PictureView::Overview && !line.hint && line.line == kind &&
            line.value == value) {
            return line;
        }
    }
    return std::nullopt;
}

struct Scale {
    QSize size;
    double ratio;
};

void PrintTo(const Scale& scale, std::ostream* os) {
    *os << scale.size.width() << "x" << scale.size.height() << " at " << scale.ratio;
}

class InstrumentViewTest : public testing::TestWithParam<std::tuple<PictureCase, Scale>> {
protected:
    void SetUp() override {
        const auto& [reading, scale] = GetParam();
        view_.resize(scale.size);
        view_.showReading(reading.instrument, reading.reading);
    }

    QImage renderWithHint(bool shown) {
        view_.setHintShown(shown);
        return Render(view_, std::get<Scale>(GetParam()).ratio);
    }

    InstrumentView view_;
};

} // namespace

TEST_P(InstrumentViewTest, HintMarksShowWhereThePictureSaysTheyAre) {
    ASSERT_TRUE(view_.hasDrawing());
    const QImage without = renderWithHint(false);
    const QImage withHint = renderWithHint(true);
    int marks = 0;
    for (const DrawnLine& line : view_.picture().lines) {
        if (!line.hint) {
            continue;
        }
        ++marks;
        const Point centre = line.at.centre();
        const char* view = line.view == PictureView::Overview ? "overview" : "close-up";
        EXPECT_TRUE(FoundNear(withHint, centre, IsHintMark)) << view << ", " << line.value;
        EXPECT_FALSE(FoundNear(without, centre, IsHintMark)) << view << ", " << line.value;
    }
    // Two lines in each view, and a third where the half millimetre is marked.
    EXPECT_GE(marks, 4);
    EXPECT_EQ(CountPixels(without, IsHintMark), 0);
}

TEST_P(InstrumentViewTest, InstrumentClosesOnTheCylinder) {
    const PictureCase& reading = std::get<PictureCase>(GetParam());
    const QImage image = renderWithHint(false);
    const ReadingPicture& picture = view_.picture();
    // Where the measuring face is, and the scale at which the overview
    // shows it, from lines the picture drew.
    Point face;
    double perMm = 0.0;
    double across = 0.0; // the cylinder's middle, down from the face's line
    if (reading.instrument == Instrument::Caliper) {
        // The moving jaw's face stands as far before the vernier's zero as
        // the model puts it.
        const CaliperScales scales = CaliperScalesOf(reading.reading);
        const auto zero = OverviewLine(picture, ScaleLine::VernierLine, 0);
        const auto mark = OverviewLine(picture, ScaleLine::MainScaleMark, scales.mainMark);
        const auto next = OverviewLine(picture, ScaleLine::MainScaleMark, scales.mainMark + 1);
        ASSERT_TRUE(zero && mark && next);
        perMm = next->at.from.x - mark->at.from.x;
        face = {zero->at.from.x - CaliperShape::kZeroOffset * perMm, zero->at.from.y};
        across = 23.0; // from the scales' edge to the cylinder's axis
    } else {
        // The spindle's face stands as far from the thimble's edge as the
        // model puts it.
        const MicrometerScales scales = MicrometerScalesOf(reading.reading);
        const auto datum = OverviewLine(picture, ScaleLine::DatumLine, 0);
        const auto whole = OverviewLine(picture, ScaleLine::SleeveLine,
                                        static_cast<double>(scales.wholeMillimetres));
        const auto before = OverviewLine(picture, ScaleLine::SleeveLine,
                                         static_cast<double>(scales.wholeMillimetres) - 1.0);
        ASSERT_TRUE(datum && whole && before);
        perMm = whole->at.from.x - before->at.from.x;
        const auto range = MicrometerRangeFor(reading.reading);
        ASSERT_TRUE(range);
        const MicrometerShape model(Millimetres(reading.reading), static_cast<int>(range->fromMm));
        face = {datum->at.to.x - (model.thimbleEdge() - model.reading()) * perMm, datum->at.to.y};
        across = 2.0; // the cylinder lies across the axis
    }
    ASSERT_GT(perMm, 0.0);
    const double depth = std::min(2.0, Millimetres(reading.reading) / 2.0);
    const Point inside{face.x - depth * perMm, face.y + across * perMm};
    const Point outside{face.x + 3.0 * perMm, face.y + across * perMm};
    // Copper just inside the measuring face, steel just outside it: the
    // moving jaw, or the spindle, on the cylinder's end.
    EXPECT_TRUE(FoundNear(image, inside, IsCopper, 0));
    EXPECT_TRUE(FoundNear(image, outside, IsGrey, 0));
    EXPECT_FALSE(FoundNear(image, outside, IsCopper, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Readings, InstrumentViewTest,
    testing::Combine(testing::Values(PictureCase{Instrument::Caliper, {314, 1}},
                                     PictureCase{Instrument::Caliper, {1473, 1}},
                                     PictureCase{Instrument::Caliper, {2500, 1}},
                                     PictureCase{Instrument::Caliper, {8126, 1}},
                                     PictureCase{Instrument::Micrometer, {777, 2}},
                                     PictureCase{Instrument::Micrometer, {2499, 2}},
                                     PictureCase{Instrument::Micrometer, {3107, 2}},
                                     PictureCase{Instrument::Micrometer, {48055, 2}}),
                     testing::Values(Scale{{760, 460}, 1.0}, Scale{{520, 340}, 2.0})));

// Every picture is an SVG document that an XML reader takes whole and Qt SVG
// accepts.
namespace {

class SvgDocuments : public testing::TestWithParam<std::tuple<PictureCase, bool>> {};

} // namespace

TEST_P(SvgDocuments, ParseAsXml) {
    const auto& [reading, hint] = GetParam();
    const std::string svg = ReadingSvg(reading.instrument, reading.reading, 760, 460, hint);
    QXmlStreamReader xml(QByteArray::fromStdString(svg));
    int elements = 0;
    QString root;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            if (elements++ == 0) {
                root = xml.name().toString();
            }
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line "
                                 << xml.lineNumber();
    EXPECT_EQ(root, "svg");
    EXPECT_GT(elements, 50);
    EXPECT_TRUE(QSvgRenderer(QByteArray::fromStdString(svg)).isValid());
}

INSTANTIATE_TEST_SUITE_P(Readings, SvgDocuments,
                         testing::Combine(testing::ValuesIn(kPictureCases), testing::Bool()));

// Beyond the largest instrument: a sentence, no drawing, whatever the size of
// the number.
namespace {

class BeyondLargestInstrumentTest : public testing::TestWithParam<PictureCase> {};

} // namespace

TEST_P(BeyondLargestInstrumentTest, SentenceInsteadOfDrawing) {
    const PictureCase& reading = GetParam();
    InstrumentView view;
    view.resize(600, 400);
    view.showReading(reading.instrument, reading.reading);
    view.setHintShown(true);
    EXPECT_FALSE(view.hasDrawing());
    EXPECT_FALSE(view.noDrawingText().isEmpty());
    const QImage image = Render(view, 1.0);
    EXPECT_EQ(CountPixels(image, IsHintMark), 0);
    EXPECT_EQ(CountPixels(image, IsCopper), 0);
    // The sentence is there to read.
    EXPECT_GT(CountPixels(image, [](QRgb p) { return qGray(p) < 100; }), 200);
}

INSTANTIATE_TEST_SUITE_P(Readings, BeyondLargestInstrumentTest,
                         testing::ValuesIn(kBeyondTheLargestInstrument));

TEST(InstrumentViewText, NoSentenceWhileThereIsADrawing) {
    InstrumentView view;
    view.showReading(Instrument::Micrometer, {50000, 2});
    EXPECT_TRUE(view.hasDrawing());
    EXPECT_TRUE(view.noDrawingText().isEmpty());
}

// The drawings shade their metals as the QPainter drawings before them did,
// with QColor's darker() and lighter().
TEST(Shades, MatchQColor) {
    const Colour colours[] = {{200, 122, 74}, {250, 251, 252}, {140, 146, 154}, {120, 124, 132},
                              {0, 0, 0},      {255, 255, 255}, {10, 200, 30},   {214, 216, 220}};
    for (const Colour c : colours) {
        for (const int factor : {50, 100, 104, 108, 115, 120, 135, 160, 190, 300}) {
            const QColor q(c.red, c.green, c.blue);
            for (const bool darker : {true, false}) {
                const Colour ours = darker ? Darker(c, factor) : Lighter(c, factor);
                const QColor theirs = darker ? q.darker(factor) : q.lighter(factor);
                EXPECT_NEAR(ours.red, theirs.red(), 1)
                    << factor << (darker ? " darker" : " lighter");
                EXPECT_NEAR(ours.green, theirs.green(), 1) << factor;
                EXPECT_NEAR(ours.blue, theirs.blue(), 1) << factor;
            }
        }
    }
}
