/*
 * Builds an SVG file as text, one drawing call at a time. Shapes and lettering are appended to
 * body_ in call order, so a later call paints over an earlier one; gradients collect in
 * definitions_ and are tied to shapes by the id in the returned Fill. A drawing method writes its
 * geometry, lets name() and paint() add attributes while the tag is still open, then closes it.
 * svg() wraps both strings in the root element without changing them, so drawing may go on
 * afterwards.
 */
#include "SvgDocument.h"

#include "SvgNumber.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

// The eight bytes are exactly '#', six hex digits and the terminating null, so a channel must stay
// within 0 to 255. Alpha is left out; callers write it as a separate opacity attribute.
std::string Hex(Colour colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return text;
}

// Alpha 170 gives 0.667. Neighbouring alpha steps are about 0.004 apart, so two decimals would
// merge some of them.
std::string Opacity(Colour colour) {
    return SvgNumber(colour.alpha / 255.0, 3);
}

// A single pass, so the ampersands it writes are not escaped again. Quote marks are covered
// because the result also goes inside attribute values. Multi-byte UTF-8 passes through whole, as
// none of its bytes equals an ASCII character.
void AppendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += c;
        }
    }
}

void AppendPoint(std::string& out, Point p) {
    out += SvgNumber(p.x);
    out += ' ';
    out += SvgNumber(p.y);
}

// Path data: arcs in pieces of at most a quarter turn, so that each piece's
// flags are never in doubt.
std::string PathData(const Path& path) {
    std::string d;
    for (const Path::Subpath& subpath : path.subpaths()) {
        if (!d.empty()) {
            d += ' ';
        }
        d += 'M';
        AppendPoint(d, subpath.start);
        for (const Path::Element& element : subpath.elements) {
            if (!element.arc) {
                d += " L";
                AppendPoint(d, element.to);
                continue;
            }
            // A half turn gives 2 pieces, 270 degrees gives 3. The 1e-9 keeps a sweep that
            // rounding left a hair over 90 in one piece, and max gives a zero sweep one piece
            // instead of none.
            const int pieces = std::max(
                1, static_cast<int>(std::ceil(std::abs(element.sweepDegrees) / 90.0 - 1e-9)));
            for (int i = 1; i <= pieces; ++i) {
                const double degrees = (element.startDegrees + element.sweepDegrees * i / pieces) *
                                       std::numbers::pi / 180.0;
                // The last piece ends on the stored end point, so rounding opens no gap before the
                // next element. The sine is subtracted because y runs down: a 180-degree sweep
                // from 0 with radius 10 about (0, 0) has its first piece end at (0, -10), above
                // the centre.
                const Point end =
                    i == pieces ? element.to
                                : Point{element.centre.x + element.radius * std::cos(degrees),
                                        element.centre.y - element.radius * std::sin(degrees)};
                // Counter-clockwise on the screen is SVG's negative direction.
                d += " A";
                d += SvgNumber(element.radius);
                d += ' ';
                d += SvgNumber(element.radius);
                d += element.sweepDegrees > 0.0 ? " 0 0 0 " : " 0 0 1 ";
                AppendPoint(d, end);
            }
        }
        if (subpath.closed) {
            d += " Z";
        }
    }
    return d;
}

} // namespace

SvgDocument::SvgDocument(double width, double height, std::string_view fontFamilies)
    : width_(width)
    , height_(height)
    , fontFamilies_(fontFamilies) {}

// Ids count up from g1 within this document, so the Fill belongs on shapes of the same document.
// With userSpaceOnUse the end points are picture coordinates, not fractions of the filled shape's
// box.
Fill SvgDocument::addGradient(const LinearGradient& gradient) {
    Fill fill;
    fill.gradientId = "g" + std::to_string(++gradients_);
    definitions_ += "<linearGradient id=\"" + fill.gradientId +
                    "\" gradientUnits=\"userSpaceOnUse\" x1=\"" + SvgNumber(gradient.from.x) +
                    "\" y1=\"" + SvgNumber(gradient.from.y) + "\" x2=\"" +
                    SvgNumber(gradient.to.x) + "\" y2=\"" + SvgNumber(gradient.to.y) + "\">";
    for (const GradientStop& stop : gradient.stops) {
        definitions_ += "<stop offset=\"" + SvgNumber(stop.offset, 3) + "\" stop-color=\"" +
                        Hex(stop.colour) + "\"";
        if (stop.colour.alpha != 255) {
            definitions_ += " stop-opacity=\"" + Opacity(stop.colour) + "\"";
        }
        definitions_ += "/>";
    }
    definitions_ += "</linearGradient>\n";
    return fill;
}

