/*
 * Rebuilds from SVG text the outlines still visible in a picture and the boxes its lettering
 * takes. The text is cut into a flat list of elements, which ReadDrawnSvg goes through twice:
 * first to learn which gradients are opaque, then in drawing order. In the second pass a path's
 * data becomes a Path; an opaque or even-odd fill cuts away the edges gathered so far that lie
 * under it, and a stroke then adds the path's own edges. The order matters because later elements
 * paint over earlier ones. Text elements neither hide edges nor are hidden by them.
 */
#include "DrawnSvg.h"

#include "Clipping.h"
#include "Lettering.h"
#include "Path.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <stdexcept>

namespace {

// As flat as the canvas cuts its arcs, in pixels.
constexpr double kFlatness = 0.1;

struct Element {
    std::string tag;
    // The transparent comparator lets a string_view be looked up without building a string.
    std::map<std::string, std::string, std::less<>> attributes;
    std::string content;

    // The view points into this element's map, so it must not outlive the element. An absent
    // attribute gives nullopt, which differs from one that is present but empty.
    std::optional<std::string_view> attribute(std::string_view name) const {
        const auto found = attributes.find(name);
        if (found == attributes.end()) {
            return std::nullopt;
        }
        return found->second;
    }
};

// One pass from left to right, so decoded text is not decoded again: "&amp;lt;" becomes "&lt;" and
// not "<". An ampersand that starts none of these entities is copied as it stands.
std::string Unescaped(std::string_view text) {
    static const std::pair<std::string_view, char> kEntities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [entity, c] : kEntities) {
            if (text.substr(i).starts_with(entity)) {
                out += c;
                i += entity.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            out += text[i++];
        }
    }
    return out;
}

// The canvas writes one element a line: <tag a="…" …/> or <tag …>text</tag>.
std::vector<Element> Elements(std::string_view svg) {
    std::vector<Element> elements;
    std::size_t at = 0;
    // Nesting is not tracked. A closing tag also matches here and becomes an element with an empty
    // tag, because its name ends at the slash; that element is what ends a gradient's run of
    // stops.
    while ((at = svg.find('<', at)) != std::string_view::npos) {
        const std::size_t nameEnd = svg.find_first_of(" />", at + 1);
        if (nameEnd == std::string_view::npos) {
            throw std::runtime_error("an element is cut short");
        }
        Element element;
        element.tag = std::string(svg.substr(at + 1, nameEnd - at - 1));
        std::size_t p = nameEnd;
        while (p < svg.size() && svg[p] == ' ') {
            const std::size_t equals = svg.find("=\"", p);
            // If equals is npos, the sum wraps round to a small index, so this search is harmless
            // and the check below still throws.
            const std::size_t close = svg.find('"', equals + 2);
            if (equals == std::string_view::npos || close == std::string_view::npos) {
                throw std::runtime_error("an attribute is cut short");
            }
            element.attributes[std::string(svg.substr(p + 1, equals - p - 1))] =
                Unescaped(svg.substr(equals + 2, close - equals - 2));
            // Past the closing quote, where a space means that another attribute follows.
            p = close + 1;
        }
        if (svg.substr(p).starts_with(">") && element.tag == "text") {
            const std::size_t end = svg.find("</text>", p);
            element.content = Unescaped(svg.substr(p + 1, end - p - 1));
            // Stops at the closing tag, so the search for the next element does not start inside
            // the lettering.
            p = end;
        }
        elements.push_back(std::move(element));
        at = p;
    }
    return elements;
}

// The whole text has to be a number: "12" is read, while "12px" and an empty text throw.
// from_chars ignores the locale, so the decimal sign is a point wherever the tests run.
double Number(std::string_view text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::runtime_error("not a number: " + std::string(text));
    }
    return value;
}

// Splits at spaces, and a run of spaces gives no empty words. The words are views into the text,
// which must outlive them.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        if (end > at) {
            words.push_back(text.substr(at, end - at));
        }
        at = end + 1;
    }
    return words;
}

// The angle of a point seen from the centre, from -180 to 180. Since y grows downwards on the
// screen, its difference is negated: a point straight above the centre is at 90.
double Degrees(Point from, Point centre) {
    // Counter-clockwise on the screen, as the path's arcs run.
    return std::atan2(-(from.y - centre.y), from.x - centre.x) * 180.0 / std::numbers::pi;
}

