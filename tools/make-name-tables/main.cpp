// Writes the two tables a name's bytes are made with, from the sources that
// define them on the desktop: Unicode NFC as Qt normalises, and Windows-1251
// as the C library's iconv converts. The output is committed (core/names/), so
// that builds without Qt or iconv (the web page) use the same data; the
// names tests compare it with both sources, and fail when either moves on.
//
//   make-name-tables NFC_TABLES.cpp WINDOWS1251_TABLE.cpp TABLES_UNICODE_VERSION.h
//
// The third file tells the tests which Unicode the tables follow. Made with
// the newest Qt the program is built with, the tables hold for older ones too:
// a character's decomposition and combining class never change once it is
// assigned, so the tests compare the characters the older Qt knows.

#include <QChar>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iconv.h>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;
// Hangul syllables compose and decompose by arithmetic, not by table.
constexpr char32_t kFirstHangulSyllable = 0xAC00;
constexpr char32_t kLastHangulSyllable = 0xD7A3;
constexpr char32_t kHangulTrailingBase = 0x11A7;
constexpr char32_t kHangulTrailingCount = 28;

bool IsHangulSyllable(char32_t c) {
    return c >= kFirstHangulSyllable && c <= kLastHangulSyllable;
}

bool IsSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

// A text of code points, built one QChar::fromUcs4 at a time:
// QString::fromUcs4 would drop a leading U+FEFF.
QString TextOf(const std::vector<char32_t>& codePoints) {
    QString text;
    for (const char32_t c : codePoints) {
        text += QChar::fromUcs4(c);
    }
    return text;
}

std::vector<char32_t> CodePointsOf(const QString& text) {
    std::vector<char32_t> codePoints;
    for (const uint c : text.toUcs4()) {
        codePoints.push_back(static_cast<char32_t>(c));
    }
    return codePoints;
}

std::vector<char32_t> Nfc(const std::vector<char32_t>& codePoints) {
    return CodePointsOf(TextOf(codePoints).normalized(QString::NormalizationForm_C));
}

// One level of a canonical decomposition, as Qt's character data gives it.
std::vector<char32_t> CanonicalMapping(char32_t c) {
    if (QChar::decompositionTag(c) != QChar::Canonical) {
        return {};
    }
    return CodePointsOf(QChar::decomposition(c));
}

std::vector<char32_t> FullDecomposition(char32_t c) {
    const std::vector<char32_t> mapping = CanonicalMapping(c);
    if (mapping.empty()) {
        return {c};
    }
    std::vector<char32_t> full;
    for (const char32_t part : mapping) {
        const std::vector<char32_t> more = FullDecomposition(part);
        full.insert(full.end(), more.begin(), more.end());
    }
    return full;
}

std::string Hex(char32_t c) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(c));
    return text;
}

// Rows of numbers, a few to a line.
template <typename Row>
void WriteRows(std::ostream& out, const std::vector<Row>& rows, int perLine) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        out << (i % perLine == 0 ? "    " : " ") << rows[i] << ',';
        if (i % perLine == static_cast<std::size_t>(perLine - 1) || i + 1 == rows.size()) {
            out << '\n';
        }
    }
}