// Expects body_ to end inside an open tag. A gradient wins over a colour; with neither, none is
// written out, because SVG would otherwise fill the shape black. A missing stroke needs no
// attribute, since SVG draws none by default.
void SvgDocument::paint(const Fill& fill, const std::optional<Stroke>& stroke) {
    if (!fill.gradientId.empty()) {
        body_ += " fill=\"url(#" + fill.gradientId + ")\"";
    } else if (fill.colour) {
        body_ += " fill=\"" + Hex(*fill.colour) + "\"";
        if (fill.colour->alpha != 255) {
            body_ += " fill-opacity=\"" + Opacity(*fill.colour) + "\"";
        }
    } else {
        body_ += " fill=\"none\"";
    }
    if (stroke) {
        body_ += " stroke=\"" + Hex(stroke->colour) + "\" stroke-width=\"" +
                 SvgNumber(stroke->width) + "\"";
        if (stroke->colour.alpha != 255) {
            body_ += " stroke-opacity=\"" + Opacity(stroke->colour) + "\"";
        }
    }
}

void SvgDocument::rect(const Rect& rect, const Fill& fill, const std::optional<Stroke>& stroke) {
    body_ += "<rect x=\"" + SvgNumber(rect.left) + "\" y=\"" + SvgNumber(rect.top) + "\" width=\"" +
             SvgNumber(rect.width()) + "\" height=\"" + SvgNumber(rect.height()) + "\"";
    paint(fill, stroke);
    body_ += "/>\n";
}

void SvgDocument::name(std::string_view name) {
    if (name.empty()) {
        return;
    }
    body_ += " class=\"";
    AppendEscaped(body_, name);
    body_ += "\"";
}

void SvgDocument::line(const Segment& line, const Stroke& stroke, std::string_view name) {
    body_ += "<line x1=\"" + SvgNumber(line.from.x) + "\" y1=\"" + SvgNumber(line.from.y) +
             "\" x2=\"" + SvgNumber(line.to.x) + "\" y2=\"" + SvgNumber(line.to.y) + "\"";
    // The parameter hides the member function of the same name, hence this->.
    this->name(name);
    paint(Fill::none(), stroke);
    body_ += "/>\n";
}

void SvgDocument::polyline(const std::vector<Point>& points, const Stroke& stroke) {
    body_ += "<polyline points=\"";
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) {
            body_ += ' ';
        }
        AppendPoint(body_, points[i]);
    }
    body_ += "\"";
    paint(Fill::none(), stroke);
    body_ += "/>\n";
}

void SvgDocument::path(const Path& path, const Fill& fill, const std::optional<Stroke>& stroke,
                       FillRule rule) {
    body_ += "<path d=\"" + PathData(path) + "\"";
    // Nonzero is SVG's default, so that rule is left unwritten.
    if (rule == FillRule::EvenOdd) {
        body_ += " fill-rule=\"evenodd\"";
    }
    paint(fill, stroke);
    body_ += "/>\n";
}

void SvgDocument::circle(Point centre, double radius, const Fill& fill,
                         const std::optional<Stroke>& stroke) {
    body_ += "<circle cx=\"" + SvgNumber(centre.x) + "\" cy=\"" + SvgNumber(centre.y) + "\" r=\"" +
             SvgNumber(radius) + "\"";
    paint(fill, stroke);
    body_ += "/>\n";
}

void SvgDocument::text(Point at, std::string_view utf8, const TextStyle& style,
                       double rotationDegrees, std::string_view name) {
    body_ += "<text x=\"" + SvgNumber(at.x) + "\" y=\"" + SvgNumber(at.y) + "\" font-size=\"" +
             SvgNumber(style.size) + "\"";
    this->name(name);
    if (style.bold) {
        body_ += " font-weight=\"bold\"";
    }
    if (style.anchor != TextAnchor::Start) {
        body_ +=
            style.anchor == TextAnchor::Middle ? " text-anchor=\"middle\"" : " text-anchor=\"end\"";
    }
    // Compared as text after rounding: a turn of 0.004 degrees prints as 0 and adds no transform.
    const std::string turn = SvgNumber(rotationDegrees);
    if (turn != "0") {
        body_ +=
            " transform=\"rotate(" + turn + " " + SvgNumber(at.x) + " " + SvgNumber(at.y) + ")\"";
    }
    // Spaces that stand apart ("25–50 мм   0,01") are kept as typed.
    if (utf8.find("  ") != std::string_view::npos || utf8.starts_with(' ') || utf8.ends_with(' ')) {
        body_ += " xml:space=\"preserve\"";
    }
    paint(Fill::solid(style.colour), {});
    body_ += ">";
    AppendEscaped(body_, utf8);
    body_ += "</text>\n";
}

std::string SvgDocument::svg() const {
    const std::string w = SvgNumber(width_);
    const std::string h = SvgNumber(height_);
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" "
                      "baseProfile=\"tiny\" width=\"" +
                      w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\">\n";
    if (!definitions_.empty()) {
        out += "<defs>\n" + definitions_ + "</defs>\n";
    }
    // Set once on the group, the font list is inherited by the text elements inside it.
    out += "<g font-family=\"";
    AppendEscaped(out, fontFamilies_);
    out += "\">\n" + body_ + "</g>\n</svg>\n";
    return out;
}
