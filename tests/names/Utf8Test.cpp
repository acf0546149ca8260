/*
 * Holds IsValidUtf8 and CodePointsOfUtf8 to Qt's view of UTF-8. Chosen edge cases and
 * pseudo-random byte strings go through ExpectAsQt, which decodes them with Qt and compares both
 * the verdict and the code points. The test of single code points works the other way: Qt encodes
 * a known character, and the library must accept the bytes and give that character back.
 */
#include "CodePoints.h"

#include <QList>
#include <QStringDecoder>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace {

// Qt's own strict decoder, which the names library's check and decoder
// must agree with.
std::optional<QString> QtDecode(std::string_view bytes) {
    // A byte order mark is U+FEFF like any other character here.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                       QStringConverter::Flag::ConvertInitialBom);
    // The decoder runs when the result of decode() is converted to QString, so the type must be
    // spelled out here for hasError() to be asked afterwards. Being stateless, it reports a
    // sequence cut short at the end as an error instead of waiting for more bytes.
    QString text =
        decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (decoder.hasError()) {
        return std::nullopt;
    }
    return text;
}

// For malformed bytes only the verdict is compared; CodePointsOfUtf8 is called just for input that
// Qt accepts.
void ExpectAsQt(std::string_view bytes) {
    const std::optional<QString> expected = QtDecode(bytes);
    EXPECT_EQ(IsValidUtf8(bytes), expected.has_value()) << testing::PrintToString(bytes);
    if (expected) {
        std::u32string codePoints;
        // toUcs4 joins surrogate pairs, so a four-byte sequence is compared as one code point.
        for (const uint c : expected->toUcs4()) {
            codePoints += static_cast<char32_t>(c);
        }
        EXPECT_EQ(CodePointsOfUtf8(bytes), codePoints) << testing::PrintToString(bytes);
    }
}

} // namespace

TEST(Utf8, EdgesOfTheWellFormedSequences) {
    // These are C strings and end at their first NUL, so the byte 0 is left to the tests below.
    // The edges come in neighbours: E0 A0 80 is U+0800, the first to need three bytes, while E0 9F
    // BF would be U+07FF, which fits in two.
    for (const char* bytes :
         {"",
          "A",
          "\x7f",
          "\xc2\x80",
          "\xdf\xbf",
          "\xd0\x9f\xd0\xb5", // Пе
          "\xe0\xa0\x80",
          "\xef\xbf\xbf",
          "\xed\x9f\xbf",
          "\xee\x80\x80",
          "\xf0\x90\x80\x80",
          "\xf4\x8f\xbf\xbf",
          "\xc0\xaf",
          "\xc1\xbf",
          "\xe0\x9f\xbf",
          "\xf0\x8f\xbf\xbf", // overlong
          "\xed\xa0\x80",
          "\xed\xbf\xbf", // surrogates
          "\xf4\x90\x80\x80",
          "\xf5\x80\x80\x80",
          "\xff", // past U+10FFFF
          "\x80",
          "\xbf",
          "\xd0",
          "\xe2\x82",
          "\xf0\x9f\x98",
          "\xd0"
          "A", // cut short
          "\xef\xbb\xbf",
          "\xef\xbb\xbf\xef\xbb\xbfX",
          "A\xef\xbb\xbf",                                             // byte order marks
          "\xd0\x9f\xd0\xb5\xd1\x82\xd1\x80\xd0\xbe\xd0\xb2 \xd0\x9d", // letters
          "\xd0\x9f\xd0\xb5\xd1\x82\xd1\x80\xc0\x80\xd0\xb2",          // a bad pair among them
          "\xd0\x9f\xd0\xb5\xd1\x82\xd1\x80\xd0\xbe\xd0\xb2\xd0",      // cut after them
          "abcdefgh\xd0\x9f",
          "abcdefg\xd0\x9f"}) {
        ExpectAsQt(bytes);
    }
}

TEST(Utf8, EveryCodePoint) {
    for (char32_t codePoint = 0; codePoint <= 0x10ffff; ++codePoint) {
        // Surrogates are no characters of their own and have no well-formed UTF-8.
        if (codePoint >= 0xd800 && codePoint <= 0xdfff) {
            continue;
        }
        // QChar::fromUcs4: QString::fromUcs4 would drop U+FEFF.
        const QString text = QStringView(QChar::fromUcs4(codePoint)).toString();
        const QByteArray bytes = text.toUtf8();
        const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        // ASSERT ends the test at the first mismatch, where EXPECT could report over a million.
        ASSERT_TRUE(IsValidUtf8(view)) << std::hex << static_cast<unsigned>(codePoint);
        // U+FEFF too is a character like any other.
        ASSERT_EQ(CodePointsOfUtf8(view), std::u32string(1, codePoint))
            << std::hex << static_cast<unsigned>(codePoint);
    }
}

TEST(Utf8, AgreesWithQtOnMixedBytes) {
    // Bytes drawn mostly from those where the rules change.
    constexpr unsigned char kBytes[] = {0x00, 0x20, 0x41, 0x7f, 0x80, 0x8f, 0x90, 0x9f,
                                        0xa0, 0xbf, 0xc0, 0xc1, 0xc2, 0xd0, 0xd1, 0xdf,
                                        0xe0, 0xed, 0xee, 0xef, 0xf0, 0xf4, 0xf5, 0xff};
    // A fixed start gives the same strings on every run.
    std::uint64_t state = 1;
    auto next = [&state] {
        state = state * 6364136223846793005u + 1442695040888963407u;
        // Keeps the upper 31 bits, as the low bits of a generator modulo 2^64 repeat after short
        // periods.
        return static_cast<unsigned>(state >> 33);
    };
    for (int i = 0; i < 200'000; ++i) {
        std::string bytes;
        // Draws 0 to 19 pieces of one or two bytes, so the empty string occurs too.
        for (unsigned length = next() % 20; length > 0; --length) {
            // Whole Cyrillic letters often, so that valid runs occur.
            if (next() % 3 == 0) {
                bytes += next() % 2 ? "\xd0\x9f" : "\xd1\x8f";
            } else {
                // Three times in four the byte comes from the table, otherwise it is the low 8
                // bits of a fresh draw.
                bytes +=
                    static_cast<char>(next() % 4 ? kBytes[next() % std::size(kBytes)] : next());
            }
        }
        ExpectAsQt(bytes);
        // ExpectAsQt does not stop its caller, so the loop ends itself after the first string that
        // fails.
        if (HasFailure()) {
            return;
        }
    }
}
