#pragma once

#include "Geometry.h"

#include <optional>
#include <vector>

// Cutting drawn geometry to a region. SVG Tiny has no clip paths, so what a
// view of a drawing may not show is cut away before it is written.

// The part of a line inside the rectangle, if any.
std::optional<Segment> ClipSegment(const Segment& segment, const Rect& rect);

// The parts of an open line of segments inside the rectangle.
std::vector<std::vector<Point>> ClipPolyline(const std::vector<Point>& points, const Rect& rect);

// A closed polygon cut to the rectangle, the cut running along its edges
// (empty when nothing is left).
std::vector<Point> ClipPolygon(const std::vector<Point>& polygon, const Rect& rect);

// Whether the point is inside any of the closed polygons; a polygon inside
// another makes a hole in it (the even-odd rule over all of them).
bool InsideEvenOdd(Point p, const std::vector<std::vector<Point>>& polygons);

// The parts of an open line of segments that lie inside at least one of the
// closed polygons.
std::vector<std::vector<Point>> PolylineWithin(const std::vector<Point>& points,
                                               const std::vector<std::vector<Point>>& regions);

// The parts of the segment outside the area the closed polygons enclose by
// `rule`.
std::vector<Segment> SegmentOutside(const Segment& segment,
                                    const std::vector<std::vector<Point>>& polygons, FillRule rule);