// Path data as the SVG writer writes it: M, L, Z, and arcs of at most a
// quarter turn ("A r r 0 0 sweep x y").
Path PathOf(std::string_view data) {
    const std::vector<std::string_view> words = Words(data);
    Path path;
    Point current;
    for (std::size_t i = 0; i < words.size();) {
        const char command = words[i].front();
        // The command letter is joined to its first number, as in "M10 20", so one character is
        // dropped from the word that holds the command.
        const auto point = [&](std::size_t first) {
            return Point{Number(words[first].substr(first == i ? 1 : 0)), Number(words[first + 1])};
        };
        if (command == 'M' || command == 'L') {
            current = point(i);
            command == 'M' ? path.moveTo(current) : path.lineTo(current);
            i += 2;
        } else if (command == 'Z') {
            path.close();
            i += 1;
        } else if (command == 'A') {
            // An arc takes seven words, such as "A10 10 0 0 1 10 0": the radius twice, two zeros,
            // the sweep flag and the end point.
            const double radius = Number(words[i].substr(1));
            const bool clockwise = words[i + 4] == "1";
            const Point to{Number(words[i + 5]), Number(words[i + 6])};
            // The centre is on the chord's right, seen along it, for an arc
            // running clockwise on the screen.
            const Point middle{(current.x + to.x) / 2.0, (current.y + to.y) / 2.0};
            const double dx = to.x - current.x;
            const double dy = to.y - current.y;
            const double chord = std::hypot(dx, dy);
            // Distance from the chord's middle to the centre, by Pythagoras. Rounded coordinates
            // can make half the chord slightly longer than the radius, hence the clamp at zero
            // before the root.
            const double away = std::sqrt(std::max(0.0, radius * radius - chord * chord / 4.0));
            const double side = clockwise ? 1.0 : -1.0;
            // From (0, -10) clockwise to (10, 0) with radius 10, the middle is (5, -5) and both
            // the half chord and away are about 7.07, which puts the centre at (0, 0). The angles
            // are then 90 and 0, a sweep of -90.
            const Point centre{middle.x - side * away * dy / chord,
                               middle.y + side * away * dx / chord};
            double sweep = Degrees(to, centre) - Degrees(current, centre);
            // The two angles may lie on either side of the jump at 180. From 170 to -100 the
            // difference is -270, which becomes 90, the short way round; this holds because no arc
            // is longer than a quarter turn.
            while (sweep > 180.0) {
                sweep -= 360.0;
            }
            while (sweep < -180.0) {
                sweep += 360.0;
            }
            path.arcTo(centre, radius, Degrees(current, centre), sweep);
            current = to;
            i += 7;
        } else {
            throw std::runtime_error("a path command the writer does not write: " +
                                     std::string(words[i]));
        }
    }
    return path;
}

// The modulo joins the last point of a polygon to its first, so every outline comes out closed.
void AddEdges(std::vector<Segment>& edges, const Path& path) {
    for (const auto& polygon : path.polygons(kFlatness)) {
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            edges.push_back({polygon[i], polygon[(i + 1) % polygon.size()]});
        }
    }
}

// Replaces the edges by the parts of them outside the path, with the rule deciding what counts as
// inside. The result is gathered in a second vector because one edge may leave several pieces.
void CoverEdges(std::vector<Segment>& edges, const Path& path, FillRule rule) {
    const Rect area = path.bounds();
    const auto polygons = path.polygons(kFlatness);
    std::vector<Segment> shown;
    for (const Segment& edge : edges) {
        const Rect reach{std::min(edge.from.x, edge.to.x), std::min(edge.from.y, edge.to.y),
                         std::max(edge.from.x, edge.to.x), std::max(edge.from.y, edge.to.y)};
        // An edge whose bounding box misses the path's cannot be covered and is kept whole, which
        // spares the costlier cutting.
        if (!area.intersects(reach)) {
            shown.push_back(edge);
            continue;
        }
        for (const Segment& piece : SegmentOutside(edge, polygons, rule)) {
            shown.push_back(piece);
        }
    }
    edges = std::move(shown);
}

