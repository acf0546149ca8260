/*
 * Builds lists of made-up names, one list for each NameKind, out of fixed blocks, word lists and a
 * seeded generator. VariedNames seeds a Random from the kind and hands it to that kind's maker,
 * which adds characters to a QString through Append and AppendFrom. The makers share the
 * generator's state by reference, so the number and order of draws are part of the result. A draw
 * added, dropped or moved can change the rest of that kind's list, but no other kind's, as each
 * call starts its own generator.
 */
#include "VariedNames.h"

#include <array>
#include <iterator>
#include <string_view>

namespace {

// A fixed generator (SplitMix64): the lists must not depend on the standard
// library's distributions, which differ between implementations.
class Random {
public:
    explicit Random(std::uint64_t seed)
        : state_(seed) {}

    std::uint64_t next() {
        // The unsigned addition is meant to wrap at 2^64. The mixing below works on the copy z, so
        // state_ itself moves by the same step at each call.
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return z ^ (z >> 31);
    }
    // From `lowest` to `highest`, both included.
    int between(int lowest, int highest) {
        // The modulus is the count of values: between(1, 14) takes next() % 14, which is 0 to 13,
        // and adds 1. `highest` must not be below `lowest`; one below would make the modulus zero.
        return lowest + static_cast<int>(next() % static_cast<std::uint64_t>(highest - lowest + 1));
    }
    bool chance(int percent) { return between(1, 100) <= percent; }
    template <typename Items> auto pick(const Items& items) {
        // Costs one draw and needs a non-empty container. The item comes back by value, so a
        // picked string view is copied but still points at the same text.
        return items[next() % std::size(items)];
    }

private:
    std::uint64_t state_;
};

// Code points from `first` to `last`, both included.
struct Block {
    char32_t first, last;
};

void Append(QString& text, char32_t codePoint) {
    // QString holds UTF-16, so a character beyond the BMP takes two units, the high one first:
    // U+1F600 becomes D83D DE00.
    if (QChar::requiresSurrogates(codePoint)) {
        text.append(QChar(QChar::highSurrogate(codePoint)));
        text.append(QChar(QChar::lowSurrogate(codePoint)));
    } else {
        text.append(QChar(static_cast<char16_t>(codePoint)));
    }
}

// A literal passed here is measured up to its terminating NUL, so U+0000 can only be added through
// the code point overload, as SpacesAndControls does.
void Append(QString& text, std::u16string_view part) {
    text.append(QStringView(part));
}

// Adding 1 to the difference makes `last` reachable: kHangulLeading gives 0x1112 - 0x1100 + 1 = 19
// characters.
void AppendFrom(QString& text, Random& random, Block block) {
    Append(text,
           block.first + static_cast<char32_t>(random.next() % (block.last - block.first + 1)));
}

// LongNames does not use this count: it makes 9 lengths times 3 copies, 27 names.
constexpr int kNamesPerKind = 600;

constexpr std::array<std::u16string_view, 12> kSurnames = {
    u"Иванов", u"Смирнова", u"Фёдоров", u"Соловьёва", u"Петров", u"Ким",
    u"Цой",    u"Шевченко", u"Ёлкин",   u"Щукина",    u"Ли",     u"Эйхвальд"};
constexpr std::array<std::u16string_view, 10> kGivenNames = {
    u"Николай", u"Алёна", u"Артём", u"Юлия", u"Пётр", u"Ян", u"Илья", u"Ксения", u"Фёкла", u"Ъ"};

// Ё (U+0401) and ё (U+0451) lie outside this range, so CyrillicLetters adds them by a separate
// draw.
constexpr Block kCyrillicCapitalA{0x410, 0x44f}; // А to я
constexpr Block kPrintableAscii{0x20, 0x7e};
constexpr Block kLatin1Letters{0xc0, 0xff};
constexpr Block kLatinExtendedA{0x100, 0x17f};
constexpr Block kAsciiLetters{0x61, 0x7a};
constexpr Block kCombiningMarks{0x300, 0x36f};
constexpr Block kVietnameseLetters{0x1ea0, 0x1ef9};
constexpr Block kHangulLeading{0x1100, 0x1112};
constexpr Block kHangulVowels{0x1161, 0x1175};
constexpr Block kHangulTrailing{0x11a8, 0x11c2};

// Windows-1251 bytes 0x80 to 0xFF as Unicode, without the undefined 0x98.
constexpr std::u16string_view kCodePageUpperHalf =
    u"ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—™љ›њќћџ\u00a0ЎўЈ¤Ґ¦§Ё©Є«¬\u00ad®Ї°±Ііґµ¶·ё№є»јЅѕї"
    u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя";

// Blocks Unicode assigned by version 6.0.
constexpr std::array kOtherScripts = {
    Block{0x391, 0x3a9},     // Greek capitals
    Block{0x3b1, 0x3c9},     // Greek small letters
    Block{0x531, 0x556},     // Armenian
    Block{0x5d0, 0x5ea},     // Hebrew
    Block{0x621, 0x63a},     // Arabic
    Block{0x905, 0x939},     // Devanagari
    Block{0xe01, 0xe2e},     // Thai
    Block{0xac00, 0xd7a3},   // Hangul syllables
    Block{0x4e00, 0x9fa5},   // CJK
    Block{0x3041, 0x3094},   // Hiragana
    Block{0x2200, 0x22ff},   // mathematical operators
    Block{0x1f600, 0x1f64f}, // emoticons
    Block{0x1f1e6, 0x1f1ff}, // regional indicators, the letters of flags
    Block{0x20000, 0x2a6d6}, // CJK extension B
    Block{0x1d400, 0x1d4ff}, // mathematical alphanumerics
};

QString CyrillicFullName(Random& random) {
    QString name;
    Append(name, random.pick(kSurnames));
    Append(name, u" ");
    Append(name, random.pick(kGivenNames));
    if (random.chance(30)) {
        Append(name, u" ");
        // The length is drawn once, in the initialiser, and counted down; a call in the loop's
        // condition would draw again at each step.
        for (int i = random.between(1, 14); i > 0; --i) {
            AppendFrom(name, random, kCyrillicCapitalA);
        }
    }
    return name;
}

QString CyrillicLetters(Random& random) {
    QString name;
    for (int i = random.between(1, 60); i > 0; --i) {
        // Of 20 equal outcomes one is a space, one is Ё or ё, and 18 come from the block. Spaces
        // may therefore stand first, last or side by side.
        const int what = random.between(1, 20);
        if (what == 1) {
            Append(name, u" ");
        } else if (what == 2) {
            Append(name, random.chance(50) ? u"Ё" : u"ё");
        } else {
            AppendFrom(name, random, kCyrillicCapitalA);
        }
    }
    return name;
}

QString Ascii(Random& random) {
    QString name;
    for (int i = random.between(1, 40); i > 0; --i) {
        AppendFrom(name, random, kPrintableAscii);
    }
    return name;
}

QString LatinWithAccents(Random& random) {
    QString name;
    for (int i = random.between(1, 30); i > 0; --i) {
        const int what = random.between(1, 4);
        AppendFrom(name, random,
                   what == 1   ? kLatin1Letters
                   : what == 2 ? kLatinExtendedA
                   : what == 3 ? kVietnameseLetters
                               : kAsciiLetters);
        // One or more marks, in any order: NFC composes and reorders them.
        while (random.chance(25)) {
            // Each turn goes on with a chance of 1 in 4, so about three letters in four get no
            // mark and one in sixteen gets two or more. Nothing caps the run.
            AppendFrom(name, random, kCombiningMarks);
        }
    }
    return name;
}

QString CodePageCharacters(Random& random) {
    QString name;
    for (int i = random.between(1, 50); i > 0; --i) {
        // The whole table lies in the BMP, so one UTF-16 unit picked by index is one whole
        // character.
        name.append(QChar(random.pick(kCodePageUpperHalf)));
    }
    return name;
}

QString OtherScripts(Random& random) {
    QString name;
    for (int i = random.between(1, 25); i > 0; --i) {
        if (random.chance(10)) {
            // A whole syllable as conjoining jamo, which NFC joins into one.
            AppendFrom(name, random, kHangulLeading);
            // The order leading, vowel, trailing is what lets NFC join them: U+1100 U+1161 U+11A8
            // becomes U+AC01. Without the trailing one, the first two join into U+AC00.
            AppendFrom(name, random, kHangulVowels);
            if (random.chance(50)) {
                AppendFrom(name, random, kHangulTrailing);
            }
        } else {
            // The block is picked first, each with the same chance, so the 26 regional indicators
            // come up as often as the tens of thousands of CJK extension B characters.
            AppendFrom(name, random, random.pick(kOtherScripts));
        }
    }
    return name;
}

QString SpacesAndControls(Random& random) {
    QString name;
    for (int i = random.between(0, 4); i > 0; --i) {
        Append(name, u" ");
    }
    // At least one turn, so the name is not empty even when both runs of outer spaces are.
    for (int i = random.between(1, 20); i > 0; --i) {
        const int what = random.between(1, 8);
        if (what == 1) {
            // Any control character but the line breaks that end a roster's line.
            const int control = random.between(0, 0x1d);
            // The draw stops at 0x1d so that the two last control characters can replace the line
            // breaks: 0x0a becomes 0x1e and 0x0d becomes 0x1f. The 30 draws still give 30
            // different characters.
            Append(name, static_cast<char32_t>(control == '\n'   ? 0x1e
                                               : control == '\r' ? 0x1f
                                                                 : control));
        } else if (what == 2) {
            // The array is a temporary, but its views point at string literals, so the picked one
            // stays valid.
            Append(name, random.pick(std::array<std::u16string_view, 4>{u"\u00a0", u"\u007f",
                                                                        u"\u2028", u"\u0085"}));
        } else if (what == 3) {
            Append(name, u"\t");
        } else if (what <= 5) {
            Append(name, u" ");
        } else {
            AppendFrom(name, random, random.chance(50) ? kAsciiLetters : kCyrillicCapitalA);
        }
    }
    for (int i = random.between(0, 4); i > 0; --i) {
        Append(name, u" ");
    }
    return name;
}

QString UnpairedSurrogates(Random& random) {
    QString name;
    for (int i = random.between(1, 12); i > 0; --i) {
        const int what = random.between(1, 3);
        if (what == 1) {
            // Drawn as a single UTF-16 unit from both halves of the surrogate range; a high one
            // followed at once by a low one reads as a pair.
            name.append(QChar(static_cast<char16_t>(random.between(0xd800, 0xdfff))));
        } else {
            AppendFrom(name, random, what == 2 ? kAsciiLetters : kCyrillicCapitalA);
        }
    }
    return name;
}

std::vector<QString> LongNames(Random& random) {
    std::vector<QString> names;
    for (const int length : {100, 255, 256, 1000, 4096, 10000, 32767, 32768, 50000}) {
        for (int copy = 0; copy < 3; ++copy) {
            QString name;
            // Lengths count UTF-16 units, and a character beyond the BMP adds two, so a name can
            // end one unit over: 99 units and an emoticon make 101.
            while (name.size() < length) {
                const int what = random.between(1, 10);
                AppendFrom(name, random,
                           what <= 6   ? kCyrillicCapitalA
                           : what <= 8 ? kAsciiLetters
                                       : random.pick(kOtherScripts));
            }
            names.push_back(name);
        }
    }
    return names;
}

} // namespace