void WriteNfcTables(const char* path) {
    std::vector<std::string> classes;        // {first, last, class}
    std::vector<std::string> decompositions; // {code point, start, length}
    std::vector<std::string> decomposed;     // code points
    std::vector<std::string> unstable;       // {first, last}
    std::map<std::pair<char32_t, char32_t>, char32_t> compositions;
    std::set<char32_t> seconds;

    // The ranges of one combining class.
    char32_t rangeStart = 0;
    int rangeClass = 0;
    auto closeRange = [&](char32_t end) {
        if (rangeClass != 0) {
            classes.push_back("{" + Hex(rangeStart) + ", " + Hex(end - 1) + ", " +
                              std::to_string(rangeClass) + "}");
        }
    };
    for (char32_t c = 0; c <= kLastCodePoint + 1; ++c) {
        const int combiningClass = c > kLastCodePoint ? 0 : QChar::combiningClass(c);
        if (combiningClass != rangeClass) {
            closeRange(c);
            rangeStart = c;
            rangeClass = combiningClass;
        }
    }

    std::size_t start = 0;
    for (char32_t c = 0; c <= kLastCodePoint; ++c) {
        if (IsSurrogate(c)) {
            continue;
        }
        const std::vector<char32_t> mapping = CanonicalMapping(c);
        if (mapping.empty()) {
            continue;
        }
        if (mapping.size() == 2) {
            // A primary composite: what the pair composes to on its own.
            if (Nfc(mapping) == std::vector<char32_t>{c}) {
                seconds.insert(mapping[1]);
                if (!IsHangulSyllable(c)) {
                    compositions[{mapping[0], mapping[1]}] = c;
                }
            }
        }
        if (IsHangulSyllable(c)) {
            // Qt maps a syllable with a trailing consonant straight to its
            // three jamo; composition joins the trailing one to the
            // syllable without it.
            const char32_t trailing = (c - kFirstHangulSyllable) % kHangulTrailingCount;
            if (trailing != 0 &&
                Nfc({c - trailing, kHangulTrailingBase + trailing}) == std::vector<char32_t>{c}) {
                seconds.insert(kHangulTrailingBase + trailing);
            }
            continue;
        }
        const std::vector<char32_t> full = FullDecomposition(c);
        decompositions.push_back("{" + Hex(c) + ", " + std::to_string(start) + ", " +
                                 std::to_string(full.size()) + "}");
        for (const char32_t part : full) {
            decomposed.push_back(Hex(part));
        }
        start += full.size();
    }

    // Code points a text may hold and still be its own NFC without a look at
    // its neighbours: starters that NFC leaves as they are and that follow
    // nothing in a composition. The rest are listed.
    auto stable = [&](char32_t c) {
        return QChar::combiningClass(c) == 0 && !seconds.contains(c) &&
               (IsSurrogate(c) || Nfc({c}) == std::vector<char32_t>{c});
    };
    bool inRange = false;
    char32_t unstableStart = 0;
    for (char32_t c = 0; c <= kLastCodePoint + 1; ++c) {
        const bool isUnstable = c <= kLastCodePoint && !stable(c);
        if (isUnstable && !inRange) {
            unstableStart = c;
        } else if (!isUnstable && inRange) {
            unstable.push_back("{" + Hex(unstableStart) + ", " + Hex(c - 1) + "}");
        }
        inRange = isUnstable;
    }

    std::vector<std::string> pairs;
    for (const auto& [pair, composed] : compositions) {
        pairs.push_back("{" + Hex(pair.first) + ", " + Hex(pair.second) + ", " + Hex(composed) +
                        "}");
    }

    std::ofstream out(path, std::ios::binary);
    out << "// Generated by tools/make-name-tables from Qt " << qVersion()
        << "'s normalisation; do not edit.\n"
           "// Regenerate: ninja -C build-release regenerate-name-tables\n"
           "// clang-format off\n\n"
           "#include \"NfcTables.h\"\n\n"
           "namespace {\n\n"
           "constexpr CombiningClassRange kClasses[] = {\n";
    WriteRows(out, classes, 3);
    out << "};\n\nconstexpr Decomposition kDecompositionList[] = {\n";
    WriteRows(out, decompositions, 3);
    out << "};\n\nconstexpr char32_t kDecomposed[] = {\n";
    WriteRows(out, decomposed, 8);
    out << "};\n\nconstexpr Composition kCompositionList[] = {\n";
    WriteRows(out, pairs, 3);
    out << "};\n\nconstexpr CodePointRange kUnstable[] = {\n";
    WriteRows(out, unstable, 4);
    out << "};\n\n"
           "} // namespace\n\n"
           "const std::span<const CombiningClassRange> kCombiningClasses(kClasses);\n"
           "const std::span<const Decomposition> kDecompositions(kDecompositionList);\n"
           "const std::span<const char32_t> kDecomposedCodePoints(kDecomposed);\n"
           "const std::span<const Composition> kCompositions(kCompositionList);\n"
           "const std::span<const CodePointRange> kNfcUnstable(kUnstable);\n";
    if (!out) {
        throw std::runtime_error(std::string("cannot write ") + path);
    }
}

void WriteWindows1251Table(const char* path) {
    iconv_t cd = iconv_open("UTF-32LE", "WINDOWS-1251");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        throw std::runtime_error("the C library has no Windows-1251 converter");
    }
    std::vector<std::string> rows;
    for (int byte = 0; byte < 256; ++byte) {
        char in = static_cast<char>(byte);
        unsigned char decoded[4];
        char* inPointer = &in;
        auto* outPointer = reinterpret_cast<char*>(decoded);
        std::size_t inLeft = 1, outLeft = sizeof decoded;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &inPointer, &inLeft, &outPointer, &outLeft) != static_cast<std::size_t>(-1) &&
            outLeft == 0) {
            rows.push_back(Hex(decoded[0] | decoded[1] << 8 | decoded[2] << 16 |
                               static_cast<char32_t>(decoded[3]) << 24));
        } else {
            rows.push_back("kNoCodePoint");
        }
    }
    iconv_close(cd);

    std::ofstream out(path, std::ios::binary);
    out << "// Generated by tools/make-name-tables from the C library's iconv; do not edit.\n"
           "// Regenerate: ninja -C build-release regenerate-name-tables\n"
           "// clang-format off\n\n"
           "#include \"Windows1251.h\"\n\n"
           "const std::array<char32_t, 256> kWindows1251 = {\n";
    WriteRows(out, rows, 8);
    out << "};\n";
    if (!out) {
        throw std::runtime_error(std::string("cannot write ") + path);
    }
}

void WriteUnicodeVersion(const char* path) {
    std::ofstream out(path, std::ios::binary);
    out << "// Generated by tools/make-name-tables; do not edit.\n"
           "#pragma once\n\n"
           "#include <QChar>\n\n"
           "// The Unicode of the Qt ("
        << qVersion()
        << ") the names tables were made with.\n"
           "inline constexpr auto kTablesUnicodeVersion = static_cast<QChar::UnicodeVersion>("
        << static_cast<int>(QChar::currentUnicodeVersion()) << ");\n";
    if (!out) {
        throw std::runtime_error(std::string("cannot write ") + path);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: make-name-tables NFC_TABLES.cpp WINDOWS1251_TABLE.cpp "
                     "TABLES_UNICODE_VERSION.h\n";
        return 2;
    }
    try {
        WriteNfcTables(argv[1]);
        WriteWindows1251Table(argv[2]);
        WriteUnicodeVersion(argv[3]);
    } catch (const std::exception& error) {
        std::cerr << "make-name-tables: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
