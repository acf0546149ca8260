// A number as a person wrote it: what it reads as, and what is no number.
#include "TypedNumber.h"

#include "UnicodeSpaces.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace {

// What one text should read as. The integer digits keep leading zeros but lose the spaces between
// groups, mark is 0 when there is no fraction, and unitText is the unit as typed, in its own case.
struct Read {
    std::string_view text;
    bool negative;
    std::string_view integer, fraction;
    char mark;
    TypedUnit unit;
    std::string_view unitText;
};

} // namespace

TEST(TypedNumber, ReadsEveryWayANumberIsWritten) {
    using U = TypedUnit;
    // Units are known in Cyrillic or Latin letters and in either case, but not in a mixture: the
    // row with a Cyrillic м followed by a Latin m expects Other.
    for (const Read& c : {
             Read{"31,4", false, "31", "4", ',', U::None, ""},
             Read{"31.40", false, "31", "40", '.', U::None, ""},
             Read{"031", false, "031", "", 0, U::None, ""},
             Read{"-31,4", true, "31", "4", ',', U::None, ""},
             Read{"\u221231,4", true, "31", "4", ',', U::None, ""},
             Read{"\u00a0 31,4\t\u3000", false, "31", "4", ',', U::None, ""},
             Read{"10 959,29", false, "10959", "29", ',', U::None, ""},
             Read{"1\u00a0234\u202f567.8", false, "1234567", "8", '.', U::None, ""},
             Read{"1\u2009000", false, "1000", "", 0, U::None, ""},
             Read{"31,4 мм", false, "31", "4", ',', U::Millimetre, "мм"},
             Read{"31,4ММ", false, "31", "4", ',', U::Millimetre, "ММ"},
             Read{"31,4 Мм", false, "31", "4", ',', U::Millimetre, "Мм"},
             Read{"31,4 mM", false, "31", "4", ',', U::Millimetre, "mM"},
             Read{"0,0314\u00a0М", false, "0", "0314", ',', U::Metre, "М"},
             Read{"211,7 Г", false, "211", "7", ',', U::Gram, "Г"},
             Read{"0,2117КГ", false, "0", "2117", ',', U::Kilogram, "КГ"},
             Read{"0.2117 Kg", false, "0", "2117", '.', U::Kilogram, "Kg"},
             Read{"211 g", false, "211", "", 0, U::Gram, "g"},
             Read{"3,14 см", false, "3", "14", ',', U::Other, "см"},
             Read{"31,4 мm", false, "31", "4", ',', U::Other, "мm"},
             Read{"31,4 мм мм", false, "31", "4", ',', U::Other, "мм мм"},
             // Whatever follows the number that cannot be part of one is its
             // unit, to be named as one it does not know.
             Read{"31,4\u200b", false, "31", "4", ',', U::Other, "\u200b"},
         }) {
        const std::optional<TypedNumber> number = ReadTypedNumber(c.text);
        // Has to be an ASSERT, because the lines below dereference the optional.
        ASSERT_TRUE(number) << c.text;
        EXPECT_EQ(number->negative, c.negative) << c.text;
        EXPECT_EQ(number->integer, c.integer) << c.text;
        EXPECT_EQ(number->fraction, c.fraction) << c.text;
        EXPECT_EQ(number->mark, c.mark) << c.text;
        EXPECT_EQ(number->unit, c.unit) << c.text;
        EXPECT_EQ(number->unitText, c.unitText) << c.text;
    }
}

TEST(TypedNumber, RefusesWhatIsNoNumber) {
    // The rows mark the edges of the grammar. A decimal mark needs digits on both sides, so "31,"
    // and ",4" fail. Groups are split by a single space, the first having at most three digits and
    // the later ones exactly three: "1 00", "1 0000", "1000 000" and "1  000" all break this. A
    // sign must touch its number, and a plus is refused. Text after the number is not always taken
    // as a unit: a further digit, as in "31,4 5", or a comma, as in "31,4 мм,", refuses the whole.
    for (const std::string_view text : {
             "",       "  \u00a0", "abc",        "-",        "\u2212", "+31,4",    "--31,4",
             "- 31,4", "31,4-",    "31,4\u2212", "31,",      ",4",     "31,4,5",   "31,4.0",
             "31 ,4",  "31, 4",    "3 1,4",      "1 00",     "1 0000", "1000 000", "1  000",
             "31,4 5", "2e2",      "\ufeff31,4", "31,4 мм,", "1.2.3",
         }) {
        EXPECT_FALSE(ReadTypedNumber(text)) << text;
    }
}

TEST(UnicodeSpaces, AreTheSpacesOfUnicodeAndTheWhiteSpaceControls) {
    for (const char32_t space :
         {U'\t', U'\n', U'\v', U'\f', U'\r', U' ', U'\u0085', U'\u00a0', U'\u1680', U'\u2000',
          U'\u2009', U'\u200a', U'\u2028', U'\u2029', U'\u202f', U'\u205f', U'\u3000'}) {
        EXPECT_TRUE(IsUnicodeSpace(space)) << static_cast<unsigned>(space);
    }
    // Near misses: zero-width characters such as U+200B and U+FEFF look like spaces or nothing at
    // all, yet Unicode does not class them as white space.
    for (const char32_t other : {U'\0', U'\x1f', U'a', U'\u00ad', U'\u180e', U'\u200b', U'\u2060',
                                 U'\ufeff', U'\U0001f600'}) {
        EXPECT_FALSE(IsUnicodeSpace(other)) << static_cast<unsigned>(other);
    }
}

TEST(UnicodeSpaces, TrimOnlyWholeSpacesAtEitherEnd) {
    using namespace std::string_view_literals;
    struct Case {
        std::string_view text, trimmed;
    };
    // Spaces inside the text stay. The malformed rows guard against trimming byte by byte, which
    // could cut a sequence apart or take a stray 0x85 for U+0085.
    for (const auto& [text, trimmed] : {
             Case{"", ""},
             Case{" \u00a0\u2028", ""},
             Case{"\u202fИванов Иван\u3000\r\n", "Иванов Иван"},
             Case{"a \u2009 b", "a \u2009 b"},
             // A lone continuation byte or a cut-off space is no space.
             Case{"\x85x\xc2", "\x85x\xc2"sv},
             Case{"x\xe2\x80", "x\xe2\x80"sv},
             // U+0085 written overlong is not well-formed UTF-8.
             Case{"\xe0\x82\x85x", "\xe0\x82\x85x"sv},
         }) {
        EXPECT_EQ(WithoutSpacesAround(text), trimmed) << text;
        // The two functions must agree: a text is all spaces exactly when trimming leaves nothing,
        // and the empty text counts as such.
        EXPECT_EQ(IsAllSpaces(text), trimmed.empty()) << text;
    }
}
