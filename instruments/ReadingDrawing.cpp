/*
 * Lays out and paints a reading twice: the whole instrument above, cut short if it is long, and an
 * enlarged view of its scales below. The base constructor splits the bounds into two pixel areas,
 * then each subclass constructor builds its shape and scales and sets both views from them. Both
 * setters must have run before paint(), which reads the overview and the close-up transform and
 * calls the subclass for the content. Hints are drawn last, over lines worked out from the same
 * shape and scales.
 */
#include "ReadingDrawing.h"

#include "CaliperPainting.h"
#include "MicrometerPainting.h"
#include "PaintHelpers.h"
#include "PhotoStyle.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMargin = 8.0;
// The share of the height the whole instrument takes; the enlarged scales
// get the rest.
constexpr double kOverviewShare = 0.44;

// Copper, the metal of the cylinder's density.
const QColor kCopper{200, 122, 74};

int FontPixels(double pixelsPerMm, double mmHigh, int smallest, int largest) {
    return std::clamp(static_cast<int>(std::lround(pixelsPerMm * mmHigh)), smallest, largest);
}

// The shading runs across the cylinder's axis: top to bottom when the axis lies along x, left to
// right when it stands upright. The shadow goes first so that the body covers it.
void DrawCylinder(QPainter& painter, const QRectF& body, bool axisAlongX) {
    QPainterPath path;
    path.addRect(body);
    DrawSoftShadow(painter, path, QPointF(1.2, 1.8));
    painter.setPen(PixelPen(QColor(110, 60, 30), 0.8));
    painter.setBrush(axisAlongX ? CylinderBrush(body.top(), body.bottom(), kCopper)
                                : CylinderBrush(body.topLeft(), body.topRight(), kCopper));
    painter.drawPath(path);
}

void DrawFrame(QPainter& painter, const QRectF& area) {
    painter.save();
    painter.setPen(PixelPen(kDrawingInk, 1.0));
    painter.setBrush(Qt::NoBrush);
    // Half a pixel outwards puts the one-pixel line just outside the area, so it doesn't cover the
    // drawing.
    painter.drawRect(area.adjusted(-0.5, -0.5, 0.5, 0.5));
    painter.restore();
}

} // namespace

double Millimetres(Decimal reading) {
    return static_cast<double>(reading.units) / std::pow(10.0, reading.decimals);
}

// Bounds 316 high leave 300 inside the margins: 132 for the overview, a gap of 8 and 160 for the
// close-up. The floor of 1.0 keeps the close-up's height above zero, because CloseUpModel divides
// by it.
ReadingDrawing::ReadingDrawing(const QRectF& bounds) {
    const QRectF inner = bounds.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const double overviewHeight = inner.height() * kOverviewShare;
    overviewArea_ = QRectF(inner.left(), inner.top(), inner.width(), overviewHeight);
    closeUpArea_ = QRectF(inner.left(), inner.top() + overviewHeight + kMargin, inner.width(),
                          std::max(1.0, inner.height() - overviewHeight - kMargin));
}

void ReadingDrawing::setCloseUp(const QRectF& model) {
    closeUp_ = FitMillimetres(model, closeUpArea_);
}

double ReadingDrawing::closeUpScale() const {
    return std::hypot(closeUp_.m11(), closeUp_.m12());
}

void ReadingDrawing::paint(QPainter& painter, bool hintShown) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintOverview(painter, hintShown);
    painter.restore();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The fill and the clip are in pixels, so they come before the millimetre transform. That
    // transform replaces the painter's own, whereas the overview's is combined with it, so the
    // painter must arrive in the pixel coordinates of the bounds.
    painter.fillRect(closeUpArea_, Qt::white);
    painter.setClipRect(closeUpArea_);
    painter.setWorldTransform(closeUp_);
    paintCloseUp(painter, hintShown);
    painter.restore();
    // Drawn after restore(), since the close-up's clip would cut off a line outside the area.
    DrawFrame(painter, closeUpArea_);
}

// The caliper.

