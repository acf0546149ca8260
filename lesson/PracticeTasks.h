#pragma once

#include "ReadingTask.h"

#include <cstdint>
#include <random>
#include <vector>

// Random readings to practise on, on either instrument, across all their
// ranges. Lines and divisions are dealt like cards, each deck reshuffled
// when it runs out, so that every vernier line 0-9 comes within ten caliper
// tasks, every thimble division 0-49 within fifty micrometer tasks, and the
// half-millimetre line is uncovered in every other micrometer task on
// average. One task in four first shows the closed instrument's small zero
// error, which the answer must be corrected for.
//
// The same seed gives the same tasks on every platform: the engine is
// std::mt19937_64, whose output the standard fixes, and the decks draw from
// it by rejection rather than through the library's distributions.
class PracticeTasks {
public:
    explicit PracticeTasks(std::uint64_t seed);

    ReadingTask next();

private:
    // The values 0 to size-1, dealt in a random order, then again.
    class Deck {
    public:
        explicit Deck(int size);
        int deal(std::mt19937_64& engine);

    private:
        int size_;
        std::vector<int> left_;
    };

    std::int64_t uniform(std::int64_t count); // 0 to count-1
    ReadingTask caliperTask(bool zeroError);
    ReadingTask micrometerTask(bool zeroError);

    std::mt19937_64 engine_;
    Deck instruments_{2};
    Deck zeroErrors_{4};
    Deck caliperRanges_;
    Deck vernierLines_{10};
    Deck caliperZeroErrors_;
    Deck micrometerRanges_;
    Deck thimbleDivisions_{50};
    Deck halfLines_{2};
    Deck micrometerZeroErrors_;
};
