#pragma once

#include "Colour.h"
#include "Geometry.h"
#include "Path.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An SVG picture written element by element, in the picture's own pixels
// (its viewBox is 0 0 width height). What it writes stays within SVG Tiny
// 1.2, which both Qt SVG and the browsers draw: no clip paths, no filters,
// no CSS.

struct GradientStop {
    double offset = 0.0;
    Colour colour;
};

// Colour changing along the line from `from` to `to`, padded beyond its ends.
struct LinearGradient {
    Point from;
    Point to;
    std::vector<GradientStop> stops;
};

// What fills a shape: nothing, one colour, or a gradient of the document.
struct Fill {
    std::optional<Colour> colour;
    std::string gradientId;

    static Fill none() { return {}; }
    static Fill solid(Colour c) { return {c, {}}; }
};

struct Stroke {
    Colour colour;
    double width = 1.0;
};

enum class TextAnchor { Start, Middle, End };

struct TextStyle {
    double size = 12.0; // pixels
    bool bold = false;
    Colour colour;
    TextAnchor anchor = TextAnchor::Start;
};

class SvgDocument {
public:
    // The lettering asks for `fontFamilies` (a CSS font-family list).
    SvgDocument(double width, double height, std::string_view fontFamilies);

    double width() const { return width_; }
    double height() const { return height_; }

    // Defines the gradient and returns what fills with it.
    Fill addGradient(const LinearGradient& gradient);

    void rect(const Rect& rect, const Fill& fill, const std::optional<Stroke>& stroke = {});
    // `name`, when given, is written as the element's class: what the line or
    // the lettering stands for, for a reader of the SVG.
    void line(const Segment& line, const Stroke& stroke, std::string_view name = {});
    void polyline(const std::vector<Point>& points, const Stroke& stroke);
    void path(const Path& path, const Fill& fill, const std::optional<Stroke>& stroke = {},
              FillRule rule = FillRule::NonZero);
    void circle(Point centre, double radius, const Fill& fill,
                const std::optional<Stroke>& stroke = {});
    // `at` is where the baseline meets the anchor; the lettering is turned
    // about that point by `rotationDegrees`, clockwise.
    void text(Point at, std::string_view utf8, const TextStyle& style, double rotationDegrees = 0.0,
              std::string_view name = {});

    // The whole document. It has no XML declaration, so that a web page can
    // take it in as it is; its text is UTF-8.
    std::string svg() const;

private:
    void paint(const Fill& fill, const std::optional<Stroke>& stroke);
    void name(std::string_view name);

    double width_;
    double height_;
    std::string fontFamilies_;
    std::string definitions_;
    std::string body_;
    int gradients_ = 0;
};
