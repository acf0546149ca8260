/*
 * Deals long runs of tasks from fixed seeds and checks the promises made about the whole run, not
 * about single tasks. The same seed must give the same run, each scale line must come up within a
 * set number of tasks, and every range must appear. Runs are split by instrument first, because
 * the promises count caliper and micrometer tasks separately.
 */
#include "PracticeTasks.h"

#include "ReadingPrecision.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

// Builds a new dealer on each call, so a seed starts again from its first task and two calls can
// be compared.
std::vector<ReadingTask> Tasks(std::uint64_t seed, int count) {
    PracticeTasks tasks(seed);
    std::vector<ReadingTask> dealt;
    for (int i = 0; i < count; ++i)
        dealt.push_back(tasks.next());
    return dealt;
}

// Keeps the order of dealing, which the tests that count in blocks rely on, whatever tasks for the
// other instrument fell between.
std::vector<ReadingTask> On(Instrument instrument, const std::vector<ReadingTask>& tasks) {
    std::vector<ReadingTask> on;
    for (const ReadingTask& task : tasks)
        if (task.instrument == instrument)
            on.push_back(task);
    return on;
}

constexpr std::uint64_t kSeeds[] = {1, 2, 2026, 0xdeadbeef};

} // namespace

TEST(PracticeTasks, FollowTheirSeed) {
    EXPECT_EQ(Tasks(7, 40), Tasks(7, 40));
    EXPECT_NE(Tasks(7, 40), Tasks(8, 40));
}

TEST(PracticeTasks, DealEveryVernierLineWithinTenCaliperTasks) {
    for (const std::uint64_t seed : kSeeds) {
        const std::vector<ReadingTask> caliper = On(Instrument::Caliper, Tasks(seed, 200));
        // Stops the test here if the run is too short, since the loop below indexes the first 30
        // tasks.
        ASSERT_GE(caliper.size(), 30u) << seed;
        // Takes tasks 0-9, 10-19 and 20-29. Ten different lines in ten tasks leave no room for a
        // repeat inside a block, but ten tasks that straddle two blocks may repeat one.
        for (std::size_t start = 0; start + 10 <= 30; start += 10) {
            std::set<int> lines;
            for (std::size_t i = start; i < start + 10; ++i)
                lines.insert(CaliperScalesOf(caliper[i].reading).vernierLine);
            EXPECT_EQ(lines.size(), 10u) << "seed " << seed << ", tasks from " << start;
        }
    }
}

TEST(PracticeTasks, DealEveryThimbleDivisionAndTheHalfLineOnTheMicrometer) {
    for (const std::uint64_t seed : kSeeds) {
        const std::vector<ReadingTask> micrometer = On(Instrument::Micrometer, Tasks(seed, 300));
        ASSERT_GE(micrometer.size(), 100u) << seed;
        std::set<int> divisions;
        int halfShown = 0;
        for (std::size_t i = 0; i < 100; ++i) {
            const MicrometerScales scales = MicrometerScalesOf(micrometer[i].reading);
            // Fifty different divisions are expected from these fifty tasks, so none may repeat.
            // The half line is counted over all hundred and must show in exactly half of them.
            if (i < 50)
                divisions.insert(scales.thimbleDivision);
            halfShown += scales.halfShown ? 1 : 0;
        }
        EXPECT_EQ(divisions.size(), 50u) << seed;
        EXPECT_EQ(halfShown, 50) << seed;
    }
}

TEST(PracticeTasks, SpanEveryRangeOfBothInstruments) {
    std::set<std::int64_t> calipers;
    std::set<std::int64_t> micrometers;
    for (const ReadingTask& task : Tasks(2026, 400)) {
        if (task.instrument == Instrument::Caliper)
            calipers.insert(CaliperRangeFor(task.reading)->toMm);
        else
            micrometers.insert(MicrometerRangeFor(task.reading)->toMm);
    }
    // The sets drop repeats, so this asks only that each range turned up, not how often.
    EXPECT_EQ(calipers, (std::set<std::int64_t>{150, 250, 500, 1000}));
    EXPECT_EQ(micrometers.size(), 20u);
}

TEST(PracticeTasks, AreReadableAndTheirZeroErrorsSmall) {
    int zeroBelow = 0;
    int zeroAbove = 0;
    for (const std::uint64_t seed : kSeeds) {
        for (const ReadingTask& task : Tasks(seed, 200)) {
            const bool caliper = task.instrument == Instrument::Caliper;
            // Has to stop the test on failure, because the range is dereferenced further down.
            ASSERT_TRUE(caliper ? CaliperRangeFor(task.reading).has_value()
                                : MicrometerRangeFor(task.reading).has_value());
            ASSERT_EQ(task.reading.decimals, InstrumentDecimals(task.instrument));
            EXPECT_GT(ExpectedAnswer(task).units, 0);
            if (!task.zeroReading)
                continue;
            const std::int64_t zero = task.zeroReading->units;
            ASSERT_EQ(task.zeroReading->decimals, InstrumentDecimals(task.instrument));
            EXPECT_NE(zero, 0);
            // Counted in the instrument's last decimal: at most 0,3 mm on a caliper and 0,04 mm on
            // a micrometer.
            EXPECT_LE(zero < 0 ? -zero : zero, caliper ? 3 : 4);
            // Closed, only the smallest instrument of each kind.
            EXPECT_EQ(caliper ? CaliperRangeFor(task.reading)->toMm
                              : MicrometerRangeFor(task.reading)->fromMm,
                      caliper ? 150 : 0);
            (zero < 0 ? zeroBelow : zeroAbove) += 1;
        }
    }
    // One task in four, on average; either side of zero.
    EXPECT_GE(zeroBelow + zeroAbove, 4 * 200 / 4 - 4);
    // Four seeds of 200 tasks make 800, so between 196 and 204 of them must carry a zero reading,
    // a margin of one task per seed.
    EXPECT_LE(zeroBelow + zeroAbove, 4 * 200 / 4 + 4);
    EXPECT_GT(zeroBelow, 0);
    EXPECT_GT(zeroAbove, 0);
}
