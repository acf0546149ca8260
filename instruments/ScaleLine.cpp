/*
 * Packs a scale line and its hint flag into a canvas tag, unpacks it again, and places the scales'
 * numbers so that they stay whole on their part.
 */
#include "ScaleLine.h"

#include <algorithm>

namespace {

// Relies on ThimbleDivision being the last enumerator; one added after it would have its tags
// rejected by ScaleLineOf.
constexpr int kKinds = static_cast<int>(ScaleLine::ThimbleDivision) + 1;
// How far lettering keeps from an edge, in pixels: clear of its ink.
constexpr double kClearOfEdge = 1.5;

} // namespace

LineTag ScaleLineTag(ScaleLine line, double value, bool hint) {
    // Even kinds are lines and odd ones their hint marks: DatumLine is 3, so its hint is 7, and 7
    // / 2 and 7 % 2 give both back.
    return {static_cast<int>(line) * 2 + (hint ? 1 : 0), value};
}

std::optional<ScaleLineOfTag> ScaleLineOf(const LineTag& tag) {
    if (tag.kind < 0 || tag.kind >= 2 * kKinds)
        return std::nullopt;
    return ScaleLineOfTag{static_cast<ScaleLine>(tag.kind / 2), tag.kind % 2 == 1};
}

void DrawScaleLabel(Canvas& canvas, ScaleLine line, double value, Point at, std::string_view text,
                    const Rect& space, const Lettering& lettering, Colour colour) {
    const double pixelsPerUnit = canvas.transform().scaleFactor();
    if (!(pixelsPerUnit > 0.0))
        return;
    // In model units; the lettering is upright to the model.
    const double halfWidth = LetteringWidth(text, lettering) / 2.0 / pixelsPerUnit;
    const double halfHeight = kLetteringHalfHeight * lettering.pixelSize / pixelsPerUnit;
    const double clear = kClearOfEdge / pixelsPerUnit;
    const double leftmost = space.left + clear + halfWidth;
    const double rightmost = space.right - clear - halfWidth;
    // This test must come before the clamp, which needs leftmost <= rightmost. Only x is adjusted;
    // a label too tall for the space is dropped.
    if (leftmost > rightmost || at.y - halfHeight < space.top + clear ||
        at.y + halfHeight > space.bottom - clear)
        return;
    canvas.textCentredAt({std::clamp(at.x, leftmost, rightmost), at.y}, text, lettering, colour,
                         ScaleLineTag(line, value));
}
