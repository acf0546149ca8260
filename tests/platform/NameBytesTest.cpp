#include "NameBytes.h"

#include <QList>
#include <gtest/gtest.h>
#include <vector>

struct NameCase {
    const char* what;
    QString name;
    std::string bytes;
};

class NameBytesCases : public testing::TestWithParam<NameCase> {};

TEST_P(NameBytesCases, ConvertsToWindows1251) {
    EXPECT_EQ(NameToWindows1251(GetParam().name), GetParam().bytes) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    NameBytes, NameBytesCases,
    testing::Values(
        NameCase{"example name", QStringLiteral("Петров Николай"),
                 "\xcf\xe5\xf2\xf0\xee\xe2 \xcd\xe8\xea\xee\xeb\xe0\xe9"},
        NameCase{"empty", QString(), ""},
        NameCase{"spaces are kept", QStringLiteral("  A "), "  A "},
        NameCase{"Ё and ё", QStringLiteral("Ёё"), "\xa8\xb8"},
        NameCase{"numero and euro exist in the code page", QStringLiteral("№€"), "\xb9\x88"},
        NameCase{"й typed as и plus a combining breve", QStringLiteral("и\u0306"), "\xe9"},
        NameCase{"Ё typed as Е plus a combining diaeresis", QStringLiteral("Е\u0308"), "\xa8"},
        NameCase{"é composes first, then has no byte", QStringLiteral("e\u0301"), "?"},
        NameCase{"combining marks alone", QStringLiteral("\u0301\u0301"), "??"},
        NameCase{"a character outside the BMP is one '?'", QStringLiteral("a😀b"), "a?b"},
        NameCase{"CJK", QStringLiteral("中文"), "??"},
        NameCase{"unpaired surrogate", QString(QChar(0xD800)) + QStringLiteral("x"), "?x"},
        NameCase{"the NUL character is a byte like any other", QString(QChar(0)) + "A",
                 std::string("\0A", 2)},
        NameCase{"Ukrainian letters the code page has", QStringLiteral("Їїєі"),
                 "\xaf\xbf\xba\xb3"}));

