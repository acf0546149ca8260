/*
 * Cuts lines and polygons to a rectangle, or to the inside or outside of closed polygons. Against
 * a rectangle, a polyline goes segment by segment through the single-segment cut, while a polygon
 * is trimmed by one side after another. Against polygons, a segment is split wherever it crosses
 * an outline, and the middle of each piece decides whether the caller's test keeps it. Pieces come
 * out in order along the line, which lets neighbours with equal end points be joined again.
 */
#include "Clipping.h"

#include <algorithm>

namespace {

// Counts the edges that a ray from the point towards greater x crosses; an odd count means inside.
// For an edge from (4, 0) to (4, 10) and the point (1, 5) the crossing is at x = 4, right of the
// point, so it counts.
bool InsidePolygon(Point p, const std::vector<Point>& polygon) {
    bool inside = false;
    // With an empty polygon `j` wraps round, but the loop body does not run, so it is not used as
    // an index.
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point a = polygon[i];
        const Point b = polygon[j];
        // Comparing both ends with the same strict test counts a corner shared by two edges once,
        // and skips horizontal edges, so the division by b.y - a.y cannot be by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

// Where along a-b (0 to 1) it crosses c-d, if it does.
std::optional<double> Crossing(Point a, Point b, Point c, Point d) {
    const Point r = b - a;
    const Point s = d - c;
    const double denominator = r.x * s.y - r.y * s.x;
    // Zero for parallel lines, including ones that lie on each other, and for a segment without
    // length: none of these gives a cut.
    if (denominator == 0.0) {
        return std::nullopt;
    }
    const Point ac = c - a;
    const double t = (ac.x * s.y - ac.y * s.x) / denominator;
    const double u = (ac.x * r.y - ac.y * r.x) / denominator;
    // The ends of a-b are left out because PiecesWhere already has 0 and 1 as cuts. The ends of
    // c-d count, so that a line through a polygon's corner is still cut; both edges there may
    // report it.
    if (t <= 0.0 || t >= 1.0 || u < 0.0 || u > 1.0) {
        return std::nullopt;
    }
    return t;
}

Point Along(Point a, Point b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// Adds a piece to the last line when it goes on from its end.
void Append(std::vector<std::vector<Point>>& lines, Point from, Point to) {
    // The comparison is exact, with no tolerance. Every line is created with two points, so
    // back().back() exists.
    if (!lines.empty() && lines.back().back() == from) {
        lines.back().push_back(to);
    } else {
        lines.push_back({from, to});
    }
}

// How many times the polygons wind round the point, one way counted up and
// the other down.
int WindingNumber(Point p, const std::vector<std::vector<Point>>& polygons) {
    int winding = 0;
    for (const auto& polygon : polygons) {
        for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
            const Point a = polygon[j];
            const Point b = polygon[i];
            // The sign tells on which side of the edge the point lies. In the square (0, 0), (10,
            // 0), (10, 10), (0, 10), the point (5, 5) gives 50 for the edge at x = 10, which
            // counts up; the edge at x = 0 gives 50 as well but runs the other way, so it adds
            // nothing and the result is 1.
            const double side = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
            if (a.y <= p.y && b.y > p.y && side > 0) {
                ++winding;
            } else if (a.y > p.y && b.y <= p.y && side < 0) {
                --winding;
            }
        }
    }
    return winding;
}

// Hands `emit` the pieces of a-b between its crossings with the polygons'
// edges whose middles `keep` holds, in order.
template <typename Keep, typename Emit>
void PiecesWhere(Point a, Point b, const std::vector<std::vector<Point>>& polygons, Keep keep,
                 Emit emit) {
    // Both ends are cuts from the start, so a segment that crosses nothing is tested and handed on
    // as one piece.
    std::vector<double> cuts{0.0, 1.0};
    for (const auto& polygon : polygons) {
        for (std::size_t j = 0; j < polygon.size(); ++j) {
            if (const auto t = Crossing(a, b, polygon[j], polygon[(j + 1) % polygon.size()])) {
                cuts.push_back(*t);
            }
        }
    }
    std::sort(cuts.begin(), cuts.end());
    for (std::size_t k = 1; k < cuts.size(); ++k) {
        // Cuts at 0, 0.25, 0.75 and 1 are tested at 0.125, 0.5 and 0.875, away from the crossings,
        // where the answer would hang on rounding. The strict comparison drops the empty piece
        // between two equal cuts.
        if (cuts[k] > cuts[k - 1] && keep(Along(a, b, (cuts[k - 1] + cuts[k]) / 2.0))) {
            emit(Along(a, b, cuts[k - 1]), Along(a, b, cuts[k]));
        }
    }
}

} // namespace

std::optional<Segment> ClipSegment(const Segment& segment, const Rect& rect) {
    // Liang and Barsky: the line's parameter range inside each pair of edges.
    const Point d = segment.to - segment.from;
    double enter = 0.0;
    double leave = 1.0;
    // A point at parameter t is inside edge i while t * p[i] <= q[i]. From (-5, 5) to (15, 5) in a
    // rectangle from 0 to 10 both ways, the left edge gives -5 / -20 = 0.25 and the right one 15 /
    // 20 = 0.75, leaving (0, 5) to (10, 5).
    const double p[4] = {-d.x, d.x, -d.y, d.y};
    const double q[4] = {segment.from.x - rect.left, rect.right - segment.from.x,
                         segment.from.y - rect.top, rect.bottom - segment.from.y};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this edge: it is wholly outside it, or the edge sets no
        // limit. A segment without length takes this way for all four edges.
        if (p[i] == 0.0) {
            if (q[i] < 0.0) {
                return std::nullopt;
            }
            continue;
        }
        const double t = q[i] / p[i];
        // A negative p means the segment heads inwards over this edge, so the latest such crossing
        // is where it enters; the earliest outward one is where it leaves.
        if (p[i] < 0.0) {
            enter = std::max(enter, t);
        } else {
            leave = std::min(leave, t);
        }
    }
    // Equal values pass, so a segment that only touches a corner yields one of zero length.
    if (enter > leave) {
        return std::nullopt;
    }
    return Segment{Along(segment.from, segment.to, enter), Along(segment.from, segment.to, leave)};
}

