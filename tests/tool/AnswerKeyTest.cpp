#include "CommandLine.h"
#include "KeyArithmetic.h"
#include "ReferenceMass.h"
#include "StudentReadings.h"
#include "ToolErrors.h"

#include <QList>
#include <QString>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>

namespace {

// The key as it was computed in doubles: wrong in the hundredths for long
// names, kept to show that the rows below need the exact arithmetic.
std::int64_t MassInDoubles(const AnswerKey& key) {
    const double lengthCm = static_cast<double>(key.meanLength.units) / 1000.0;
    const double diameterCm = static_cast<double>(key.meanDiameter.units) / 10000.0;
    const double mass = 8.9 * std::numbers::pi * diameterCm * diameterCm * lengthCm / 4.0;
    return static_cast<std::int64_t>(std::round(mass * 100.0));
}

StudentReadings KeyOf(const std::string& name) {
    return ComputeStudentReadings(name, true);
}

// Every length and diameter has the same five drawn digits after a; the
// means are these exact sums over five.
void ExpectReferenceKey(const Readings& readings, const AnswerKey& key) {
    std::int64_t lengths = 0;
    std::int64_t diameters = 0;
    for (int i = 0; i < kMeasurements; ++i) {
        lengths += readings.lengths[static_cast<std::size_t>(i)].units * 10;
        diameters += readings.diameters[static_cast<std::size_t>(i)].units * 10;
    }
    ASSERT_EQ(lengths % 5, 0);
    ASSERT_EQ(diameters % 5, 0);
    EXPECT_EQ(key.meanLength, (Decimal{lengths / 5, 2}));
    EXPECT_EQ(key.meanDiameter, (Decimal{diameters / 5, 3}));
    EXPECT_EQ(std::to_string(key.mass.units), ReferenceMassUnits(diameters / 5, lengths / 5, 2));
    EXPECT_EQ(key.mass.decimals, 2);
}

} // namespace

TEST(AnswerKey, MeansAreExactAndMassIsRounded) {
    Readings readings;
    readings.lengths = {{{100, 1}, {101, 1}, {102, 1}, {108, 1}, {108, 1}}};   // mean 10.38
    readings.diameters = {{{500, 2}, {501, 2}, {508, 2}, {508, 2}, {504, 2}}}; // mean 5.042
    const AnswerKey key = ComputeAnswerKey(readings);
    EXPECT_EQ(key.meanLength, (Decimal{1038, 2}));
    EXPECT_EQ(key.meanDiameter, (Decimal{5042, 3}));
    // 8.9 * pi * 0.5042^2 * 1.038 / 4 = 1.8412... g
    EXPECT_EQ(key.mass, (Decimal{184, 2}));
}

TEST(AnswerKey, OfTheExampleName) {
    // h = 31.46 mm, d = 31.028 mm: 8.9 * pi * 3.1028^2 * 3.146 / 4 = 211.712... g
    const StudentReadings student = ComputeStudentReadings("Петров Николай", true);
    ASSERT_TRUE(student.key);
    EXPECT_EQ(student.key->meanLength, (Decimal{3146, 2}));
    EXPECT_EQ(student.key->meanDiameter, (Decimal{31028, 3}));
    EXPECT_EQ(student.key->mass, (Decimal{21171, 2}));
}

struct NameCase {
    const char* what;
    std::string name;
    bool doublesRoundWrong; // the row shows where doubles are not enough
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.what;
}

class AnswerKeyOfName : public testing::TestWithParam<NameCase> {};

TEST_P(AnswerKeyOfName, MatchesTheReference) {
    const StudentReadings student = KeyOf(GetParam().name);
    ASSERT_TRUE(student.key);
    ExpectReferenceKey(student.readings, *student.key);
    EXPECT_EQ(MassInDoubles(*student.key) != student.key->mass.units, GetParam().doublesRoundWrong)
        << "mass " << student.key->mass.units << ", in doubles " << MassInDoubles(*student.key);
}

