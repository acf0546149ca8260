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

struct Lettering {
    double pixelSize = 12.0;
    bool bold = false;
};
