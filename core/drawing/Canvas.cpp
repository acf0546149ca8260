/*
 * Maps shapes from model units to pixels, cuts them to the clip or leaves them out, and writes
 * what remains to the SVG document. Paths go through visible(), lines and polylines are clipped as
 * segments, while circles and lettering are written whole or not at all. Shapes are written in the
 * order of the calls, so later ones cover earlier ones. Tagged lines are also recorded as they
 * landed, until coverWithPaper() hides them.
 */
#include "Canvas.h"

#include "Clipping.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// How far the chords of a cut arc may stray from it, in pixels.
constexpr double kFlatness = 0.1;

} // namespace

std::optional<Path> Canvas::visible(const Path& path) const {
    Path pixels = path.transformed(transform_);
    if (pixels.isEmpty()) {
        return std::nullopt;
    }
    if (!clip_) {
        return pixels;
    }
    // Cutting turns arcs into chords, so a path wholly inside the clip is returned as it is, and
    // only one whose box crosses the edge is flattened.
    const Rect box = pixels.bounds();
    if (clip_->contains(box)) {
        return pixels;
    }
    if (!clip_->intersects(box)) {
        return std::nullopt;
    }
    Path cut;
    for (const auto& polygon : pixels.polygons(kFlatness)) {
        const std::vector<Point> inside = ClipPolygon(polygon, *clip_);
        if (!inside.empty()) {
            cut.addPolygon(inside);
        }
    }
    if (cut.isEmpty()) {
        return std::nullopt;
    }
    return cut;
}

// The shapes are written in pixels, so the gradient's end points must be mapped as well. A
// gradient wins over a colour when both are set. Each gradient is added to the document, so
// callers ask for the fill only once they know the shape is drawn.
Fill Canvas::fillOf(const Brush& brush) {
    if (brush.gradient) {
        LinearGradient mapped = *brush.gradient;
        mapped.from = transform_.map(mapped.from);
        mapped.to = transform_.map(mapped.to);
        return document_.addGradient(mapped);
    }
    return brush.colour ? Fill::solid(*brush.colour) : Fill::none();
}

void Canvas::line(const Segment& line, const Pen& pen, std::optional<LineTag> tag) {
    std::optional<Segment> shown = transform_.map(line);
    if (clip_) {
        shown = ClipSegment(*shown, *clip_);
    }
    if (!shown) {
        return;
    }
    document_.line(*shown, {pen.colour, pen.width}, nameOf(tag));
    if (tag) {
        // The cut segment is recorded, not the whole line; a line clipped away entirely leaves no
        // record.
        tagged_.push_back({section_, *tag, *shown});
    }
}

std::string Canvas::nameOf(const std::optional<LineTag>& tag) const {
    return tag && tagNames_ ? tagNames_(section_, *tag) : std::string();
}

void Canvas::polyline(const std::vector<Point>& points, const Pen& pen) {
    std::vector<Point> pixels;
    for (const Point p : points) {
        pixels.push_back(transform_.map(p));
    }
    if (!clip_) {
        document_.polyline(pixels, {pen.colour, pen.width});
        return;
    }
    // A line that leaves the clip and comes back is written as separate pieces, so no stroke joins
    // them along the edge.
    for (const auto& piece : ClipPolyline(pixels, *clip_)) {
        document_.polyline(piece, {pen.colour, pen.width});
    }
}

void Canvas::fill(const Path& path, const Brush& brush) {
    if (const auto shown = visible(path)) {
        document_.path(*shown, fillOf(brush));
    }
}

void Canvas::stroke(const Path& path, const Pen& pen) {
    if (const auto shown = visible(path)) {
        document_.path(*shown, Fill::none(), Stroke{pen.colour, pen.width});
    }
}

void Canvas::draw(const Path& path, const Brush& brush, const Pen& pen) {
    if (const auto shown = visible(path)) {
        document_.path(*shown, fillOf(brush), Stroke{pen.colour, pen.width});
    }
}

