/*
 * Builds outlines from lines and arcs and derives mapped, reversed or flattened ones from them.
 * The drawing calls append to the last subpath, and the shape helpers are made of those same
 * calls. An arc is kept both as its end point and as centre, radius and angles, so code that
 * changes one must change the other to match. Flattening into chords serves the polygons, the
 * bounds, the test for direction and maps that would distort a circle. Mapping and reversing leave
 * the path as it is and return a new one.
 */
#include "Path.h"

#include <algorithm>
#include <limits>
#include <numbers>

namespace {

// Absorbs the rounding of sine and cosine, so that an arc starting where the last element ended
// gets no tiny line before it.
constexpr double kSamePoint = 1e-9;

Point OnCircle(Point centre, double radius, double degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    // The sine is subtracted because y runs down while the angles count counter-clockwise: 90
    // degrees is above the centre.
    return {centre.x + radius * std::cos(radians), centre.y - radius * std::sin(radians)};
}

bool Near(Point a, Point b) {
    return std::abs(a.x - b.x) <= kSamePoint && std::abs(a.y - b.y) <= kSamePoint;
}

// Twice the area, positive for a polygon that runs clockwise on the screen.
double SignedArea(const std::vector<Point>& polygon) {
    double sum = 0.0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i];
        const Point b = polygon[(i + 1) % polygon.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

// An element stores only its end, so walking backwards each one now ends where its predecessor
// did, and the first one at the old start. An arc from 90 degrees with a sweep of -90 becomes one
// from 0 with a sweep of 90.
Path::Subpath Reversed(const Path::Subpath& subpath) {
    Path::Subpath reversed;
    reversed.closed = subpath.closed;
    reversed.start = subpath.elements.empty() ? subpath.start : subpath.elements.back().to;
    for (std::size_t i = subpath.elements.size(); i-- > 0;) {
        Path::Element element = subpath.elements[i];
        element.to = i == 0 ? subpath.start : subpath.elements[i - 1].to;
        if (element.arc) {
            element.startDegrees += element.sweepDegrees;
            element.sweepDegrees = -element.sweepDegrees;
        }
        reversed.elements.push_back(element);
    }
    return reversed;
}

std::vector<Point> Flattened(const Path::Subpath& subpath, double tolerance) {
    std::vector<Point> points{subpath.start};
    for (const Path::Element& element : subpath.elements) {
        if (element.arc && element.radius > 0.0) {
            // A chord spanning the angle `step` is radius * (1 - cos(step / 2)) off the circle at
            // its middle; this solves for the step. Radius 10 and tolerance 0.1 give about 0.283
            // radians, so a quarter turn takes 6 pieces.
            const double step =
                2.0 * std::acos(std::clamp(1.0 - tolerance / element.radius, -1.0, 1.0));
            const double sweep = element.sweepDegrees * std::numbers::pi / 180.0;
            // The least step keeps a tolerance of zero from dividing by zero, and the limit of 720
            // bounds the number of points, even where the tolerance would ask for more.
            const int pieces = std::clamp(
                static_cast<int>(std::ceil(std::abs(sweep) / std::max(step, 1e-3))), 1, 720);
            // Only the points between the ends are computed; the end is the stored `to`, so it
            // matches the next element's start exactly.
            for (int i = 1; i < pieces; ++i) {
                points.push_back(
                    OnCircle(element.centre, element.radius,
                             element.startDegrees + element.sweepDegrees * i / pieces));
            }
        }
        points.push_back(element.to);
    }
    return points;
}

} // namespace

// On an empty path this opens a subpath at the origin, so a lineTo without a moveTo draws from (0,
// 0). The reference points into the vector and does not outlast the adding of another subpath.
Path::Subpath& Path::current() {
    // After a closed subpath the next one starts where it started, as in Qt.
    if (subpaths_.empty()) {
        subpaths_.push_back({});
    } else if (subpaths_.back().closed) {
        subpaths_.push_back({subpaths_.back().start, {}, false});
    }
    return subpaths_.back();
}

void Path::moveTo(Point p) {
    // Several moves in a row only shift the start, leaving no empty subpaths behind.
    if (!subpaths_.empty() && !subpaths_.back().closed && subpaths_.back().elements.empty()) {
        subpaths_.back().start = p;
    } else {
        subpaths_.push_back({p, {}, false});
    }
}

void Path::lineTo(Point p) {
    current().elements.push_back({false, p, {}, 0.0, 0.0, 0.0});
}

void Path::arcTo(Point centre, double radius, double startDegrees, double sweepDegrees) {
    const Point start = OnCircle(centre, radius, startDegrees);
    // With nothing open the arc begins its own subpath, so no line is drawn to it from the start
    // of a closed one.
    if (subpaths_.empty() || subpaths_.back().closed) {
        moveTo(start);
    } else {
        const Subpath& open = subpaths_.back();
        const Point at = open.elements.empty() ? open.start : open.elements.back().to;
        if (!Near(at, start)) {
            lineTo(start);
        }
    }
    current().elements.push_back({true, OnCircle(centre, radius, startDegrees + sweepDegrees),
                                  centre, radius, startDegrees, sweepDegrees});
}

// Only sets the flag: the edge back to the start is implied and no element is added for it.
void Path::close() {
    if (!subpaths_.empty()) {
        subpaths_.back().closed = true;
    }
}

void Path::addRect(const Rect& rect) {
    addPolygon({{rect.left, rect.top},
                {rect.right, rect.top},
                {rect.right, rect.bottom},
                {rect.left, rect.bottom}});
}

void Path::addRoundedRect(const Rect& rect, double radius) {
    // Held to half the shorter side so that the corners cannot overlap: 100 by 20 with a radius of
    // 15 gets 10.
    const double r = std::min({radius, rect.width() / 2.0, rect.height() / 2.0});
    if (r <= 0.0) {
        addRect(rect);
        return;
    }
    // The straight sides come from arcTo, which draws a line from the end of one corner to the
    // start of the next. The negative sweeps run clockwise, and the last arc ends at this first
    // point.
    moveTo({rect.left + r, rect.top});
    arcTo({rect.right - r, rect.top + r}, r, 90.0, -90.0);
    arcTo({rect.right - r, rect.bottom - r}, r, 0.0, -90.0);
    arcTo({rect.left + r, rect.bottom - r}, r, 270.0, -90.0);
    arcTo({rect.left + r, rect.top + r}, r, 180.0, -90.0);
    close();
}

void Path::addPolygon(std::initializer_list<Point> points) {
    addPolygon(std::vector<Point>(points));
}

void Path::addPolygon(const std::vector<Point>& points) {
    if (points.empty()) {
        return;
    }
    moveTo(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) {
        lineTo(points[i]);
    }
    close();
}

void Path::addPath(const Path& other) {
    // If the last subpath added is open, later drawing calls go on from it.
    subpaths_.insert(subpaths_.end(), other.subpaths_.begin(), other.subpaths_.end());
}

Path Path::translated(Point by) const {
    Transform t;
    t.translate(by.x, by.y);
    return transformed(t);
}

Path Path::transformed(const Transform& transform) const {
    const bool similar = transform.isSimilarity();
    const double scale = transform.scaleFactor();
    const double turn = transform.rotationDegrees();
    Path mapped;
    for (const Subpath& subpath : subpaths_) {
        Subpath out{transform.map(subpath.start), {}, subpath.closed};
        for (const Element& element : subpath.elements) {
            if (element.arc && !similar) {
                // Chords a thousandth of the radius off the circle, then mapped.
                Subpath single{{}, {element}, false};
                single.start = OnCircle(element.centre, element.radius, element.startDegrees);
                const std::vector<Point> chord = Flattened(single, element.radius * 1e-3);
                // Starts at 1 because the arc's first point is where the element before it ended.
                for (std::size_t i = 1; i < chord.size(); ++i) {
                    out.elements.push_back({false, transform.map(chord[i]), {}, 0.0, 0.0, 0.0});
                }
                continue;
            }
            Element e = element;
            e.to = transform.map(element.to);
            if (element.arc) {
                e.centre = transform.map(element.centre);
                e.radius = element.radius * scale;
                // Turning the plane clockwise lowers the counter-clockwise angles.
                e.startDegrees = element.startDegrees - turn;
            }
            out.elements.push_back(e);
        }
        mapped.subpaths_.push_back(std::move(out));
    }
    return mapped;
}

Path Path::reversed() const {
    Path path;
    for (const Subpath& subpath : subpaths_) {
        path.subpaths_.push_back(Reversed(subpath));
    }
    return path;
}

Path Path::clockwise() const {
    Path path;
    for (const Subpath& subpath : subpaths_) {
        // Open subpaths are passed on in their own direction.
        const bool anticlockwise = subpath.closed && SignedArea(Flattened(subpath, 1e-3)) < 0.0;
        path.subpaths_.push_back(anticlockwise ? Reversed(subpath) : subpath);
    }
    return path;
}

std::vector<std::vector<Point>> Path::polygons(double tolerance) const {
    std::vector<std::vector<Point>> polygons;
    for (const Subpath& subpath : subpaths_) {
        // The start is not repeated at the end, and open subpaths are included without any mark.
        polygons.push_back(Flattened(subpath, tolerance));
    }
    return polygons;
}

Rect Path::bounds() const {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // Inside out, so that the first point sets all four sides.
    Rect box{kInfinity, kInfinity, -kInfinity, -kInfinity};
    for (const auto& polygon : polygons(1e-3)) {
        for (const Point p : polygon) {
            box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
                   std::max(box.bottom, p.y)};
        }
    }
    // Without subpaths the box is still infinite and must not get out; each subpath gives at least
    // its start.
    return isEmpty() ? Rect{} : box;
}
