// The texts the lab window shows for thousands of varied names, against
// fingerprints taken when the readings were still computed as texts. Any
// change of any cell of any name changes a fingerprint.
#include "VariedNames.h"

#include "NameBytes.h"
#include "ReadingsTable.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Columns 1 to 5 of the grid after the first press of the button, as the
// button's handler fills them.
std::string GridTexts(const QString& name, std::string_view separator) {
    RandomGenerator generator(1);
    ReadingsTable table;
    BuildReadings(ReadingsOfName(std::u16string_view(QStringView(name).utf16(),
                                                     static_cast<std::size_t>(name.size())),
                                 generator),
                  table, separator);
    std::string texts;
    for (int row = 0; row < kReadingsRows; ++row) {
        for (int column = 1; column < kReadingsColumns; ++column) {
            texts += table[column][row];
            texts += column + 1 < kReadingsColumns ? '\t' : '\n';
        }
    }
    return texts;
}

struct FingerprintCase {
    const char* what;
    NameKind kind;
    std::uint64_t comma;    // separator "," (Russian regional settings)
    std::uint64_t fullStop; // separator "." (the C locale)
};

void PrintTo(const FingerprintCase& c, std::ostream* os) {
    *os << c.what;
}

class VariedNames : public testing::TestWithParam<FingerprintCase> {};

TEST_P(VariedNames, GridTextsAreUnchanged) {
    Fingerprint comma, fullStop;
    for (const QString& name : ::VariedNames(GetParam().kind)) {
        comma.add(GridTexts(name, ","));
        fullStop.add(GridTexts(name, "."));
    }
    EXPECT_EQ(comma.value(), GetParam().comma) << std::hex << comma.value();
    EXPECT_EQ(fullStop.value(), GetParam().fullStop) << std::hex << fullStop.value();
}

INSTANTIATE_TEST_SUITE_P(
    ReadingsOfName, VariedNames,
    testing::Values(
        FingerprintCase{"CyrillicFullNames", NameKind::CyrillicFullNames, 0x4000304f5a4bcf5fu,
                        0x738911c7b0714913u},
        FingerprintCase{"CyrillicLetters", NameKind::CyrillicLetters, 0xeb5adac919ebfb0fu,
                        0xcdfdadcdf7d5aecbu},
        FingerprintCase{"Ascii", NameKind::Ascii, 0x1115aa0a87abec7u, 0x93c54e75db9e21c3u},
        FingerprintCase{"LatinWithAccents", NameKind::LatinWithAccents, 0xde7ac2bb5d288a39u,
                        0x6952a253fa478d99u},
        FingerprintCase{"CodePageCharacters", NameKind::CodePageCharacters, 0x8fd9a102b7a545c7u,
                        0x667ef907da4ef33fu},
        FingerprintCase{"OtherScripts", NameKind::OtherScripts, 0xbe00e96fc9d3425bu,
                        0x9e693d5ca55f2293u},
        FingerprintCase{"SpacesAndControls", NameKind::SpacesAndControls, 0x2f990c9f6852e835u,
                        0x61163afc1009c291u},
        FingerprintCase{"LongNames", NameKind::LongNames, 0x325208876379cac4u, 0xf15c16c6ad0ce86eu},
        FingerprintCase{"UnpairedSurrogates", NameKind::UnpairedSurrogates, 0xe1f6512508d10cdbu,
                        0x691919886aa06b5fu}),
    [](const testing::TestParamInfo<FingerprintCase>& test) {
        return std::string(test.param.what);
    });

} // namespace
