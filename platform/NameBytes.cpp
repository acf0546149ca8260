#include "NameBytes.h"

#include "RussianNameSum.h"
#include "Windows1251.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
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

// Windows-1251 has ASCII as itself and А to я in order, which lets a name of
// those letters be added up sixteen bytes at a time; checked on the code
// page all the same, since the system's converter defines it.
std::optional<RussianLetterBytes> FindRussianLetterBytes() {
    const CodePage& page = Windows1251();
    for (char32_t c = 0; c < 0x80; ++c) {
        if (page[c] != static_cast<char>(c)) {
            return std::nullopt;
        }
    }
    for (char32_t letter = 0; letter < 64; ++letter) {
        if (page[0x410 + letter] != static_cast<char>(0xc0 + letter)) {
            return std::nullopt;
        }
    }
    return RussianLetterBytes{static_cast<signed char>(page[0x401]),
                              static_cast<signed char>(page[0x451])};
}

const std::optional<RussianLetterBytes>& RussianLetters() {
    static const std::optional<RussianLetterBytes> bytes = FindRussianLetterBytes();
    return bytes;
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

// Eight UTF-16 units at a time, through the vector extensions of GCC and
// Clang (SSE2 on x86-64, NEON on ARM): the instructor's tool looks at every
// name of a roster.
using Units = std::uint16_t __attribute__((vector_size(16)));

bool AllOwnNfc(const QChar* units) {
    Units block;
    std::memcpy(&block, units, sizeof block);
    const auto own = (block < 0x300) | (block - 0x400 < 0x483 - 0x400);
    std::uint64_t halves[2];
    std::memcpy(halves, &own, sizeof halves);
    return (halves[0] & halves[1]) == ~std::uint64_t{0};
}

bool AllOwnNfc(QStringView name) {
    constexpr qsizetype kBlock = sizeof(Units) / sizeof(QChar);
    if (name.size() < kBlock) {
        return std::all_of(name.begin(), name.end(), [](QChar c) { return OwnNfc(c.unicode()); });
    }
    const QChar* units = name.data();
    for (qsizetype left = name.size(); left > kBlock; units += kBlock, left -= kBlock) {
        if (!AllOwnNfc(units)) {
            return false;
        }
    }
    // The last block ends with the name, overlapping the one before.
    return AllOwnNfc(name.data() + name.size() - kBlock);
}

// The sum of the bytes of `name` (as NameSum adds them) if the name is made
// of OwnNfc characters alone; nothing otherwise.
std::optional<std::int64_t> OwnNfcSum(QStringView name) {
    if (!AllOwnNfc(name)) {
        return std::nullopt;
    }
    const auto* const page = reinterpret_cast<const signed char*>(Windows1251().data());
    const auto byte = [page](QChar c) -> int { return page[c.unicode()]; };
    std::int64_t sum = 0;
    const QChar* c = name.data();
    const QChar* const end = c + name.size();
    // Four at a time: a loop's own steps would cost as much as the look-ups.
    for (; end - c >= 4; c += 4) {
        sum += byte(c[0]) + byte(c[1]) + byte(c[2]) + byte(c[3]);
    }
    for (; c != end; ++c) {
        sum += byte(*c);
    }
    return sum;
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

std::string NameToWindows1251(QStringView name) {
    std::string bytes(static_cast<std::size_t>(name.size()), '\0');
    if (const char* end = WriteOwnNfc(name, bytes.data())) {
        bytes.resize(static_cast<std::size_t>(end - bytes.data()));
        return bytes;
    }
    const QString composed = name.toString().normalized(QString::NormalizationForm_C);
    bytes.resize(static_cast<std::size_t>(composed.size()));
    bytes.resize(static_cast<std::size_t>(WriteWindows1251(composed, bytes.data()) - bytes.data()));
    return bytes;
}

Readings ReadingsOfName(QStringView name, RandomGenerator& generator) {
    // Nearly every name is its own NFC, and its bytes are then only added up:
    // the instructor's tool takes thousands of names.
    if (const std::optional<std::int64_t> sum = OwnNfcSum(name)) {
        return TakeReadings(*sum, generator);
    }
    return TakeReadings(NameToWindows1251(name), generator);
}

Readings ReadingsOfName(std::string_view utf8, RandomGenerator& generator) {
    if (const std::optional<RussianLetterBytes>& russian = RussianLetters()) {
        if (const std::optional<std::int64_t> sum = RussianNameSum(utf8, *russian)) {
            return TakeReadings(*sum, generator);
        }
    }
    return ReadingsOfName(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())),
                          generator);
}
