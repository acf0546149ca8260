#include "ScaleLine.h"

namespace {

constexpr int kKinds = static_cast<int>(ScaleLine::ThimbleDivision) + 1;

} // namespace

LineTag ScaleLineTag(ScaleLine line, double value, bool hint) {
    return {static_cast<int>(line) * 2 + (hint ? 1 : 0), value};
}

std::optional<ScaleLineOfTag> ScaleLineOf(const LineTag& tag) {
    if (tag.kind < 0 || tag.kind >= 2 * kKinds)
        return std::nullopt;
    return ScaleLineOfTag{static_cast<ScaleLine>(tag.kind / 2), tag.kind % 2 == 1};
}
