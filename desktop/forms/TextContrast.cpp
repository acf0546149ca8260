/*
 * Turns sRGB channels into linear light, weights them into one luminance per colour, and picks
 * text and verdict colours by the ratio of two luminances.
 */
#include "TextContrast.h"

#include <algorithm>
#include <cmath>

namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& colour) {
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
           0.0722 * Linear(colour.blueF());
}

constexpr double kReadableContrast = 4.5;

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // Larger over smaller, so argument order does not matter; 0.05 keeps black from dividing by
    // zero: 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableTextColour(const QColor& text, const QColor& background) {
    return ContrastRatio(text, background) >= kReadableContrast ? text : QColor(Qt::black);
}

QColor VerdictColour(bool right, const QColor& background) {
    const QColor dark = right ? QColor(0x1b, 0x5e, 0x20) : QColor(0xa0, 0x00, 0x00);
    const QColor light = right ? QColor(0x81, 0xc7, 0x84) : QColor(0xff, 0x8a, 0x80);
    // The shades compete with each other, not against kReadableContrast; a tie goes to dark.
    return ContrastRatio(dark, background) >= ContrastRatio(light, background) ? dark : light;
}
