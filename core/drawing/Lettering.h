#pragma once

#include <array>
#include <string>
#include <string_view>

// The lettering of the drawings: the typefaces the desktop windows use
// (Liberation Sans is Arial's metric twin, and DejaVu Sans has every
// Cyrillic letter), in the order they are asked for.
inline constexpr std::array<std::string_view, 3> kLetteringFamilies{"Liberation Sans", "Arial",
                                                                    "DejaVu Sans"};

// The same as a CSS font-family list, the generic sans-serif last.
std::string LetteringFamilyList();

// Liberation Sans's cap height, as a share of the font size: lettering is
// centred on it, which is what the eye takes for the middle of digits.
inline constexpr double kCapHeight = 0.688;

// How far the digits reach above and below the middle of the cap height,
// at most, as a share of the font size.
inline constexpr double kLetteringHalfHeight = 0.4;

struct Lettering {
    double pixelSize = 12.0;
    bool bold = false;
};

// How wide a line of lettering is laid out, in pixels, at most: digits as
// wide as Liberation Sans's (Arial's) and a phone's sans-serif's, rounded
// up, other letters as a wide letter.
double LetteringWidth(std::string_view utf8, const Lettering& lettering);
