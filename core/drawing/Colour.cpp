#include "Colour.h"

#include <algorithm>
#include <cmath>

namespace {

std::uint8_t Channel(double value) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

// The colour of the same hue at `saturation` and `value` (0 to 1).
Colour WithSaturationAndValue(Colour colour, double saturation, double value) {
    const int high = std::max({colour.red, colour.green, colour.blue});
    const int low = std::min({colour.red, colour.green, colour.blue});
    const auto channel = [&](int c) {
        // Each channel sits between the lowest and the highest at the same
        // share whatever the saturation and value, which keeps the hue.
        const double share = high == low ? 0.0 : static_cast<double>(high - c) / (high - low);
        return Channel(255.0 * value * (1.0 - saturation * share));
    };
    return {channel(colour.red), channel(colour.green), channel(colour.blue), colour.alpha};
}

} // namespace

Colour Darker(Colour colour, int factor) {
    if (factor <= 0) {
        return colour;
    }
    if (factor < 100) {
        return Lighter(colour, 10000 / factor);
    }
    const double k = 100.0 / factor;
    return {Channel(colour.red * k), Channel(colour.green * k), Channel(colour.blue * k),
            colour.alpha};
}

Colour Lighter(Colour colour, int factor) {
    if (factor <= 0) {
        return colour;
    }
    if (factor < 100) {
        return Darker(colour, 10000 / factor);
    }
    const int high = std::max({colour.red, colour.green, colour.blue});
    const int low = std::min({colour.red, colour.green, colour.blue});
    if (high == 0) {
        return colour; // black has no hue to brighten
    }
    double saturation = static_cast<double>(high - low) / high;
    double value = high / 255.0 * factor / 100.0;
    if (value > 1.0) {
        saturation = std::max(0.0, saturation - (value - 1.0));
        value = 1.0;
    }
    return WithSaturationAndValue(colour, saturation, value);
}