namespace {

// The beam of a long caliper is drawn cut: the jaws, the slider and the
// beam's end are what the eye needs.
constexpr double kCaliperWholeUpTo = 400.0;
constexpr double kMicrometerWholeUpTo = 170.0;
// Stretches closer together than this are joined, as a cut there would save little room.
constexpr double kMergeGap = 60.0;

constexpr double kCylinderTop = 24.0;
constexpr double kCylinderBottom = 46.0;

// The enlarged caliper shows the beam's window and the vernier's plate.
constexpr double kCaliperCloseUpTop = 0.5;
constexpr double kCaliperCloseUpHeight = 20.0;
constexpr double kMicrometerCloseUpHeight = 19.0;

// Takes the width from the area's proportions so that the model fills it: an area of 384 by 160
// and a height of 20 give 48 mm. Where a limit changes the width, fitting at one scale leaves
// empty space on two sides.
QRectF CloseUpModel(const QRectF& area, double height, double minWidth, double maxWidth,
                    double centreX, double centreY) {
    const double width = std::clamp(area.width() / area.height() * height, minWidth, maxWidth);
    return {centreX - width / 2.0, centreY - height / 2.0, width, height};
}

} // namespace

CaliperDrawing::CaliperDrawing(Decimal length, InstrumentRange range, const QRectF& bounds)
    : ReadingDrawing(bounds)
    , shape_(Millimetres(length), static_cast<int>(range.toMm), CaliperShape::kVernierReach)
    , scales_(CaliperScalesOf(length)) {
    const double h = shape_.reading();
    const double end = shape_.beamEnd();
    // Fixed jaw, slider and beam end, then the depth rod's tip if there is a rod. They may
    // overlap: at 31.4 mm the slider's stretch starts at -3.6, inside the first, and ShortenedView
    // joins them.
    QList<ShortenedView::Stretch> wanted{
        {-16.0, 45.0}, {h - 35.0, h + 62.0}, {end - 15.0, end + 4.0}};
    if (!shape_.depthRod().isEmpty())
        wanted.append({end + h - 12.0, end + h + 4.0});
    setOverview(ShortenedView(wanted, -22.0, 54.0, overviewArea(), kCaliperWholeUpTo, kMergeGap));

    // The vernier spans 19 mm past the reading: centre on it.
    setCloseUp(CloseUpModel(closeUpArea(), kCaliperCloseUpHeight, 30.0, 64.0, h + 9.5,
                            kCaliperCloseUpTop + kCaliperCloseUpHeight / 2.0));
}

QLineF CaliperDrawing::markedMainLine() const {
    const double x = static_cast<double>(scales_.mainMark);
    return {x, CaliperShape::kScaleEdge - 2.2, x, CaliperShape::kScaleEdge};
}

QLineF CaliperDrawing::markedVernierLine() const {
    // Up over the main-scale mark it meets, as the lab picture marks it.
    const double x = shape_.reading() + scales_.vernierLine * CaliperShape::kVernierDivision;
    return {x, CaliperShape::kScaleEdge - 2.2, x, CaliperShape::kScaleEdge + 2.4};
}

void CaliperDrawing::paintHint(QPainter& painter, double widthPx) const {
    painter.setPen(PixelPen(kMarkedLine, widthPx));
    painter.drawLine(markedMainLine());
    painter.drawLine(markedVernierLine());
}

void CaliperDrawing::paintOverview(QPainter& painter, bool hintShown) const {
    const ShortenedView& view = overview();
    const QFont engraving = LabFont(FontPixels(view.scale(), 3.2, 6, 12), true);
    const QRectF cylinder(QPointF(0.0, kCylinderTop), QPointF(shape_.reading(), kCylinderBottom));
    // Break lines are drawn just where this path is, so they cross the beam and the cylinder but
    // not the empty background.
    QPainterPath material = shape_.beam();
    material.addRect(cylinder);
    // The callback runs once for each piece, so it must draw the same thing every time. The
    // cylinder comes before the caliper, which is then painted over it.
    view.paint(
        painter,
        [&](QPainter& p) {
            DrawCylinder(p, cylinder, true);
            DrawShadedCaliper(p, shape_, engraving);
            if (hintShown)
                paintHint(p, std::max(1.6, 0.3 * view.scale()));
        },
        material);
}

void CaliperDrawing::paintCloseUp(QPainter& painter, bool hintShown) const {
    const double scale = closeUpScale();
    DrawOutlinedCaliper(painter, shape_, LabFont(FontPixels(scale, 2.0, 9, 28)));
    if (hintShown)
        paintHint(painter, std::max(2.2, 0.3 * scale));
}

// The micrometer.