TEST(NameBytes, LongNameOfUnmappableCharacters) {
    const QString name(200'000, QChar(0x4E2D));
    EXPECT_EQ(NameToWindows1251(name), std::string(200'000, '?'));
}

TEST(NameBytes, LongNamesOfEveryKind) {
    // Past the length that is converted on the stack, and with characters
    // NFC changes, so that every way through the conversion is taken.
    for (const QString& unit : {QStringLiteral("Петров "), QStringLiteral("e\u0301"),
                                QStringLiteral("😀"), QStringLiteral("й")}) {
        const QString name = unit.repeated(1000);
        const std::string bytes = NameToWindows1251(name);
        EXPECT_EQ(bytes.size(), static_cast<std::size_t>(
                                    name.normalized(QString::NormalizationForm_C).toUcs4().size()));
        RandomGenerator fromName(1), fromBytes(1);
        EXPECT_EQ(ReadingsOfName(name, fromName), TakeReadings(bytes, fromBytes));
        EXPECT_EQ(fromName.State(), fromBytes.State());
    }
}

TEST(NameBytes, ReadingsOfTheExampleName) {
    RandomGenerator generator(1);
    const Readings readings = ReadingsOfName(QStringLiteral("Петров Николай"), generator);
    EXPECT_EQ(readings.nameSum, -313);
    EXPECT_EQ(readings.baseReading, 31);
    EXPECT_EQ(readings.lengths[0], (Decimal{314, 1}));
    EXPECT_EQ(readings.diameters[2], (Decimal{3100, 2}));
}

// The conversion skips NFC for names made only of characters it knows to be
// their own NFC. Against the full normalization, which a mark at the end
// brings in without changing the bytes before it: each character of the
// first blocks, up to Cyrillic, beside each other, where composing or
// reordering would show.
TEST(NameBytes, SkippingNormalizationChangesNothing) {
    constexpr char16_t kAfterCyrillic = 0x530;
    const QChar titlo(0x0483); // a combining mark that composes with nothing
    QString pair(2, QChar()), pairAndMark(3, titlo);
    for (char16_t first = 1; first < kAfterCyrillic; ++first) {
        for (char16_t second = 1; second < kAfterCyrillic; ++second) {
            pair[0] = pairAndMark[0] = QChar(first);
            pair[1] = pairAndMark[1] = QChar(second);
            ASSERT_EQ(NameToWindows1251(pair) + '?', NameToWindows1251(pairAndMark))
                << "U+" << std::hex << static_cast<unsigned>(first) << " U+"
                << static_cast<unsigned>(second);
        }
    }
}

// Names are looked at eight characters at a time for whether normalization
// can be skipped, the last eight overlapping the ones before. What NFC
// changes must still be normalized at every place of names of every length
// around those blocks: letters and marks that compose, at the first mark
// (U+0300) as well, and characters NFC replaces by another, at the end of
// the gap between the two ranges skipped (U+037E) and past the second
// (U+1FEF).
TEST(NameBytes, EveryPlaceOfACharacterThatNfcChanges) {
    const QString letters = QStringLiteral("ПетровНиколайСергеевичИвановаАлёна");
    for (const QString& changed :
         {QStringLiteral("и\u0306"), QStringLiteral("е\u0308"), QStringLiteral("е\u0300"),
          QStringLiteral("\u037e"), QStringLiteral("\u1fef")}) {
        for (qsizetype size = 0; size <= 26; ++size) {
            for (qsizetype place = 0; place <= size; ++place) {
                QString name = letters.left(size);
                name.insert(place, changed);
                RandomGenerator fromName(1), fromBytes(1);
                ASSERT_EQ(ReadingsOfName(name, fromName),
                          TakeReadings(NameToWindows1251(name), fromBytes))
                    << name.toStdString();
            }
        }
    }
}

// The instructor's tool hands names over as UTF-8 (checked before), added
// up straight from their bytes where the name allows it: the readings must
// be those of the text QString::fromUtf8 makes of the bytes.
namespace {

void ExpectReadingsOfTheText(const std::string& utf8) {
    RandomGenerator fromBytes(1), fromText(1);
    ASSERT_EQ(ReadingsOfName(std::string_view(utf8), fromBytes),
              ReadingsOfName(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())),
                             fromText))
        << testing::PrintToString(utf8);
}

} // namespace

// Every one- and two-byte character, alone, after a Cyrillic letter and
// before a combining breve (which composes with и and changes what NFC
// gives), then longer sequences and a byte order mark, which
// QString::fromUtf8 drops.
TEST(NameBytes, Utf8NamesGiveTheReadingsOfTheirText) {
    for (char32_t codePoint = 0; codePoint < 0x800; ++codePoint) {
        const std::string character = QString::fromUcs4(&codePoint, 1).toStdString();
        for (const std::string& name :
             {character, "и" + character, character + "\u0306", "Петров " + character + "ич"}) {
            ASSERT_NO_FATAL_FAILURE(ExpectReadingsOfTheText(name));
        }
    }
    for (const char* name : {"\xef\xbb\xbfПетров", "Петров\xef\xbb\xbf", "€", "№ 5", "Пётр😀",
                             "\u0800", "\uffff", "\U00010000", "\U0010ffff"}) {
        ExpectReadingsOfTheText(name);
    }
}

// Names of ASCII and Russian letters are added up sixteen bytes at a time.
// Each kind of character at every place of names of every length around
// those blocks (a letter's two bytes split between two blocks among them),
// then names long enough for the block sums to be carried over many times.
TEST(NameBytes, Utf8NamesAtEveryPlaceOfTheBlocks) {
    for (const std::string inserted :
         {"ё", "Ё", "А", "я", "Ж", "a", " ", "\x7f", "Ѐ", "ѐ", "є", "ѣ", "é", "\u0306", "€", "😀"}) {
        for (std::size_t size = 0; size <= 40; ++size) {
            // Cyrillic letters, an ASCII one last for an odd size.
            std::string letters;
            for (std::size_t i = 0; i < size / 2; ++i) {
                letters += "д";
            }
            letters += std::string(size % 2, 'x');
            for (std::size_t place = 0; place <= size; ++place) {
                ASSERT_NO_FATAL_FAILURE(
                    ExpectReadingsOfTheText(std::string(size, 'x').insert(place, inserted)));
                if (place % 2 == 0 || place == size) {
                    ASSERT_NO_FATAL_FAILURE(
                        ExpectReadingsOfTheText(std::string(letters).insert(place, inserted)));
                }
            }
        }
    }
    std::string family, ya;
    for (int i = 0; i < 1000; ++i) {
        family += "Ёжиков Пётр ";
    }
    for (int i = 0; i < 20'000; ++i) {
        ya += "я";
    }
    for (const std::string& name : {family, ya, std::string(70'000, 'z')}) {
        ExpectReadingsOfTheText(name);
    }
}
