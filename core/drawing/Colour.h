#pragma once

#include <cstdint>

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;

    friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour kWhite{255, 255, 255};

// As QColor::darker and QColor::lighter shade a colour: the value (of hue,
// saturation and value) divided or multiplied by factor / 100; a lighter
// colour that would pass full value loses saturation instead.
Colour Darker(Colour colour, int factor);
Colour Lighter(Colour colour, int factor);