MicrometerDrawing::MicrometerDrawing(Decimal diameter, InstrumentRange range, const QRectF& bounds)
    : ReadingDrawing(bounds)
    , shape_(Millimetres(diameter), static_cast<int>(range.fromMm))
    , scales_(MicrometerScalesOf(diameter)) {
    const double d = shape_.reading();
    const double label = shape_.rangeLabelAt().x();
    // The third stretch keeps the range label whole when a long frame is cut. It needn't be in
    // order, as ShortenedView sorts the stretches.
    const QList<ShortenedView::Stretch> wanted{
        {-20.0, 12.0}, {d - 12.0, shape_.ratchetRight() + 2.0}, {label - 18.0, label + 18.0}};
    setOverview(
        ShortenedView(wanted, -18.0, 38.0, overviewArea(), kMicrometerWholeUpTo, kMergeGap));

    // The thimble's numbers stand 6 mm past its edge; the sleeve's lines
    // lead up to it from the left.
    const double height = kMicrometerCloseUpHeight;
    const QRectF model = CloseUpModel(closeUpArea(), height, 26.0, 52.0, 0.0, 0.0);
    // Pins the right side 11 mm past the thimble's edge, whatever the width, which leaves room for
    // the numbers. A model 45.6 mm wide then shows 34.6 mm to the left of the edge.
    setCloseUp(model.translated(shape_.thimbleEdge() + 11.0 - model.right(), 0.0));
}

// Values are compared as read, with the start of the range included: 32.77 marks 32 and 32.5 even
// on a sleeve that begins at 25. Without the half, as in 32.27, just 32 is marked. Whole and half
// millimetres are exact in a double, so == is enough.
QList<QLineF> MicrometerDrawing::markedSleeveLines() const {
    QList<QLineF> lines;
    const double whole = static_cast<double>(scales_.wholeMillimetres);
    for (const auto& line : shape_.sleeveScale()) {
        const bool marked =
            line.half ? scales_.halfShown && line.mm == whole + 0.5 : line.mm == whole;
        if (marked)
            lines.append(line.line);
    }
    return lines;
}

// Gives a null line if the division is not among those facing the viewer.
QLineF MicrometerDrawing::markedThimbleLine() const {
    for (const auto& line : shape_.thimbleScale())
        if (line.division == scales_.thimbleDivision)
            return line.line;
    return {};
}

void MicrometerDrawing::paintHint(QPainter& painter, double widthPx) const {
    painter.setPen(PixelPen(kMarkedLine, widthPx));
    for (const QLineF& line : markedSleeveLines())
        painter.drawLine(line);
    painter.drawLine(markedThimbleLine());
}

void MicrometerDrawing::paintOverview(QPainter& painter, bool hintShown) const {
    const ShortenedView& view = overview();
    const double scale = view.scale();
    const MicrometerLettering lettering{LabFont(FontPixels(scale, 2.2, 6, 12), true),
                                        LabFont(FontPixels(scale, 2.0, 6, 11), true),
                                        LabFont(FontPixels(scale, 2.4, 7, 13), true)};
    const QRectF cylinder(QPointF(0.0, -14.0), QPointF(shape_.reading(), 18.0));
    QPainterPath material = shape_.frame();
    material.addRect(cylinder);
    view.paint(
        painter,
        [&](QPainter& p) {
            DrawShadedMicrometer(p, shape_, lettering);
            // The cylinder stands upright with its diameter along x, and is painted after the
            // micrometer, so it and its shadow lie on top.
            DrawCylinder(p, cylinder, false);
            if (hintShown)
                paintHint(p, std::max(1.6, 0.25 * scale));
        },
        material);
}

void MicrometerDrawing::paintCloseUp(QPainter& painter, bool hintShown) const {
    // paint() has already set the transform and the clip; the scale is needed here because fonts
    // and pens are sized in pixels.
    const double scale = closeUpScale();
    const MicrometerLettering lettering{LabFont(FontPixels(scale, 1.6, 9, 26), true),
                                        LabFont(FontPixels(scale, 1.4, 9, 24), true),
                                        LabFont(FontPixels(scale, 2.4, 9, 24), true)};
    DrawShadedMicrometer(painter, shape_, lettering, false);
    if (hintShown)
        paintHint(painter, std::max(2.2, 0.22 * scale));
}
