/*
 * Shows chosen stretches of a long drawing side by side at one scale, with wavy break lines where
 * something is left out. The constructor sorts and joins the stretches, finds the scale that fits
 * them and gives each remaining piece its own transform. paint() then runs the caller's whole
 * drawing once per piece, clipped to that piece, and adds the break lines.
 */
#include "ShortenedView.h"

#include "PaintHelpers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The room a break takes between two pieces, in model millimetres.
constexpr double kBreakGap = 9.0;
constexpr double kWaveAmplitude = 1.2;
constexpr double kWavePeriod = 14.0;

// A break line down the cut at x, from top to bottom.
QList<QPointF> Wave(double x, double top, double bottom) {
    QList<QPointF> points;
    const int steps = std::max(2, static_cast<int>((bottom - top) / 1.0));
    for (int i = 0; i <= steps; ++i) {
        const double y = top + (bottom - top) * i / steps;
        // The phase depends on the height alone, so the two edges facing each other across a break
        // run parallel.
        points.append(
            {x + kWaveAmplitude * std::sin(2.0 * std::numbers::pi * (y - top) / kWavePeriod), y});
    }
    return points;
}

} // namespace

ShortenedView::ShortenedView(QList<Stretch> wanted, double top, double bottom, const QRectF& area,
                             double wholeUpTo, double mergeGap)
    : top_(top)
    , bottom_(bottom) {
    std::sort(wanted.begin(), wanted.end(),
              [](const Stretch& a, const Stretch& b) { return a.from < b.from; });
    QList<Stretch> shown;
    if (!wanted.isEmpty()) {
        // The stretch that starts last need not end last, so the far end is searched for.
        double last = wanted.front().to;
        for (const Stretch& s : wanted)
            last = std::max(last, s.to);
        // A short enough span joins everything, however wide the gaps. Otherwise -16 to 45 and 465
        // to 562, with a limit of 400 and a merge gap of 60, stay two pieces.
        const bool whole = last - wanted.front().from <= wholeUpTo;
        for (const Stretch& s : wanted) {
            if (!shown.isEmpty() && (whole || s.from - shown.back().to < mergeGap))
                shown.back().to = std::max(shown.back().to, s.to);
            else
                shown.append(s);
        }
    }
    double width = 0.0;
    for (const Stretch& s : shown)
        width += s.to - s.from;
    width += kBreakGap * std::max<qsizetype>(0, shown.size() - 1);
    // With no pieces, paint() draws nothing.
    if (width <= 0.0 || bottom <= top)
        return;
    // Two pieces of 61 and 97 mm with a 9 mm break take 167 mm; in an area 334 wide and 152 high,
    // a model height of 76 gives a scale of 2.
    scale_ = std::min(area.width() / width, area.height() / (bottom - top));
    double x = area.center().x() - width * scale_ / 2.0;
    const double y = area.center().y() - (bottom - top) * scale_ / 2.0;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        Piece piece;
        piece.model = shown[i];
        // Qt applies the last call first: a point is moved to the piece's own origin, then scaled,
        // then placed in the area.
        QTransform t;
        t.translate(x, y);
        t.scale(scale_, scale_);
        t.translate(-shown[i].from, -top);
        piece.transform = t;
        piece.cutLeft = i > 0;
        piece.cutRight = i + 1 < shown.size();
        pieces_.append(piece);
        x += (shown[i].to - shown[i].from + kBreakGap) * scale_;
    }
}

QPainterPath ShortenedView::clipOf(const Piece& piece) const {
    // Uncut ends reach past the stretch, so nothing there is clipped.
    const double margin = bottom_ - top_;
    QPolygonF outline;
    if (piece.cutLeft) {
        const QList<QPointF> wave = Wave(piece.model.from, top_, bottom_);
        // Runs upwards, as the right side runs downwards; otherwise the outline would cross
        // itself.
        for (auto it = wave.rbegin(); it != wave.rend(); ++it)
            outline.append(*it);
    } else {
        outline.append({piece.model.from - margin, bottom_ + margin});
        outline.append({piece.model.from - margin, top_ - margin});
    }
    if (piece.cutRight) {
        outline.append(Wave(piece.model.to, top_, bottom_));
    } else {
        outline.append({piece.model.to + margin, top_ - margin});
        outline.append({piece.model.to + margin, bottom_ + margin});
    }
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

void ShortenedView::paint(QPainter& painter, const std::function<void(QPainter&)>& draw,
                          const QPainterPath& material) const {
    for (const Piece& piece : pieces_) {
        painter.save();
        painter.setWorldTransform(piece.transform, true);
        // The clip path is in model millimetres, so the transform must be set first.
        painter.setClipPath(clipOf(piece), Qt::IntersectClip);
        draw(painter);
        painter.restore();

        // A fresh state drops the piece's clip, whose edge runs along the middle of the break line
        // and would hide half its width.
        painter.save();
        painter.setWorldTransform(piece.transform, true);
        painter.setClipPath(material, Qt::IntersectClip);
        painter.setPen(PixelPen(QColor(20, 20, 20), 1.2));
        if (piece.cutLeft)
            painter.drawPolyline(QPolygonF(Wave(piece.model.from, top_, bottom_)));
        if (piece.cutRight)
            painter.drawPolyline(QPolygonF(Wave(piece.model.to, top_, bottom_)));
        painter.restore();
    }
}
