#pragma once

#include "Geometry.h"

#include <initializer_list>
#include <vector>

// An outline made of straight lines and arcs of circles, in one or more
// subpaths, like QPainterPath's (and with its angles: degrees counted
// counter-clockwise on the screen from three o'clock).
class Path {
public:
    struct Element {
        bool arc = false;
        Point to;
        // An arc's circle and the angles it runs between.
        Point centre;
        double radius = 0.0;
        double startDegrees = 0.0;
        double sweepDegrees = 0.0;
    };
    struct Subpath {
        Point start;
        std::vector<Element> elements;
        bool closed = false;
    };

    void moveTo(Point p);
    void lineTo(Point p);
    // A line to the arc's start, then the arc, as QPainterPath::arcTo does.
    void arcTo(Point centre, double radius, double startDegrees, double sweepDegrees);
    void close();

    void addRect(const Rect& rect);
    void addRoundedRect(const Rect& rect, double radius);
    void addPolygon(std::initializer_list<Point> points);
    void addPolygon(const std::vector<Point>& points);
    void addPath(const Path& other);

    bool isEmpty() const { return subpaths_.empty(); }
    const std::vector<Subpath>& subpaths() const { return subpaths_; }

    Path translated(Point by) const;
    // Arcs stay arcs under a similarity; any other map gets them as lines.
    Path transformed(const Transform& transform) const;
    // Every subpath run the other way round: a hole when added to a shape
    // that is filled with the non-zero rule.
    Path reversed() const;
    // Every closed subpath running clockwise on the screen, so that filled
    // with the non-zero rule the subpaths fill their union.
    Path clockwise() const;

    // Each subpath as a polygon, arcs as chords no further than `tolerance`
    // from the circle.
    std::vector<std::vector<Point>> polygons(double tolerance) const;
    Rect bounds() const;

private:
    Subpath& current();

    std::vector<Subpath> subpaths_;
};
