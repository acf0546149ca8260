/*
 * Draws two figures of the caliper, each from a CaliperShape at a fixed reading. Inside the
 * callback given to PaintSvgFigure, FitInto maps a rectangle of the model into the figure, and the
 * parts are then placed in the model's millimetres. The border, the explanation and the figure's
 * letter are drawn afterwards on the painter itself, outside that transform. The close-up's text
 * spells its reading out, so text and shape must change together.
 */
#include "CaliperFigures.h"

#include "CaliperPainting.h"
#include "CaliperShape.h"
#include "PaintHelpers.h"
#include "SvgFigure.h"

#include <QStringList>
#include <cmath>
#include <optional>
#include <string>

namespace {

constexpr Colour kBlack{0, 0, 0};

// The part of a line inside a circle, if any.
std::optional<Segment> WithinCircle(const Segment& line, Point centre, double radius) {
    // A point of the line is from + d * t, with t from 0 to 1; putting that into the circle's
    // equation gives a quadratic in t with these coefficients.
    const Point d = line.to - line.from;
    const Point f = line.from - centre;
    const double a = d.x * d.x + d.y * d.y;
    const double b = 2.0 * (f.x * d.x + f.y * d.y);
    const double c = f.x * f.x + f.y * f.y - radius * radius;
    const double discriminant = b * b - 4.0 * a * c;
    // A line of no length would divide by zero below, and a discriminant of zero is a tangent,
    // which has no length inside.
    if (a == 0.0 || discriminant <= 0.0) {
        return std::nullopt;
    }
    const double root = std::sqrt(discriminant);
    // Clamped to 0 and 1, so that the result stays on the segment. From (-10, 0) to (10, 0) with
    // radius 5 about the origin, t runs from 0.25 to 0.75, that is from x = -5 to x = 5.
    const double enter = std::max(0.0, (-b - root) / (2.0 * a));
    const double leave = std::min(1.0, (-b + root) / (2.0 * a));
    // The circle lies wholly beyond one end of the segment.
    if (enter >= leave) {
        return std::nullopt;
    }
    return Segment{line.from + d * enter, line.from + d * leave};
}

// Hatching as on a section: the measured cylinder seen end on.
void DrawSectionedCircle(Canvas& canvas, Point centre, double radius) {
    canvas.circle(centre, radius, Brush::solid(kWhite), Pen{kDrawingInk, 1.2});
    // Each line rises at 45 degrees and passes `d` beside the centre, at a distance of |d| / √2.
    // Only lines with |d| below about 1.41 radii meet the circle, so a range of two radii covers
    // it and WithinCircle drops the rest.
    for (double d = -2.0 * radius; d <= 2.0 * radius; d += 2.2) {
        const Segment hatch{{centre.x + d - radius, centre.y + radius},
                            {centre.x + d + radius, centre.y - radius}};
        if (const auto inside = WithinCircle(hatch, centre, radius)) {
            canvas.line(*inside, {kDrawingInk, 0.7});
        }
    }
}

// A numbered callout: a leader line from the part to a number outside the drawing.
void Callout(Canvas& canvas, Point part, Point label, int number) {
    const double scale = canvas.transform().scaleFactor();
    // Divided by the scale to keep the same size however the model is fitted: at a scale of 4 the
    // gap is 2 mm of the model.
    const double gap = 8.0 / scale; // stop the leader short of the number
    const Segment leader{part, label};
    const double length = leader.length();
    // The share of the leader that is drawn: a length of 20 with a gap of 2 keeps 0.9. A leader
    // shorter than the gap shrinks to nothing, and one of no length avoids the division.
    const double kept = length > 0.0 ? std::max(0.0, length - gap) / length : 0.0;
    canvas.line({part, part + (label - part) * kept}, {kBlack, 0.9});
    canvas.circle(part, 1.6 / scale, Brush::solid(kBlack), std::nullopt);
    canvas.textCentredAt(label, std::to_string(number), {14.0, true}, kBlack);
}

void DrawFigureLetter(QPainter& painter, const QRect& area, const QString& letter) {
    painter.save();
    // `area` is in the painter's untransformed coordinates, so any transform in force is put aside
    // until restore().
    painter.resetTransform();
    painter.setFont(LabFont(16, true));
    painter.setPen(QColor(kDrawingInk.red, kDrawingInk.green, kDrawingInk.blue));
    painter.drawText(QRect(area.left(), area.bottom() - 18, area.width(), 20),
                     Qt::AlignHCenter | Qt::AlignBottom, letter);
    painter.restore();
}

} // namespace

