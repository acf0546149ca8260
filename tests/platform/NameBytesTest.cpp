#include "NameBytes.h"

#include <gtest/gtest.h>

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
