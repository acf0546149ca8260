// A name's Windows-1251 bytes, from UTF-16 (the window) and UTF-8 (the tool
// and the web page) alike.
#include "NameBytes.h"

#include "LineEnd.h"
#include "NameReadingsCases.h"
#include "Utf8Of.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// One conversion to check: `name` holds UTF-16 units, which need not be well-formed, and `bytes`
// the Windows-1251 result expected of both overloads.
struct NameCase {
    const char* what;
    std::u16string name;
    std::string bytes;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in NameCase's namespace; a
// failing case is then printed by its label.
void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.what;
}

// A high surrogate directly before a low one is a pair and passes. Anything else in D800 to DFFF
// counts: D800 'x' is true, and so is DC00 D800, where the low unit comes first.
bool HasLoneSurrogate(std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size() &&
            text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // Steps over the low half, which the next turn would otherwise take for a lone one.
            ++i;
        } else if (text[i] >= 0xD800 && text[i] <= 0xDFFF) {
            return true;
        }
    }
    return false;
}

class NameBytesCases : public testing::TestWithParam<NameCase> {};

TEST_P(NameBytesCases, ConvertToWindows1251) {
    const NameCase& c = GetParam();
    EXPECT_EQ(NameToWindows1251(std::u16string_view(c.name)), c.bytes) << "UTF-16";
    // Utf8Of writes a lone surrogate as U+FFFD, so the UTF-8 overload would be given a different
    // text; such cases check UTF-16 alone.
    if (!HasLoneSurrogate(c.name)) {
        EXPECT_EQ(NameToWindows1251(std::string_view(Utf8Of(c.name))), c.bytes) << "UTF-8";
    }
}

std::u16string Units(std::initializer_list<char16_t> units) {
    return std::u16string(units);
}

// Expected bytes follow from composing first and looking up the byte afterwards: и and U+0306
// become й, byte E9, while a composed character the code page lacks gives a single '?'.
INSTANTIATE_TEST_SUITE_P(
    NameBytes, NameBytesCases,
    testing::Values(
        NameCase{"the example name", u"Петров Николай",
                 "\xcf\xe5\xf2\xf0\xee\xe2 \xcd\xe8\xea\xee\xeb\xe0\xe9"},
        NameCase{"empty", u"", ""}, NameCase{"spaces are kept", u"  A ", "  A "},
        NameCase{"Ё and ё", u"Ёё", "\xa8\xb8"}, NameCase{"numero and euro", u"№€", "\xb9\x88"},
        NameCase{"Ukrainian letters", u"Їїєі", "\xaf\xbf\xba\xb3"},
        NameCase{"й typed as и and a combining breve", u"и\u0306", "\xe9"},
        NameCase{"Ё typed as Е and a combining diaeresis", u"Е\u0308", "\xa8"},
        NameCase{"é composes, then has no byte", u"e\u0301", "?"},
        NameCase{"marks alone", u"\u0301\u0301", "??"},
        NameCase{"a mark of a lower class moves before, and и still takes the breve",
                 u"и\u0306\u0323", "\xe9?"},
        NameCase{"a mark of the same class blocks the breve", u"и\u0301\u0306", "\xe8??"},
        NameCase{"a singleton decomposition: the ohm sign is omega", u"\u2126", "?"},
        NameCase{"the angstrom sign composes to Å", u"\u212b", "?"},
        NameCase{"a character beyond the BMP is one '?'", u"a\U0001F600b", "a?b"},
        NameCase{"CJK", u"中文", "??"},
        NameCase{"Hangul jamo compose to one syllable", u"\u1100\u1161\u11a8", "?"},
        NameCase{"a Hangul syllable and a trailing jamo compose", u"\uac00\u11a8", "?"},
        NameCase{"U+FEFF first is a character", u"\ufeffА", "?\xc0"},
        NameCase{"U+FEFF inside", u"А\ufeffБ", "\xc0?\xc1"},
        NameCase{"U+FEFF last", u"А\ufeff", "\xc0?"},
        NameCase{"line and paragraph separators, as characters", u"\u2028\u2029", "??"},
        NameCase{"a NUL counts as the byte 0", Units({0, u'A'}), std::string("\0A", 2)},
        NameCase{"a lone high surrogate", Units({0xD800, u'x'}), "?x"},
        NameCase{"a lone low surrogate, then a mark it cannot take", Units({0xDC00, 0x0301}), "??"},
        NameCase{"a surrogate pair the wrong way round", Units({0xDC00, 0xD800}), "??"}));