INSTANTIATE_TEST_SUITE_P(
    Names, AnswerKeyOfName,
    testing::Values(NameCase{"Empty", "", false}, NameCase{"Example", "Петров Николай", false},
                    NameCase{"Yo", "Семёнов Алексей", false},
                    NameCase{"Latin1000", std::string(1000, 'z'), false},
                    // a = 190,000 and 2,000,000: the doubles are off in the hundredths
                    NameCase{"Latin19000", std::string(19000, 'd'), true},
                    NameCase{"Latin200000", std::string(200000, 'd'), true},
                    NameCase{"Cyrillic19000",
                             [] {
                                 std::string name;
                                 for (int i = 0; i < 19000; ++i) {
                                     name += "Ђ"; // the byte -128
                                 }
                                 return name;
                             }(),
                             true}),
    [](const testing::TestParamInfo<NameCase>& row) { return std::string(row.param.what); });

// Readings depend on the name only through a = |S| / 10: every a up to
// names of about 1,500 letters, then a spread up to the end of the range.
TEST(AnswerKey, MatchesTheReferenceForEveryBaseReading) {
    std::vector<std::int64_t> bases;
    for (std::int64_t a = 0; a < 20'000; ++a) {
        bases.push_back(a);
    }
    for (std::int64_t a = 20'000; a < 2'360'000; a += 997) {
        bases.push_back(a);
    }
    int doublesWrong = 0;
    for (const std::int64_t a : bases) {
        RandomGenerator generator(1);
        const Readings readings = TakeReadings(10 * a, generator);
        const AnswerKey key = ComputeAnswerKey(readings);
        ExpectReferenceKey(readings, key);
        doublesWrong += MassInDoubles(key) != key.mass.units;
        if (HasFailure()) {
            FAIL() << "a = " << a;
        }
    }
    EXPECT_GT(doublesWrong, 1000);
}

TEST(AnswerKey, BeyondTheRangeNamesTheStudent) {
    // 200,000 letters z: a = 2,440,000, a mass of about 10^17 g.
    const std::string name(200000, 'z');
    try {
        KeyOf(name);
        FAIL() << "no error";
    } catch (const InputError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("\"" + std::string(40, 'z') + "…\""), std::string::npos) << message;
        EXPECT_NE(message.find("200000 bytes"), std::string::npos) << message;
    }
    EXPECT_FALSE(ComputeStudentReadings(name, false).key);
}

TEST(AnswerKey, ShortenedNameInTheMessageEndsOnACharacter) {
    std::string name;
    for (int i = 0; i < 200000; ++i) {
        name += "Ђ"; // the byte -128: a = 2,560,000
    }
    try {
        KeyOf(name);
        FAIL() << "no error";
    } catch (const InputError& error) {
        const std::string message = error.what();
        std::string shown;
        for (int i = 0; i < 40; ++i) {
            shown += "Ђ";
        }
        EXPECT_NE(message.find("\"" + shown + "…\""), std::string::npos) << message;
    }
}

TEST(AnswerKey, AlwaysInRangeBelowTheLimit) {
    // The largest |S| of a name of that many UTF-8 bytes, 192 per byte; 2%
    // more is beyond the range, so the limit is not much looser than it must be.
    const auto bytes = static_cast<std::int64_t>(kNameBytesAlwaysInKeyRange) - 1;
    RandomGenerator generator(1);
    EXPECT_NO_THROW(ComputeAnswerKey(TakeReadings(-192 * bytes, generator)));
    RandomGenerator again(1);
    EXPECT_THROW(ComputeAnswerKey(TakeReadings(-192 * bytes * 102 / 100, again)), InputError);
    // The longest ASCII name of the largest sum: DEL.
    EXPECT_TRUE(KeyOf(std::string(static_cast<std::size_t>(bytes), '\x7f')).key);
}

