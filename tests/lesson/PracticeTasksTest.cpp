/*
 * Checks the run of reading tasks that PracticeTasks deals from a seed: repeatable, spread over
 * the scales in fixed proportions, within range, and turned towards a slip once one is reported.
 * Most tests draw a list with Tasks, some narrow it to one instrument with On, and then tally what
 * the scales show. The deck tallies need a newly seeded dealer, since decks are counted from their
 * first task.
 */
#include "PracticeTasks.h"

#include "ReadingPrecision.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <vector>

namespace {

// Starts a new dealer at each call, so the list begins with the first deck and equal arguments
// have to give equal lists.
std::vector<ReadingTask> Tasks(std::uint64_t seed, int count, PracticeOptions options = {}) {
    PracticeTasks tasks(seed, options);
    std::vector<ReadingTask> dealt;
    for (int i = 0; i < count; ++i) {
        dealt.push_back(tasks.next());
    }
    return dealt;
}

// Keeps the order of the deal, which the deck tests rely on: the first twelve caliper tasks form
// one deck even with micrometer tasks between them.
std::vector<ReadingTask> On(Instrument instrument, const std::vector<ReadingTask>& tasks) {
    std::vector<ReadingTask> on;
    for (const ReadingTask& task : tasks) {
        if (task.instrument == instrument) {
            on.push_back(task);
        }
    }
    return on;
}

// Several seeds, because the contents of a deck must hold for different shuffles and not for one
// lucky order.
constexpr std::uint64_t kSeeds[] = {1, 2, 2026, 0xdeadbeef};

} // namespace

TEST(PracticeTasks, FollowTheirSeedAndOptions) {
    EXPECT_EQ(Tasks(7, 40), Tasks(7, 40));
    EXPECT_NE(Tasks(7, 40), Tasks(8, 40));
    EXPECT_EQ(Tasks(7, 40, {true}), Tasks(7, 40, {true}));
    EXPECT_NE(Tasks(7, 40, {true}), Tasks(7, 40));
}

// Lines 0 and 9 twice in a deck of twelve: every line within twelve caliper
// tasks, the hard ones twice.
TEST(PracticeTasks, DealEveryVernierLineWithinTwelveCaliperTasksTheEdgesTwice) {
    for (const std::uint64_t seed : kSeeds) {
        const std::vector<ReadingTask> caliper = On(Instrument::Caliper, Tasks(seed, 200));
        ASSERT_GE(caliper.size(), 36u) << seed;
        // Takes three decks, starting at 0, 12 and 24. The assertion above makes sure that the
        // last index, 35, exists.
        for (std::size_t start = 0; start + 12 <= 36; start += 12) {
            std::map<int, int> lines;
            for (std::size_t i = start; i < start + 12; ++i) {
                ++lines[CaliperScalesOf(caliper[i].reading).vernierLine];
            }
            // The size is checked before lines[0] and lines[9] are read, since reading a missing
            // key of a map inserts it. With 0 and 9 twice, 12 - 4 = 8 tasks are left for the other
            // eight lines, one each.
            EXPECT_EQ(lines.size(), 10u) << "seed " << seed << ", tasks from " << start;
            EXPECT_EQ(lines[0], 2) << seed;
            EXPECT_EQ(lines[9], 2) << seed;
        }
    }
}

TEST(PracticeTasks, DealEveryThimbleDivisionTheEdgesTwiceAndTheHalfLine) {
    for (const std::uint64_t seed : kSeeds) {
        const std::vector<ReadingTask> micrometer = On(Instrument::Micrometer, Tasks(seed, 300));
        ASSERT_GE(micrometer.size(), 112u) << seed;
        std::map<int, int> divisions;
        int halfShown = 0;
        for (std::size_t i = 0; i < 112; ++i) {
            const MicrometerScales scales = MicrometerScalesOf(micrometer[i].reading);
            // A deck is 56 tasks: 50 divisions and a second card for the six at the edges.
            // Divisions are tallied over the first deck, the half line over two.
            if (i < 56) {
                ++divisions[scales.thimbleDivision];
            }
            halfShown += scales.halfShown ? 1 : 0;
        }
        EXPECT_EQ(divisions.size(), 50u) << seed;
        for (const int hard : {0, 1, 2, 47, 48, 49}) {
            EXPECT_EQ(divisions[hard], 2) << seed << ", division " << hard;
        }
        EXPECT_EQ(halfShown, 56) << seed;
    }
}

TEST(PracticeTasks, UseTheCoursesInstrumentsUnlessEveryRangeIsAskedFor) {
    // Collects the upper ends of the ranges met as sets, so the comparison tells which instruments
    // occur and not how often. Each range is dereferenced at once, so the readings have to lie
    // within one.
    const auto ranges = [](const std::vector<ReadingTask>& tasks) {
        std::set<std::int64_t> calipers;
        std::set<std::int64_t> micrometers;
        for (const ReadingTask& task : tasks) {
            if (task.instrument == Instrument::Caliper) {
                calipers.insert(CaliperRangeFor(task.reading)->toMm);
            } else {
                micrometers.insert(MicrometerRangeFor(task.reading)->toMm);
            }
        }
        return std::pair{calipers, micrometers};
    };
    const auto [courseCalipers, courseMicrometers] = ranges(Tasks(2026, 400));
    EXPECT_EQ(courseCalipers, (std::set<std::int64_t>{150}));
    EXPECT_EQ(courseMicrometers, (std::set<std::int64_t>{25, 50}));
    const auto [calipers, micrometers] = ranges(Tasks(2026, 400, {true}));
    EXPECT_EQ(calipers, (std::set<std::int64_t>{150, 250, 500, 1000}));
    EXPECT_EQ(micrometers.size(), 20u);
}