void DrawCaliperOverview(QPainter& painter, const QRect& area) {
    const CaliperShape caliper(30.0);
    const double r = caliper.reading();
    // Grows with the reading, because the depth rod sticks out of the beam by just that much.
    const Rect model{-26.0, -27.0, caliper.beamEnd() + r + 8.0, 54.0};

    PaintSvgFigure(painter, area, [&](Canvas& canvas, const Rect& local) {
        // The 22 units taken off the foot leave room for the figure's letter.
        canvas.setTransform(FitInto(model, local.adjusted(0, 0, 0, -22)));
        // With its centre at r / 2 and a radius of r / 2 the cylinder spans 0 to r, the opening of
        // the jaws. It goes first, so that the caliper's outline lies over it.
        DrawSectionedCircle(canvas, {r / 2.0, 34.0}, r / 2.0);
        DrawOutlinedCaliper(canvas, caliper, {10.0, false});

        // Points built from `r` or taken from `caliper` move with the reading; those with plain
        // numbers for x are on parts that stay put.
        Callout(canvas, {165.0, 2.5}, {172.0, -15.0}, 1);
        Callout(canvas, {r + 51.0, -1.0}, {r + 60.0, -15.0}, 2);
        Callout(canvas, {-4.0, 34.0}, {-20.0, 38.0}, 3);
        Callout(canvas, {-3.5, -8.0}, {-18.0, -17.0}, 4);
        Callout(canvas, caliper.vernierPlate(), {r + 26.0, 36.0}, 5);
        Callout(canvas, caliper.lockScrewTop(), {r + 40.0, -20.0}, 6);
        Callout(canvas, caliper.depthRodEnd() - Point{4.0, 0.0},
                {caliper.beamEnd() + r - 8.0, 26.0}, 7);
    });

    DrawFigureLetter(painter, area, QStringLiteral("а"));
}

void DrawVernierCloseUp(QPainter& painter, const QRect& area) {
    // At 23.4 the vernier's fourth line stands at 23.4 + 4 · 1.9 = 31.0, right on a main-scale
    // line. The 23 and the 4 given to DrawCaliperMarks follow from this reading.
    const CaliperShape caliper(23.4);
    const QRect inset(area.left() + 40, area.top() + 2, 330, area.height() - 26);
    const Rect model{13.0, 0.5, 63.0, 20.5};

    painter.save();
    painter.setClipRect(inset);
    PaintSvgFigure(painter, inset, [&](Canvas& canvas, const Rect& local) {
        canvas.setTransform(FitInto(model, local));
        // Cut just outside the inset, whose own clip then ends the parts
        // cleanly at its edge.
        canvas.setClip(local.adjusted(-2, -2, 2, 2));
        DrawOutlinedCaliper(canvas, caliper, {13.0, false});
        // The vernier line that meets a main-scale line gives the tenths.
        DrawCaliperMarks(canvas, caliper, 23, 4, 2.2);
    });
    painter.restore();

    painter.save();
    painter.setPen(PixelPen(QColor(kDrawingInk.red, kDrawingInk.green, kDrawingInk.blue), 1.0));
    painter.setBrush(Qt::NoBrush);
    // Half a pixel outwards puts a line of width 1 just around the inset, not over the picture.
    // The clip to the inset has been lifted by the restore() above, or it would cut this border
    // off.
    painter.drawRect(QRectF(inset).adjusted(-0.5, -0.5, 0.5, 0.5));
    painter.restore();

    painter.save();
    painter.setFont(LabFont(14));
    painter.setPen(QColor(kDrawingInk.red, kDrawingInk.green, kDrawingInk.blue));
    const QStringList lines{
        QStringLiteral("Отсчёт при цене деления нониуса 0,1 мм:"),
        QStringLiteral("целые миллиметры по основной шкале"),
        QStringLiteral("до нулевого штриха нониуса — 23 мм;"),
        QStringLiteral("с делением шкалы совпал 4-й штрих"),
        QStringLiteral("нониуса — 4 · 0,1 мм = 0,4 мм;"),
        QStringLiteral("L = 23 + 0,4 = 23,4 мм."),
    };
    // drawText with a point takes it as the baseline, so the first line needs this drop to stand
    // below the inset's top.
    int y = inset.top() + 14;
    for (const QString& line : lines) {
        painter.drawText(QPoint(inset.right() + 16, y), line);
        y += 18;
    }
    painter.restore();

    DrawFigureLetter(painter, area, QStringLiteral("б"));
}
