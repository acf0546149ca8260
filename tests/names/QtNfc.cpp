/*
 * Normalizes code points with Qt by way of a QString, and tells which texts hold a character
 * beyond the BMP that takes part in a composition, so that a caller can leave them out.
 */
#include "QtNfc.h"

#include "NfcTables.h"

#include <QList>
#include <algorithm>

QString TextOf(std::u32string_view codePoints) {
    QString text;
    for (const char32_t c : codePoints) {
        text += QChar::fromUcs4(c);
    }
    return text;
}

std::u32string QtNfc(std::u32string_view codePoints) {
    std::u32string composed;
    for (const uint c : TextOf(codePoints).normalized(QString::NormalizationForm_C).toUcs4()) {
        composed += static_cast<char32_t>(c);
    }
    return composed;
}

bool QtMiscomposes(std::u32string_view text) {
    return std::any_of(text.begin(), text.end(), [](char32_t c) {
        // The cheap range test comes first, so kCompositions is searched only for characters above
        // U+FFFF.
        return c > 0xFFFF && std::any_of(kCompositions.begin(), kCompositions.end(),
                                         [c](const Composition& pair) {
                                             return pair.first == c || pair.second == c ||
                                                    pair.composed == c;
                                         });
    });
}