TEST(PracticeTasks, AreReadableAndTheirZeroErrorsSmallAndMostlyBelowZero) {
    int zeroBelow = 0;
    int zeroAbove = 0;
    for (const std::uint64_t seed : kSeeds) {
        for (const ReadingTask& task : Tasks(seed, 200)) {
            const bool caliper = task.instrument == Instrument::Caliper;
            // Asserted rather than expected, because the range is dereferenced further down.
            ASSERT_TRUE(caliper ? CaliperRangeFor(task.reading).has_value()
                                : MicrometerRangeFor(task.reading).has_value());
            ASSERT_EQ(task.reading.decimals, InstrumentDecimals(task.instrument));
            EXPECT_GT(ExpectedAnswer(task).units, 0);
            if (!task.zeroReading) {
                continue;
            }
            const std::int64_t zero = task.zeroReading->units;
            ASSERT_EQ(task.zeroReading->decimals, InstrumentDecimals(task.instrument));
            EXPECT_NE(zero, 0);
            // The limits count the last decimal: 3 is 0,3 mm on the caliper, 4 is 0,04 mm on the
            // micrometer.
            EXPECT_LE(zero < 0 ? -zero : zero, caliper ? 3 : 4);
            // Closed, only the smallest instrument of each kind.
            EXPECT_EQ(caliper ? CaliperRangeFor(task.reading)->toMm
                              : MicrometerRangeFor(task.reading)->fromMm,
                      caliper ? 150 : 0);
            (zero < 0 ? zeroBelow : zeroAbove) += 1;
        }
    }
    // One task in four, on average; below zero twice as often as above.
    EXPECT_GE(zeroBelow + zeroAbove, 4 * 200 / 4 - 4);
    // Four seeds of 200 tasks make 800, a quarter of which is 200, so the total may run from 196
    // to 204.
    EXPECT_LE(zeroBelow + zeroAbove, 4 * 200 / 4 + 4);
    EXPECT_GT(zeroAbove, 0);
    // Set below two to one to leave room for chance: with 67 above zero, 67 * 3 / 2 is 100 in
    // whole numbers, and 133 below pass.
    EXPECT_GT(zeroBelow, zeroAbove * 3 / 2);
}

// After a slip the next two tasks test it; then the deal goes on as before.
TEST(PracticeTasks, FollowASlipWithTheValuesThatTestIt) {
    const struct {
        ReadingSlip slip;
        Instrument instrument;
        bool (*tests)(const ReadingTask&);
    } cases[] = {
        {ReadingSlip::HalfMillimetreMissed, Instrument::Micrometer,
         [](const ReadingTask& t) {
             // Just past the half line, as at 12,51 mm: the thimble stands at 1, and missing the
             // half gives 12,01.
             const MicrometerScales s = MicrometerScalesOf(t.reading);
             return s.halfShown && s.thimbleDivision <= 2;
         }},
        {ReadingSlip::HalfMillimetreAdded, Instrument::Micrometer,
         [](const ReadingTask& t) {
             // Just short of the half line, as at 12,48 mm: the thimble stands at 48, and adding a
             // half gives 12,98.
             const MicrometerScales s = MicrometerScalesOf(t.reading);
             return !s.halfShown && s.thimbleDivision >= 47;
         }},
        {ReadingSlip::HalfTakenForMillimetre, Instrument::Micrometer,
         [](const ReadingTask& t) { return MicrometerScalesOf(t.reading).halfShown; }},
        {ReadingSlip::WholeMillimetres, Instrument::Caliper,
         [](const ReadingTask& t) {
             const int line = CaliperScalesOf(t.reading).vernierLine;
             return line == 0 || line == 9;
         }},
        {ReadingSlip::VernierFromFarEnd, Instrument::Caliper,
         [](const ReadingTask& t) {
             const int line = CaliperScalesOf(t.reading).vernierLine;
             return line != 0 && line != 5;
         }},
        {ReadingSlip::ZeroReadAsComplement, Instrument::Micrometer,
         [](const ReadingTask& t) { return t.zeroReading && t.zeroReading->units < 0; }},
        {ReadingSlip::ZeroErrorIgnored, Instrument::Caliper,
         [](const ReadingTask& t) { return t.zeroReading && t.zeroReading->units < 0; }},
    };
    for (const auto& c : cases) {
        for (const std::uint64_t seed : kSeeds) {
            PracticeTasks tasks(seed);
            // One task is drawn first, so the slip is reported in the middle of a deal, as it is
            // after an answer.
            tasks.next();
            tasks.favour(c.slip, c.instrument);
            for (int later = 0; later < 2; ++later) {
                const ReadingTask task = tasks.next();
                EXPECT_EQ(task.instrument, c.instrument) << SlipName(c.slip) << ", seed " << seed;
                EXPECT_TRUE(c.tests(task)) << SlipName(c.slip) << ", seed " << seed;
                EXPECT_TRUE(c.instrument == Instrument::Caliper
                                ? CaliperRangeFor(task.reading).has_value()
                                : MicrometerRangeFor(task.reading).has_value());
            }
        }
    }
    // A slip with nothing to test deals as if none was made.
    PracticeTasks plain(5);
    // Two dealers with one seed run side by side. If favour used up a card or a random number for
    // None, their next ten tasks could differ.
    PracticeTasks other(5);
    plain.next();
    other.next();
    other.favour(ReadingSlip::None, Instrument::Caliper);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(plain.next(), other.next());
    }
}
