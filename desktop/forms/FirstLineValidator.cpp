#include "FirstLineValidator.h"

#include "LineEnd.h"

#include <algorithm>
#include <string_view>

namespace {

std::u16string_view Utf16(QStringView text) {
    return {text.utf16(), static_cast<std::size_t>(text.size())};
}

} // namespace

QValidator::State FirstLineValidator::validate(QString& input, int& pos) const {
    const std::size_t firstBreak = FindLineEnd(Utf16(input));
    if (firstBreak == std::u16string_view::npos) {
        return Acceptable;
    }
    // The box held no break before this change, so every break came with the
    // text just put in, and that text ends at the cursor: the rest of its
    // lines run from the first break up to the cursor. A text that does not
    // end there (one set as a whole) keeps its first line.
    const auto from = static_cast<qsizetype>(firstBreak);
    qsizetype to = std::clamp<qsizetype>(pos, 0, input.size());
    if (to <= from ||
        FindLineEnd(Utf16(QStringView(input).sliced(to))) != std::u16string_view::npos) {
        to = input.size();
    }
    input.remove(from, to - from);
    pos = static_cast<int>(from);
    return Acceptable;
}
