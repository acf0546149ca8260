// The names library's NFC against Qt's, which its tables were made from.
// When Debian's Qt moves to a newer Unicode, these fail until the tables are
// regenerated (tools/make-name-tables).
#include "Nfc.h"
#include "NfcTables.h"
#include "QtNfc.h"
#include "TablesUnicodeVersion.h"

#include <QChar>
#include <QString>
#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <vector>

namespace {

// The characters both this Qt and the tables know: a character's
// decompositions and combining class never change once it is assigned.
bool Known(char32_t c) {
    const QChar::UnicodeVersion version = QChar::unicodeVersion(c);
    return version != QChar::Unicode_Unassigned && version <= kTablesUnicodeVersion &&
           !(c >= 0xD800 && c <= 0xDFFF);
}

std::string Hex(std::u32string_view text) {
    std::string hex;
    for (const char32_t c : text) {
        char code[12];
        std::snprintf(code, sizeof code, " %04X", static_cast<unsigned>(c));
        hex += code;
    }
    return hex;
}

#define EXPECT_SAME_NFC(text) EXPECT_EQ(ToNfc(text), QtNfc(text)) << Hex(text)

TEST(NfcSource, TablesFollowThisQtsUnicodeOrANewerOne) {
    EXPECT_LE(QChar::currentUnicodeVersion(), kTablesUnicodeVersion)
        << "Qt knows a newer Unicode than the names tables: ninja regenerate-name-tables";
}

TEST(NfcSource, EveryCodePointAlone) {
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (Known(c)) {
            const std::u32string text(1, c);
            EXPECT_SAME_NFC(text);
            if (ToNfc(text) != QtNfc(text)) {
                return; // one report is enough to go on
            }
        }
    }
}

// Pairs and triples around every composition: the pair itself, a mark of
// each combining class between, before and after, and the composed
// character with each mark.
TEST(NfcSource, AroundEveryComposition) {
    std::vector<char32_t> marks; // one of each combining class
    std::set<int> classes;
    for (const CombiningClassRange& range : kCombiningClasses) {
        if (Known(range.first) && classes.insert(range.combiningClass).second) {
            marks.push_back(range.first);
        }
    }
    ASSERT_GT(marks.size(), 40u);
    int failures = 0;
    for (const Composition& pair : kCompositions) {
        if (!Known(pair.first) || !Known(pair.second) || !Known(pair.composed)) {
            continue;
        }
        std::vector<std::u32string> texts = {{pair.first, pair.second},
                                             {pair.second, pair.first},
                                             {pair.first, pair.second, pair.second}};
        for (const char32_t mark : marks) {
            texts.push_back({pair.first, mark, pair.second});
            texts.push_back({pair.first, pair.second, mark});
            texts.push_back({mark, pair.first, pair.second});
            texts.push_back({pair.composed, mark});
        }
        for (const std::u32string& text : texts) {
            if (ToNfc(text) != QtNfc(text) && ++failures <= 10) {
                ADD_FAILURE() << Hex(text) << " gives" << Hex(ToNfc(text)) << ", Qt"
                              << Hex(QtNfc(text));
            }
        }
    }
}

// Random texts drawn mostly from the characters NFC acts on.
TEST(NfcSource, RandomTexts) {
    std::vector<char32_t> interesting;
    for (const Composition& pair : kCompositions) {
        interesting.insert(interesting.end(), {pair.first, pair.second, pair.composed});
    }
    for (const CombiningClassRange& range : kCombiningClasses) {
        interesting.push_back(range.first);
        interesting.push_back(range.last);
    }
    for (const Decomposition& decomposition : kDecompositions) {
        interesting.push_back(decomposition.codePoint);
    }
    for (const char32_t c : {0x1100, 0x1112, 0x1161, 0x1175, 0x11A8, 0x11C2, 0xAC00, 0xAC01, 0xD7A3,
                             0xFEFF, 0x2028, 0x0419, 0x0418, 0x0306, 0x0041}) {
        interesting.push_back(c);
    }
    std::erase_if(interesting, [](char32_t c) { return !Known(c); });
    std::mt19937 random(20261215);
    std::uniform_int_distribution<std::size_t> pick(0, interesting.size() - 1);
    std::uniform_int_distribution<char32_t> any(0, 0x2FFFF);
    std::uniform_int_distribution<int> length(1, 8), chance(0, 9);
    int failures = 0;
    int skipped = 0;
    for (int i = 0; i < 200'000; ++i) {
        std::u32string text;
        for (int n = length(random); n > 0; --n) {
            char32_t c = chance(random) == 0 ? any(random) : interesting[pick(random)];
            if (Known(c)) {
                text += c;
            }
        }
        if (QtMiscomposes(text)) {
            ++skipped;
            continue;
        }
        if (ToNfc(text) != QtNfc(text) && ++failures <= 10) {
            ADD_FAILURE() << Hex(text) << " gives" << Hex(ToNfc(text)) << ", Qt"
                          << Hex(QtNfc(text));
        }
    }
    EXPECT_LT(skipped, 20'000);
}

} // namespace
