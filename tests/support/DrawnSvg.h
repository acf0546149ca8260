#pragma once

#include "Geometry.h"

#include <string>
#include <string_view>
#include <vector>

// What an SVG document written by the canvas shows, read back from its text
// alone: the outlines of the shapes drawn with one, as far as nothing opaque
// drawn later covers them, and the boxes the lettering takes. This is how
// the tests see where a picture's parts and numbers landed, as a person
// would see them; the program itself never needs to know.

// A line of lettering: its class in the SVG, its text and the most it takes,
// in the document's pixels.
struct DrawnText {
    std::string name;
    std::string utf8;
    Rect box;
};

struct DrawnSvg {
    std::vector<Segment> edges;
    std::vector<DrawnText> texts;
};

// Throws std::runtime_error for a document the canvas cannot have written.
DrawnSvg ReadDrawnSvg(std::string_view svg);
