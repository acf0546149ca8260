/*
 * Checks ComputeAnswerKey on hand-built readings, then on a key that ComputeStudentReadings makes
 * from a name. Expected values are Decimal digits with a count of decimal places, so both are
 * compared.
 */
#include "StudentReadings.h"

#include <gtest/gtest.h>

// One further decimal place holds a mean of five exactly: lengths sum to 519 tenths, and 519 * 2 =
// 1038 hundredths.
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
    const StudentReadings student =
        ComputeStudentReadings("Петров Николай", u"Петров Николай", true);
    // The key is optional and is dereferenced below, hence ASSERT.
    ASSERT_TRUE(student.key);
    EXPECT_EQ(student.key->meanLength, (Decimal{3146, 2}));
    EXPECT_EQ(student.key->meanDiameter, (Decimal{31028, 3}));
    EXPECT_EQ(student.key->mass, (Decimal{21171, 2}));
}
