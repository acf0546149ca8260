#pragma once

#include "Colour.h"
#include "Geometry.h"
#include "Lettering.h"
#include "Path.h"
#include "SvgDocument.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Drawing in a model's own units (the instruments' millimetres) onto an SVG
// document: the transform maps the model to the document's pixels, while
// line widths and lettering stay in pixels. Everything is written in pixels,
// cut to the clip rectangle when there is one.

// A line's width is in pixels whatever the transform.
struct Pen {
    Colour colour;
    double width = 1.0;
};

// One colour, or a gradient given in model coordinates.
struct Brush {
    std::optional<Colour> colour;
    std::optional<LinearGradient> gradient;

    static Brush solid(Colour c) { return {c, std::nullopt}; }
    static Brush linearGradient(LinearGradient g) { return {std::nullopt, std::move(g)}; }
};

// What a drawn line stands for (a scale's line and its value, say), so that
// where it landed can be asked for afterwards.
struct LineTag {
    int kind = 0;
    double value = 0.0;
};

// A tagged line as written, in pixels, and the section of the picture it was
// drawn in.
struct TaggedLine {
    int section = 0;
    LineTag tag;
    Segment at;
};

class Canvas {
public:
    explicit Canvas(SvgDocument& document)
        : document_(document) {}

    void setTransform(const Transform& transform) { transform_ = transform; }
    const Transform& transform() const { return transform_; }
    // In pixels; nothing outside it is written.
    void setClip(const std::optional<Rect>& pixels) { clip_ = pixels; }
    // In pixels: lettering is written only where it lies whole inside both
    // this and the clip.
    void setLetteringArea(const std::optional<Rect>& pixels) { letteringArea_ = pixels; }
    // Tagged lines drawn from now on belong to this section.
    void setSection(int section) { section_ = section; }
    // What a tagged line or lettering is called in the SVG (its class), so
    // that a reader of the SVG alone can tell the scale lines apart.
    using TagNames = std::function<std::string(int section, const LineTag& tag)>;
    void setTagNames(TagNames names) { tagNames_ = std::move(names); }

    void line(const Segment& line, const Pen& pen, std::optional<LineTag> tag = std::nullopt);
    void polyline(const std::vector<Point>& points, const Pen& pen);
    void fill(const Path& path, const Brush& brush);
    void stroke(const Path& path, const Pen& pen);
    // Filled, then outlined.
    void draw(const Path& path, const Brush& brush, const Pen& pen);
    // Parts that overlap, filled and outlined as one shape: no outline runs
    // where one part lies on another. The outline is drawn twice as wide,
    // and the fill then covers its inner half.
    void drawUnion(const Path& parts, const Brush& brush, const Pen& pen);
    void fillRect(const Rect& rect, const Brush& brush);
    void circle(Point centre, double radius, const Brush& brush, const std::optional<Pen>& pen);
    // Centred on `at` across and on the cap height up and down, upright to
    // the model (a turned model turns its lettering); left out unless its
    // box (textBox) lies whole inside the clip and the lettering area.
    void textCentredAt(Point at, std::string_view utf8, const Lettering& lettering, Colour colour,
                       std::optional<LineTag> tag = std::nullopt);
    // The box, in pixels, that lettering centred on `at` takes at most.
    Rect textBox(Point at, std::string_view utf8, const Lettering& lettering) const;

    // Paints the area (in pixels, even-odd) as bare paper: whatever was drawn
    // there is covered, and its tagged lines are no longer reported.
    void coverWithPaper(const Path& pixels, Colour paper);

    const std::vector<TaggedLine>& taggedLines() const { return tagged_; }

private:
    // The path in pixels cut to the clip, or nothing when none of it is left.
    std::optional<Path> visible(const Path& path) const;
    Fill fillOf(const Brush& brush);
    std::string nameOf(const std::optional<LineTag>& tag) const;

    SvgDocument& document_;
    Transform transform_;
    std::optional<Rect> clip_;
    std::optional<Rect> letteringArea_;
    int section_ = 0;
    TagNames tagNames_;
    std::vector<TaggedLine> tagged_;
};
