#pragma once

#include <cmath>

// Plane geometry for the drawings: y runs down, as on a screen and in SVG.

struct Point {
    double x = 0.0;
    double y = 0.0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
    friend bool operator==(Point, Point) = default;
};

struct Segment {
    Point from;
    Point to;

    Point centre() const { return {(from.x + to.x) / 2.0, (from.y + to.y) / 2.0}; }
    double length() const { return std::hypot(to.x - from.x, to.y - from.y); }
};

// Which points closed outlines enclose: those they wind round at all, or
// those inside an odd number of them.
enum class FillRule { NonZero, EvenOdd };

struct Rect {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;

    static Rect fromSize(double left, double top, double width, double height) {
        return {left, top, left + width, top + height};
    }

    double width() const { return right - left; }
    double height() const { return bottom - top; }
    Point centre() const { return {(left + right) / 2.0, (top + bottom) / 2.0}; }
    bool isEmpty() const { return !(right > left && bottom > top); }
    bool contains(Point p) const {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }
    bool contains(const Rect& r) const {
        return r.left >= left && r.right <= right && r.top >= top && r.bottom <= bottom;
    }
    bool intersects(const Rect& r) const {
        return r.left <= right && r.right >= left && r.top <= bottom && r.bottom >= top;
    }
    Rect adjusted(double dLeft, double dTop, double dRight, double dBottom) const {
        return {left + dLeft, top + dTop, right + dRight, bottom + dBottom};
    }
    Rect translated(Point by) const {
        return {left + by.x, top + by.y, right + by.x, bottom + by.y};
    }
};

// An affine map of the plane, composed as QTransform composes: each call
// applies its operation to the coordinates before the ones already there,
// so translate(c); scale(s); translate(-m) maps p to c + s (p - m).
class Transform {
public:
    Transform& translate(double dx, double dy);
    Transform& scale(double sx, double sy);
    Transform& rotate(double degrees); // clockwise on the screen

    Point map(Point p) const {
        return {m11_ * p.x + m21_ * p.y + dx_, m12_ * p.x + m22_ * p.y + dy_};
    }
    Segment map(const Segment& s) const { return {map(s.from), map(s.to)}; }

    // Pixels per model unit along x, whatever the rotation.
    double scaleFactor() const { return std::hypot(m11_, m12_); }
    // How far the model's x axis is turned, clockwise on the screen.
    double rotationDegrees() const;
    // True for a map of one scale both ways that neither shears nor mirrors,
    // which keeps circles circles and right angles right.
    bool isSimilarity() const;

private:
    double m11_ = 1.0;
    double m12_ = 0.0;
    double m21_ = 0.0;
    double m22_ = 1.0;
    double dx_ = 0.0;
    double dy_ = 0.0;
};

// Maps a model area onto a picture area, centred, at one scale both ways, as
// large as fits.
Transform FitInto(const Rect& model, const Rect& area);
