/*
 * Lays chosen stretches of a long model side by side at one scale and paints the model through
 * them. The constructor sorts and joins the stretches, finds the scale that fits the area and
 * gives each piece its own transform. Painting then runs the caller's drawing once per piece under
 * a clip, covers the gaps with paper and draws the break lines last, since the paper would
 * otherwise hide them.
 */
#include "ShortenedView.h"

#include "Clipping.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// The room a break takes between two pieces, in model millimetres.
constexpr double kBreakGap = 9.0;
// The wave swings this far to either side of its line. Two neighbouring pieces, each cut 2.2 mm
// past their breaks, use 4.4 of the gap's 9 mm, so their cuts do not meet.
constexpr double kWaveAmplitude = 1.2;
constexpr double kWavePeriod = 14.0;
// A piece is cut this far past its break line; the paper over the gap
// covers the rest, so the cut ends exactly on the wave.
constexpr double kCutPastBreak = kWaveAmplitude + 1.0;

constexpr Colour kBreakInk{20, 20, 20};
constexpr double kFar = std::numeric_limits<double>::max();

// A break line down the cut at x, from top to bottom.
std::vector<Point> Wave(double x, double top, double bottom) {
    std::vector<Point> points;
    // Points about a millimetre apart, some 14 to a wave, keep the curve smooth; a short part
    // still gets two segments.
    const int steps = std::max(2, static_cast<int>((bottom - top) / 1.0));
    for (int i = 0; i <= steps; ++i) {
        const double y = top + (bottom - top) * i / steps;
        points.push_back(
            {x + kWaveAmplitude * std::sin(2.0 * std::numbers::pi * (y - top) / kWavePeriod), y});
    }
    return points;
}

} // namespace

ShortenedView::ShortenedView(std::vector<Stretch> wanted, double top, double bottom,
                             const Rect& area, double wholeUpTo, double mergeGap)
    : top_(top)
    , bottom_(bottom) {
    // Joining compares a stretch with the last one shown alone, so the stretches must come in
    // order of their start.
    std::sort(wanted.begin(), wanted.end(),
              [](const Stretch& a, const Stretch& b) { return a.from < b.from; });
    std::vector<Stretch> shown;
    if (!wanted.empty()) {
        // Sorting by start says nothing about the ends: an early stretch may reach further than
        // the last one, so the furthest end is searched for.
        double last = wanted.front().to;
        for (const Stretch& s : wanted) {
            last = std::max(last, s.to);
        }
        const bool whole = last - wanted.front().from <= wholeUpTo;
        for (const Stretch& s : wanted) {
            // With a merge gap of 15, stretches 0–50 and 60–90 are 10 apart and become 0–90.
            // Overlapping stretches have a negative distance and join too, for a positive merge
            // gap.
            if (!shown.empty() && (whole || s.from - shown.back().to < mergeGap)) {
                // A stretch lying inside the previous one must not shorten it.
                shown.back().to = std::max(shown.back().to, s.to);
            } else {
                shown.push_back(s);
            }
        }
    }
    double width = 0.0;
    for (const Stretch& s : shown) {
        width += s.to - s.from;
    }
    // One gap fewer than there are pieces. The floor of 1 keeps the unsigned subtraction from
    // wrapping round when there are none.
    width += kBreakGap * static_cast<double>(std::max<std::size_t>(1, shown.size()) - 1);
    // Leaves no pieces and a scale of 1, so that painting draws nothing and the divisions below
    // never meet a zero.
    if (width <= 0.0 || bottom <= top || area.isEmpty()) {
        return;
    }
    // The tighter direction decides: 100 mm by 40 mm in 800 by 400 pixels allows 8 across and 10
    // down, so the scale is 8.
    scale_ = std::min(area.width() / width, area.height() / (bottom - top));
    double x = area.centre().x - width * scale_ / 2.0;
    const double y = area.centre().y - (bottom - top) * scale_ / 2.0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        Piece piece;
        piece.model = shown[i];
        // These act on a point in reverse order: the piece's start and the top move to the origin,
        // are scaled, and then go to the piece's place in pixels.
        piece.transform.translate(x, y);
        piece.transform.scale(scale_, scale_);
        piece.transform.translate(-shown[i].from, -top);
        piece.cutLeft = i > 0;
        piece.cutRight = i + 1 < shown.size();
        pieces_.push_back(piece);
        x += (shown[i].to - shown[i].from + kBreakGap) * scale_;
    }
}

std::vector<Point> ShortenedView::breakLine(const Piece& piece, double x) const {
    std::vector<Point> pixels;
    for (const Point p : Wave(x, top_, bottom_)) {
        pixels.push_back(piece.transform.map(p));
    }
    return pixels;
}

void ShortenedView::paint(Canvas& canvas, const std::function<void(Canvas&)>& draw,
                          const Path& material) const {
    for (const Piece& piece : pieces_) {
        // A cut side keeps a little past its break line; an uncut one all.
        const double left =
            piece.cutLeft ? piece.transform.map(Point{piece.model.from - kCutPastBreak, 0.0}).x
                          : -kFar;
        const double right = piece.cutRight
                                 ? piece.transform.map(Point{piece.model.to + kCutPastBreak, 0.0}).x
                                 : kFar;
        // Lettering stays clear of the break lines.
        const double letteringLeft =
            piece.cutLeft ? piece.transform.map(Point{piece.model.from + kWaveAmplitude, 0.0}).x
                          : -kFar;
        const double letteringRight =
            piece.cutRight ? piece.transform.map(Point{piece.model.to - kWaveAmplitude, 0.0}).x
                           : kFar;
        canvas.setTransform(piece.transform);
        canvas.setClip(Rect{left, -kFar, right, kFar});
        canvas.setLetteringArea(Rect{letteringLeft, -kFar, letteringRight, kFar});
        draw(canvas);
    }
    // Both limits are lifted here, or the paper and the break lines would be clipped to the last
    // piece.
    canvas.setClip(std::nullopt);
    canvas.setLetteringArea(std::nullopt);

    // The gap from one piece's break line to the next one's is bare paper.
    for (std::size_t i = 1; i < pieces_.size(); ++i) {
        // The outline goes down one wave and back up the next, hence the reversed order; two
        // downward runs would make it cross itself. Each edge is mapped by its own piece's
        // transform, so the points are already in pixels.
        std::vector<Point> gap = breakLine(pieces_[i - 1], pieces_[i - 1].model.to);
        const std::vector<Point> next = breakLine(pieces_[i], pieces_[i].model.from);
        gap.insert(gap.end(), next.rbegin(), next.rend());
        Path paper;
        paper.addPolygon(gap);
        canvas.coverWithPaper(paper, kWhite);
    }

    const auto regions = material.polygons(0.05);
    for (const Piece& piece : pieces_) {
        canvas.setTransform(piece.transform);
        // Both ends are copied from the piece's own fields, so the exact comparison below tells
        // them apart.
        for (const double x : {piece.model.from, piece.model.to}) {
            const bool cut = x == piece.model.from ? piece.cutLeft : piece.cutRight;
            if (!cut) {
                continue;
            }
            // Keeps the break line to the material, so it does not cross the empty paper around
            // the part or its openings.
            for (const auto& line : PolylineWithin(Wave(x, top_, bottom_), regions)) {
                canvas.polyline(line, {kBreakInk, 1.2});
            }
        }
    }
}
