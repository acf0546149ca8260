#include "FirstLineValidator.h"

#include <algorithm>

namespace {

bool IsLineBreak(QChar ch) {
    return ch == u'\r' || ch == u'\n' || ch == QChar::LineSeparator ||
           ch == QChar::ParagraphSeparator;
}

} // namespace

QValidator::State FirstLineValidator::validate(QString& input, int& pos) const {
    const auto firstBreak = std::find_if(input.cbegin(), input.cend(), IsLineBreak);
    if (firstBreak == input.cend()) {
        return Acceptable;
    }
    // The box held no break before this change, so every break came with the
    // text just put in, and that text ends at the cursor: the rest of its
    // lines run from the first break up to the cursor. A text that does not
    // end there (one set as a whole) keeps its first line.
    const qsizetype from = firstBreak - input.cbegin();
    qsizetype to = std::clamp<qsizetype>(pos, 0, input.size());
    if (to <= from || std::any_of(input.cbegin() + to, input.cend(), IsLineBreak)) {
        to = input.size();
    }
    input.remove(from, to - from);
    pos = static_cast<int>(from);
    return Acceptable;
}
