#include "ScaleLine.h"

#include "SvgNumber.h"

namespace {

constexpr int kKinds = static_cast<int>(ScaleLine::ThimbleDivision) + 1;
// How far lettering keeps from an edge, in pixels: clear of its ink.
constexpr double kClearOfEdge = 1.5;

} // namespace

LineTag ScaleLineTag(ScaleLine line, double value, bool hint) {
    return {static_cast<int>(line) * 2 + (hint ? 1 : 0), value};
}

std::optional<ScaleLineOfTag> ScaleLineOf(const LineTag& tag) {
    if (tag.kind < 0 || tag.kind >= 2 * kKinds) {
        return std::nullopt;
    }
    return ScaleLineOfTag{static_cast<ScaleLine>(tag.kind / 2), tag.kind % 2 == 1};
}

std::string ScaleLineName(const LineTag& tag) {
    const auto line = ScaleLineOf(tag);
    if (!line) {
        return {};
    }
    static constexpr const char* kNames[kKinds] = {"main-scale-mark", "vernier-line", "sleeve-line",
                                                   "datum-line", "thimble-division"};
    return std::string(kNames[static_cast<int>(line->line)]) + " value-" + SvgNumber(tag.value) +
           (line->hint ? " hint" : "");
}

void DrawScaleLabel(Canvas& canvas, ScaleLine line, double value, Point at, std::string_view text,
                    const Rect& space, const Lettering& lettering, Colour colour) {
    const double pixelsPerUnit = canvas.transform().scaleFactor();
    if (!(pixelsPerUnit > 0.0)) {
        return;
    }
    // In model units; the lettering is upright to the model.
    const double halfWidth = LetteringWidth(text, lettering) / 2.0 / pixelsPerUnit;
    const double halfHeight = kLetteringHalfHeight * lettering.pixelSize / pixelsPerUnit;
    const double clear = kClearOfEdge / pixelsPerUnit;
    // A number moved along its scale would stand by the next line and be
    // read as that line's: where it does not fit over its own, it is left out.
    if (at.x - halfWidth < space.left + clear || at.x + halfWidth > space.right - clear ||
        at.y - halfHeight < space.top + clear || at.y + halfHeight > space.bottom - clear) {
        return;
    }
    canvas.textCentredAt(at, text, lettering, colour, ScaleLineTag(line, value));
}