TEST(AnswerKey, NoCodePointDecomposesIntoMoreThanThreeHalvesOfItsUtf8Bytes) {
    // What bounds a name's Windows-1251 bytes, the code points of its NFC, by
    // 3/2 of its UTF-8 bytes.
    int reachingTheBound = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) {
            continue;
        }
        const QString text = QString::fromUcs4(&c, 1);
        const qsizetype codePoints = text.normalized(QString::NormalizationForm_D).toUcs4().size();
        const qsizetype utf8Bytes = text.toUtf8().size();
        ASSERT_LE(2 * codePoints, 3 * utf8Bytes)
            << "U+" << std::hex << static_cast<std::uint32_t>(c);
        reachingTheBound += 2 * codePoints == 3 * utf8Bytes;
    }
    EXPECT_GT(reachingTheBound, 0);
}

struct RoundingCase {
    Decimal value;
    int decimals;
    const char* units;
};

void PrintTo(const RoundingCase& c, std::ostream* os) {
    *os << c.value.units << "e-" << c.value.decimals << " to " << c.decimals;
}

class KeyRounding : public testing::TestWithParam<RoundingCase> {};

TEST_P(KeyRounding, HalfAwayFromZero) {
    EXPECT_EQ(RoundedUnits(GetParam().value, GetParam().decimals), GetParam().units);
}

INSTANTIATE_TEST_SUITE_P(
    Decimals, KeyRounding,
    testing::Values(RoundingCase{{3146, 2}, 2, "3146"}, RoundingCase{{3146, 2}, 1, "315"},
                    RoundingCase{{3144, 2}, 1, "314"}, RoundingCase{{3145, 2}, 1, "315"},
                    RoundingCase{{-3145, 2}, 1, "-315"}, RoundingCase{{-3144, 2}, 1, "-314"},
                    RoundingCase{{3050, 2}, 0, "31"}, RoundingCase{{-3050, 2}, 0, "-31"},
                    RoundingCase{{4, 1}, 0, "0"}, RoundingCase{{-4, 1}, 0, "0"},
                    RoundingCase{{3146, 2}, 5, "3146000"},
                    RoundingCase{{9'223'372'036'854'775'807, 0}, 2, "922337203685477580700"},
                    RoundingCase{{9'223'372'036'854'775'807, 18}, 0, "9"},
                    RoundingCase{{5, 0}, 30, "5000000000000000000000000000000"}));

struct MassCase {
    std::int64_t diameter; // thousandths of a mm
    std::int64_t length;   // hundredths of a mm
    int decimals;
};

void PrintTo(const MassCase& c, std::ostream* os) {
    *os << "d " << c.diameter << ", h " << c.length << ", " << c.decimals << " decimals";
}

class KeyMass : public testing::TestWithParam<MassCase> {};

TEST_P(KeyMass, MatchesTheReference) {
    const MassCase c = GetParam();
    EXPECT_EQ(MassUnits(kDensity, {c.diameter, 3}, {c.length, 2}, c.decimals),
              ReferenceMassUnits(c.diameter, c.length, c.decimals));
}

INSTANTIATE_TEST_SUITE_P(
    AnyDecimals, KeyMass,
    testing::Values(MassCase{0, 3146, 2}, MassCase{31028, 0, 5}, MassCase{31028, 3146, 0},
                    MassCase{31028, 3146, 1}, MassCase{31028, 3146, 2}, MassCase{31028, 3146, 7},
                    MassCase{31028, 3146, 30}, MassCase{31028, -3146, 2}, MassCase{-31028, 3146, 2},
                    MassCase{9'000'000'000'000'000'000, 900'000'000'000'000'000, 30},
                    MassCase{2'000'000'028, 200'000'046, 2},
                    // 89 pi h / 4 within 3 * 10^-19 of a half, below and above it:
                    // deciding them takes pi to more than 126 bits
                    MassCase{1, 294'982'055'569'540'413, 12},
                    MassCase{1, 4'844'784'627'553'754'893, 12}));
