/*
 * Cuts the system locale's decimal symbol to one code point, so that a surrogate pair is not
 * split.
 */
#include "DecimalSeparator.h"

#include <QLocale>

std::string CurrentDecimalSeparator() {
    const QString symbol = QLocale::system().decimalPoint();
    if (symbol.isEmpty()) {
        return ".";
    }
    // The first character, a surrogate pair included.
    const qsizetype length = symbol.front().isHighSurrogate() && symbol.size() > 1 ? 2 : 1;
    return symbol.left(length).toStdString();
}