TEST(NameBytes, MalformedUtf8CountsAsReplacementCharacters) {
    // Each byte that starts no well-formed sequence is one U+FFFD, which the
    // code page lacks: overlong, surrogate, beyond U+10FFFF, cut short.
    EXPECT_EQ(NameToWindows1251(std::string_view("\xc0\xaf"
                                                 "A")),
              "??A");
    // After ED only 80 to 9F may follow, so A0 breaks the sequence and the three bytes count one
    // by one.
    EXPECT_EQ(NameToWindows1251(std::string_view("\xed\xa0\x80")), "???");
    EXPECT_EQ(NameToWindows1251(std::string_view("\xf4\x90\x80\x80")), "????");
    EXPECT_EQ(NameToWindows1251(std::string_view("\xd0")), "?");
    // The first D0 lacks its second byte and gives '?'; decoding resumes at the next D0, which
    // with 90 is U+0410, byte C0.
    EXPECT_EQ(NameToWindows1251(std::string_view("\xd0\xd0\x90")), "?\xc0");
}

// The sum takes bytes as signed: CF counts as -49, and the plain name comes to -313. Each variant
// adds one character without a byte, a '?' worth 63, hence -313 + 63 = -250.
TEST(NameBytes, ReadingsOfTheExampleNameAndItsVariants) {
    const struct {
        std::u16string name;
        std::int64_t sum;
    } cases[] = {
        {u"Петров Николай", -313},
        // U+FEFF first is a character like any other.
        {u"\ufeffПетров Николай", -250},
        {u"Петров Николай\ufeff", -250},
        {u"Пе\u0301тров Николай", -250},
    };
    for (const auto& c : cases) {
        // Each overload gets its own generator with the same seed, so that the readings can be
        // compared whole.
        RandomGenerator fromUtf16(1), fromUtf8(1);
        const Readings readings = ReadingsOfName(std::u16string_view(c.name), fromUtf16);
        EXPECT_EQ(readings.nameSum, c.sum);
        EXPECT_EQ(ReadingsOfName(std::string_view(Utf8Of(c.name)), fromUtf8), readings);
    }
}

TEST(NameBytes, LongNamesOfEveryKind) {
    // A unit must not compose with the next copy of itself, or the size would not be a plain
    // multiple. "Петров " gives 7 bytes, so 140,000 in all; e with U+0301 gives one '?', so
    // 20,000.
    for (const std::u16string unit : {u"Петров ", u"e\u0301", u"\U0001F600", u"й", u"中"}) {
        std::u16string name;
        for (int i = 0; i < 20'000; ++i) {
            name += unit;
        }
        const std::string bytes = NameToWindows1251(std::u16string_view(name));
        const std::string once = NameToWindows1251(std::u16string_view(unit));
        EXPECT_EQ(bytes.size(), once.size() * 20'000);
        EXPECT_EQ(bytes.substr(bytes.size() - once.size()), once);
    }
}

// The table the window's and the tool's tests share.
TEST(NameBytes, SumsOfTheSharedNames) {
    for (const NameReadingsCase& c : kNameReadingsCases) {
        // With no line end the position is npos, and substr then keeps the whole name. The name
        // with U+2028 is cut to its first 14 units.
        const std::u16string_view firstLine = c.name.substr(0, FindLineEnd(c.name));
        RandomGenerator generator(1);
        EXPECT_EQ(ReadingsOfName(firstLine, generator).nameSum, c.firstLineSum) << c.what;
    }
}

} // namespace
