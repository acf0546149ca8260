#include "NameBytes.h"

#include "Windows1251.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Byte for every code point of the Basic Multilingual Plane, '?' where the
// code page has none (it has nothing beyond that plane). Built once by asking
// the system's converter what each of the 256 bytes decodes to: it stays the
// authority on the code page, and a name then costs one look-up per
// character. (Converting names with iconv directly restarts the conversion
// at every unmappable character, which makes long unmappable names crawl.)
using CodePage = std::vector<char>;
constexpr char32_t kPlaneSize = 0x10000;

CodePage BuildWindows1251() {
    CodePage page(kPlaneSize, '?');
    const auto codePoints = DecodeWindows1251Bytes();
    for (int byte = 0; byte < 256; ++byte) {
        if (codePoints[byte] && *codePoints[byte] < kPlaneSize) {
            page[*codePoints[byte]] = static_cast<char>(byte);
        }
    }
    return page;
}

const CodePage& Windows1251() {
    static const CodePage page = BuildWindows1251();
    return page;
}

// Everything below U+0300 (ASCII to the spacing modifier letters) and the
// Cyrillic letters Ѐ to ҁ: each is in NFC already, and none composes with,
// or reorders against, any other of them. A name made of them alone, as
// nearly every name is, is its own NFC, and the normalization's look-ups
// can be skipped.
bool OwnNfc(char16_t unit) {
    return unit < 0x300 || (unit >= 0x400 && unit < 0x483);
}

// Writes the bytes of `name` to `out`, which has room for one byte per
// UTF-16 unit, if the name is made of OwnNfc characters alone; returns the
// end, or nullptr (with `out` written in part) at the first other character.
char* WriteOwnNfc(QStringView name, char* out) {
    const char* const page = Windows1251().data();
    for (const QChar c : name) {
        if (!OwnNfc(c.unicode())) {
            return nullptr;
        }
        *out++ = page[c.unicode()];
    }
    return out;
}

// Writes the bytes of `composed`, a text in NFC, to `out`, which has room for
// one byte per UTF-16 unit; returns the end.
char* WriteWindows1251(QStringView composed, char* out) {
    const char* const page = Windows1251().data();
    const QChar* const end = composed.end();
    for (const QChar* c = composed.begin(); c != end; ++c) {
        char32_t codePoint = c->unicode();
        if (c->isHighSurrogate() && c + 1 != end && c[1].isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(c[0], c[1]);
            ++c;
        }
        // An unpaired surrogate stays a surrogate, which has no byte either.
        *out++ = codePoint < kPlaneSize ? page[codePoint] : '?';
    }
    return out;
}

} // namespace

std::string NameToWindows1251(const QString& name) {
    std::string bytes(static_cast<std::size_t>(name.size()), '\0');
    if (const char* end = WriteOwnNfc(name, bytes.data())) {
        bytes.resize(static_cast<std::size_t>(end - bytes.data()));
        return bytes;
    }
    const QString composed = name.normalized(QString::NormalizationForm_C);
    bytes.resize(static_cast<std::size_t>(composed.size()));
    bytes.resize(static_cast<std::size_t>(WriteWindows1251(composed, bytes.data()) - bytes.data()));
    return bytes;
}

Readings ReadingsOfName(const QString& name, RandomGenerator& generator) {
    // Nearly every name fits on the stack, and is its own NFC: the instructor's
    // tool takes thousands of them.
    std::array<char, 256> shortName;
    if (static_cast<std::size_t>(name.size()) <= shortName.size()) {
        if (const char* end = WriteOwnNfc(name, shortName.data())) {
            return TakeReadings(std::string_view(shortName.data(),
                                                 static_cast<std::size_t>(end - shortName.data())),
                                generator);
        }
    }
    return TakeReadings(NameToWindows1251(name), generator);
}
