#pragma once

// Qt's NFC, the source the names library's tables were made from, for the
// tests and fuzz checks that compare the two.

#include <QString>
#include <string>
#include <string_view>

// Built one QChar::fromUcs4 at a time: QString::fromUcs4 drops a leading U+FEFF.
QString TextOf(std::u32string_view codePoints);

std::u32string QtNfc(std::u32string_view codePoints);

// Whether a character beyond the BMP composes in `text`. Qt's composition
// then loses its place by one UTF-16 unit and leaves what follows
// uncomposed (a Qt fault, seen in 6.4), where Unicode's NFC, and the names
// library, compose it; such texts cannot be compared.
bool QtMiscomposes(std::u32string_view text);
