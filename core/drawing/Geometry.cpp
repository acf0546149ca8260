/*
 * Composes affine maps by changing the matrix in place, each step returning the same object so
 * that calls can be chained, and reads the turn and the kind of map back from the matrix.
 */
#include "Geometry.h"

#include <algorithm>
#include <numbers>

Transform& Transform::translate(double dx, double dy) {
    // The offset passes through the matrix so far: after scale(2, 2), translate(3, 0) moves by 6.
    dx_ += dx * m11_ + dy * m21_;
    dy_ += dx * m12_ + dy * m22_;
    return *this;
}

Transform& Transform::scale(double sx, double sy) {
    m11_ *= sx;
    m12_ *= sx;
    m21_ *= sy;
    m22_ *= sy;
    return *this;
}

Transform& Transform::rotate(double degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    // All four values are worked out before any is stored, since each needs the old ones.
    const double m11 = c * m11_ + s * m21_;
    const double m12 = c * m12_ + s * m22_;
    const double m21 = -s * m11_ + c * m21_;
    const double m22 = -s * m12_ + c * m22_;
    m11_ = m11;
    m12_ = m12;
    m21_ = m21;
    m22_ = m22;
    return *this;
}

double Transform::rotationDegrees() const {
    return std::atan2(m12_, m11_) * 180.0 / std::numbers::pi;
}

bool Transform::isSimilarity() const {
    // Rounding in rotate rules out an exact comparison.
    const double tolerance = 1e-9 * std::max(1.0, scaleFactor());
    return std::abs(m11_ - m22_) <= tolerance && std::abs(m12_ + m21_) <= tolerance;
}

Transform FitInto(const Rect& model, const Rect& area) {
    // A model 100 by 50 in an area 200 by 200 takes min(2, 4) = 2.
    const double scale = std::min(area.width() / model.width(), area.height() / model.height());
    Transform t;
    t.translate(area.centre().x, area.centre().y);
    t.scale(scale, scale);
    t.translate(-model.centre().x, -model.centre().y);
    return t;
}
