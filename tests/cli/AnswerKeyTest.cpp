#include "StudentReadings.h"

#include <gtest/gtest.h>

TEST(AnswerKey, MeansAreExactAndMassIsRounded) {
    ReadingsTable table;
    const char* lengths[] = {"   10", "   10,1", "   10,2", "   10,8", "   10,8"};  // mean 10.38
    const char* diameters[] = {"   5", "   5,01", "   5,08", "   5,08", "   5,04"}; // mean 5.042
    for (int column = 1; column <= 5; ++column) {
        table[column][1] = lengths[column - 1];
        table[column][2] = diameters[column - 1];
    }
    const AnswerKey key = ComputeAnswerKey(table, ",");
    EXPECT_EQ(key.meanLengthHundredths, 1038);
    EXPECT_EQ(key.meanDiameterThousandths, 5042);
    // 8.9 * pi * 0.5042^2 * 1.038 / 4 = 1.8412... g
    EXPECT_EQ(key.massHundredths, 184);
}

TEST(AnswerKey, ReadsAMultiByteSeparator) {
    ReadingsTable table;
    for (int column = 1; column <= 5; ++column) {
        table[column][1] = "   2\u066b4";
        table[column][2] = "   2\u066b04";
    }
    const AnswerKey key = ComputeAnswerKey(table, "\u066b");
    EXPECT_EQ(key.meanLengthHundredths, 240);
    EXPECT_EQ(key.meanDiameterThousandths, 2040);
}