// Lettering is written with its baseline half the cap height below the
// point it is centred on, turned about its baseline's anchor.
Rect TextBox(const Element& text) {
    const double size = Number(*text.attribute("font-size"));
    const Lettering lettering{size, text.attribute("font-weight") == "bold"};
    const Point baseline{Number(*text.attribute("x")), Number(*text.attribute("y"))};
    double turn = 0.0;
    if (const auto transform = text.attribute("transform")) {
        const std::vector<std::string_view> words = Words(*transform);
        // The angle is the first word, joined to "rotate(" and ended by a space. Without a
        // transform the turn stays 0.
        turn = Number(words.front().substr(std::string_view("rotate(").size()));
    }
    const double radians = turn * std::numbers::pi / 180.0;
    const double drop = kCapHeight * size / 2.0;
    // Goes back from the baseline to the centre along the turned upward direction: with no turn
    // that is drop pixels up, with a turn of 90 it is drop pixels to the right.
    const Point at{baseline.x + drop * std::sin(radians), baseline.y - drop * std::cos(radians)};
    const double halfWidth = LetteringWidth(text.content, lettering) / 2.0;
    const double halfHeight = kLetteringHalfHeight * size;
    // Half the sides of the upright box around the turned one. With half sizes of 20 by 5, a turn
    // of 90 gives 5 across and 20 down.
    const double across =
        std::abs(halfWidth * std::cos(radians)) + std::abs(halfHeight * std::sin(radians));
    const double down =
        std::abs(halfWidth * std::sin(radians)) + std::abs(halfHeight * std::cos(radians));
    return {at.x - across, at.y - down, at.x + across, at.y + down};
}

} // namespace

DrawnSvg ReadDrawnSvg(std::string_view svg) {
    const std::vector<Element> elements = Elements(svg);
    // Which gradients hide what lies under them.
    std::map<std::string, bool, std::less<>> opaqueGradients;
    // Done for the whole document before any path is looked at, so the fills below can find their
    // gradient by its id. A single stop with a stop-opacity, whatever its value, makes the
    // gradient count as see-through.
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (elements[i].tag == "linearGradient") {
            bool opaque = true;
            for (std::size_t j = i + 1; j < elements.size() && elements[j].tag == "stop"; ++j) {
                opaque = opaque && !elements[j].attribute("stop-opacity");
            }
            opaqueGradients[std::string(*elements[i].attribute("id"))] = opaque;
        }
    }
    const auto opaque = [&](const Element& element) {
        const std::string_view fill = element.attribute("fill").value_or("none");
        if (fill.starts_with("url(#")) {
            // Cuts the id out of the reference: "url(#g1)" has 8 characters, and the 2 from index
            // 5 are "g1".
            const auto gradient = opaqueGradients.find(fill.substr(5, fill.size() - 6));
            if (gradient == opaqueGradients.end()) {
                throw std::runtime_error("a fill of no gradient: " + std::string(fill));
            }
            return gradient->second;
        }
        // The mere presence of fill-opacity counts as see-through; its value is not read.
        return fill != "none" && !element.attribute("fill-opacity");
    };

    DrawnSvg drawn;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const Element& element = elements[i];
        if (element.tag == "text") {
            drawn.texts.push_back({std::string(element.attribute("class").value_or("")),
                                   element.content, TextBox(element)});
            continue;
        }
        if (element.tag != "path") {
            continue;
        }
        const Path path = PathOf(*element.attribute("d"));
        if (element.attribute("fill-rule") == "evenodd") {
            // Paper over an area: whatever was there is gone.
            CoverEdges(drawn.edges, path, FillRule::EvenOdd);
            continue;
        }
        const bool outlined = element.attribute("stroke").has_value();
        const bool filled = element.attribute("fill").value_or("none") != "none";
        // Parts drawn as one shape: the outline first, twice as wide, then
        // the fill over its inner half.
        const bool unionFilledNext = outlined && !filled && i + 1 < elements.size() &&
                                     elements[i + 1].tag == "path" &&
                                     elements[i + 1].attribute("d") == element.attribute("d") &&
                                     !elements[i + 1].attribute("stroke");
        const Element& fill = unionFilledNext ? elements[i + 1] : element;
        // Covering comes before adding, so a shape hides what was drawn earlier but not its own
        // outline. A filled shape without a stroke hides edges and adds none.
        if (opaque(fill)) {
            CoverEdges(drawn.edges, path, FillRule::NonZero);
        }
        if (outlined) {
            AddEdges(drawn.edges, path);
        }
        if (unionFilledNext) {
            // The fill was dealt with together with its outline, so it is not visited again.
            ++i;
        }
    }
    return drawn;
}