void Canvas::drawUnion(const Path& parts, const Brush& brush, const Pen& pen) {
    if (const auto shown = visible(parts)) {
        // The order matters: the fill must come second to hide the inner half. With a pen 1.5 wide
        // the stroke is 3, and 1.5 of it shows outside the shape, whereas draw() centres its
        // outline on the edge.
        document_.path(*shown, Fill::none(), Stroke{pen.colour, 2.0 * pen.width});
        document_.path(*shown, fillOf(brush));
    }
}

void Canvas::fillRect(const Rect& rect, const Brush& brush) {
    Path path;
    path.addRect(rect);
    fill(path, brush);
}

void Canvas::circle(Point centre, double radius, const Brush& brush,
                    const std::optional<Pen>& pen) {
    const Point at = transform_.map(centre);
    // A single factor scales the radius, so the circle stays a circle whatever the transform.
    const double r = radius * transform_.scaleFactor();
    if (clip_ && !clip_->contains(Rect{at.x - r, at.y - r, at.x + r, at.y + r})) {
        return; // only whole circles are drawn
    }
    document_.circle(at, r, fillOf(brush),
                     pen ? std::optional<Stroke>(Stroke{pen->colour, pen->width}) : std::nullopt);
}

Rect Canvas::textBox(Point at, std::string_view utf8, const Lettering& lettering) const {
    const double radians = transform_.rotationDegrees() * std::numbers::pi / 180.0;
    const Point anchor = transform_.map(at);
    // The lettering's own box, turned as the lettering is; then the box
    // round that.
    const double halfWidth = LetteringWidth(utf8, lettering) / 2.0;
    const double halfHeight = kLetteringHalfHeight * lettering.pixelSize;
    // At a turn of 90 degrees `across` is the half height and `down` the half width. The absolute
    // values keep both extents positive at any angle.
    const double across =
        std::abs(halfWidth * std::cos(radians)) + std::abs(halfHeight * std::sin(radians));
    const double down =
        std::abs(halfWidth * std::sin(radians)) + std::abs(halfHeight * std::cos(radians));
    return {anchor.x - across, anchor.y - down, anchor.x + across, anchor.y + down};
}

void Canvas::textCentredAt(Point at, std::string_view utf8, const Lettering& lettering,
                           Colour colour, std::optional<LineTag> tag) {
    const Rect box = textBox(at, utf8, lettering);
    if ((clip_ && !clip_->contains(box)) || (letteringArea_ && !letteringArea_->contains(box))) {
        return;
    }
    const Point anchor = transform_.map(at);
    const double turn = transform_.rotationDegrees();
    const double radians = turn * std::numbers::pi / 180.0;
    // Half the cap height down the lettering's own upright.
    const double drop = kCapHeight * lettering.pixelSize / 2.0;
    // The document places text by its baseline, with y growing downwards: unturned lettering moves
    // down by `drop`, lettering turned by 90 degrees moves left by it.
    const Point baseline{anchor.x - drop * std::sin(radians), anchor.y + drop * std::cos(radians)};
    document_.text(baseline, utf8,
                   {lettering.pixelSize, lettering.bold, colour, TextAnchor::Middle}, turn,
                   nameOf(tag));
}

// The path is already in pixels, so neither the transform nor the clip applies to it.
void Canvas::coverWithPaper(const Path& pixels, Colour paper) {
    document_.path(pixels, Fill::solid(paper), std::nullopt, FillRule::EvenOdd);
    const auto polygons = pixels.polygons(kFlatness);
    const auto covered = [&](Point p) { return InsideEvenOdd(p, polygons); };
    // The same even-odd rule as the fill decides, so lines in a hole of the area stay reported. A
    // line goes by its centre alone: one covered only near an end is kept.
    std::erase_if(tagged_, [&](const TaggedLine& line) { return covered(line.at.centre()); });
}