std::vector<std::vector<Point>> ClipPolyline(const std::vector<Point>& points, const Rect& rect) {
    std::vector<std::vector<Point>> lines;
    for (std::size_t i = 1; i < points.size(); ++i) {
        // A stretch outside the rectangle normally makes the next piece start at another point, at
        // which Append opens a new line.
        if (const auto piece = ClipSegment({points[i - 1], points[i]}, rect)) {
            Append(lines, piece->from, piece->to);
        }
    }
    return lines;
}

// The result is always a single polygon: a concave one that falls into several parts keeps them
// tied together by edges along the rectangle's side.
std::vector<Point> ClipPolygon(const std::vector<Point>& polygon, const Rect& rect) {
    // Sutherland and Hodgman: cut by each edge's half-plane in turn.
    struct Edge {
        bool vertical;
        double at;
        bool keepBelow; // keep coordinates up to `at`
    };
    const Edge edges[4] = {{true, rect.left, false},
                           {true, rect.right, true},
                           {false, rect.top, false},
                           {false, rect.bottom, true}};
    std::vector<Point> out = polygon;
    for (const Edge& edge : edges) {
        if (out.empty()) {
            break;
        }
        const auto inside = [&](Point p) {
            const double v = edge.vertical ? p.x : p.y;
            return edge.keepBelow ? v <= edge.at : v >= edge.at;
        };
        // Called only for two points on different sides of the edge, so va and vb differ and the
        // division is sound.
        const auto cut = [&](Point a, Point b) {
            const double va = edge.vertical ? a.x : a.y;
            const double vb = edge.vertical ? b.x : b.y;
            return Along(a, b, (edge.at - va) / (vb - va));
        };
        std::vector<Point> in = std::move(out);
        out.clear();
        for (std::size_t i = 0; i < in.size(); ++i) {
            const Point current = in[i];
            // Adding the size before subtracting 1 keeps the unsigned index from wrapping at i =
            // 0, where the previous corner is the last one.
            const Point previous = in[(i + in.size() - 1) % in.size()];
            if (inside(current)) {
                // Coming in, the crossing has to go before the corner itself to keep the outline
                // in order.
                if (!inside(previous)) {
                    out.push_back(cut(previous, current));
                }
                out.push_back(current);
            } else if (inside(previous)) {
                out.push_back(cut(previous, current));
            }
        }
    }
    // Fewer than three corners enclose no area.
    return out.size() >= 3 ? out : std::vector<Point>{};
}

bool InsideEvenOdd(Point p, const std::vector<std::vector<Point>>& polygons) {
    bool inside = false;
    for (const auto& polygon : polygons) {
        if (polygon.size() >= 3 && InsidePolygon(p, polygon)) {
            inside = !inside;
        }
    }
    return inside;
}

// Where regions overlap or adjoin, the line is cut at their borders, but Append joins the pieces
// again because both take their shared end from the same cut.
std::vector<std::vector<Point>> PolylineWithin(const std::vector<Point>& points,
                                               const std::vector<std::vector<Point>>& regions) {
    const auto inside = [&](Point p) {
        return std::any_of(regions.begin(), regions.end(), [&](const auto& region) {
            return region.size() >= 3 && InsidePolygon(p, region);
        });
    };
    std::vector<std::vector<Point>> lines;
    for (std::size_t i = 1; i < points.size(); ++i) {
        PiecesWhere(points[i - 1], points[i], regions, inside,
                    [&](Point from, Point to) { Append(lines, from, to); });
    }
    return lines;
}

std::vector<Segment> SegmentOutside(const Segment& segment,
                                    const std::vector<std::vector<Point>>& polygons,
                                    FillRule rule) {
    const auto outside = [&](Point p) {
        return rule == FillRule::EvenOdd ? !InsideEvenOdd(p, polygons)
                                         : WindingNumber(p, polygons) == 0;
    };
    std::vector<Segment> pieces;
    PiecesWhere(segment.from, segment.to, polygons, outside, [&](Point from, Point to) {
        // Pieces that meet make one.
        if (!pieces.empty() && pieces.back().to == from) {
            // A segment that grazes a polygon's corner is cut there with both halves outside, and
            // this makes them one again.
            pieces.back().to = to;
        } else {
            pieces.push_back({from, to});
        }
    });
    return pieces;
}