std::vector<QString> VariedNames(NameKind kind) {
    // The seed is the enumerator's position plus 1. Reordering NameKind, or inserting a kind
    // before others, changes their lists and so the fingerprints VariedNamesTest.cpp expects.
    Random random(static_cast<std::uint64_t>(kind) + 1);
    // The generator is captured by reference so that each name goes on where the last one stopped;
    // a fresh copy for each call would give 600 equal names.
    const auto many = [&random](QString (*make)(Random&)) {
        std::vector<QString> names;
        for (int i = 0; i < kNamesPerKind; ++i) {
            names.push_back(make(random));
        }
        return names;
    };
    switch (kind) {
    case NameKind::CyrillicFullNames:
        return many(CyrillicFullName);
    case NameKind::CyrillicLetters:
        return many(CyrillicLetters);
    case NameKind::Ascii:
        return many(Ascii);
    case NameKind::LatinWithAccents:
        return many(LatinWithAccents);
    case NameKind::CodePageCharacters:
        return many(CodePageCharacters);
    case NameKind::OtherScripts:
        return many(OtherScripts);
    case NameKind::SpacesAndControls:
        return many(SpacesAndControls);
    case NameKind::LongNames:
        return LongNames(random);
    case NameKind::UnpairedSurrogates:
        return many(UnpairedSurrogates);
    }
    // Reached only when `kind` holds a value that is none of the enumerators; the list is then
    // empty.
    return {};
}
