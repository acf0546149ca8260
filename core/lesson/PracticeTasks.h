#pragma once

#include "AnswerJudgement.h"
#include "CardDeck.h"
#include "ReadingTask.h"

#include <cstdint>
#include <deque>
#include <random>
#include <span>
#include <vector>

// Random readings to practise on, on either instrument. By default on the
// course's instruments, a 0-150 mm caliper and the 0-25 and 25-50 mm
// micrometers; with `allRanges` on every caliper and micrometer.
//
// Lines and divisions are dealt like cards, each deck reshuffled when it
// runs out, with the hard cases in twice: vernier lines 0 and 9, so every
// line comes within twelve caliper tasks; thimble divisions 0-2 and 47-49,
// so every division comes within 56 micrometer tasks (tasks dealt for a
// slip, below, aside). The half-millimetre
// line is uncovered in every other micrometer task on average. One task in
// four first shows the closed instrument's small zero error, which the
// answer must be corrected for, below zero twice as often as above.
//
// A slip the student made (favour) makes the next two tasks test it: the
// same instrument, and the values where that slip is easy to make.
//
// The same seed, options and slips give the same tasks on every platform:
// the engine is std::mt19937_64, whose output the standard fixes, and the
// decks draw from it by rejection rather than through the library's
// distributions.
struct PracticeOptions {
    bool allRanges = false;
};

class PracticeTasks {
public:
    explicit PracticeTasks(std::uint64_t seed, PracticeOptions options = {});

    ReadingTask next();
    void favour(ReadingSlip slip, Instrument instrument);
    void setOptions(PracticeOptions options) { options_ = options; }
    PracticeOptions options() const { return options_; }

private:
    // What a task dealt for a slip must have; the rest is dealt as usual.
    struct Wish {
        Instrument instrument = Instrument::Caliper;
        bool zeroError = false;
        bool negativeZero = false;
        std::span<const int> values; // vernier lines or thimble divisions to pick from
        int halfShown = -1;          // 0 or 1 to fix the half-millimetre line
    };

    std::int64_t uniform(std::int64_t count); // 0 to count-1
    ReadingTask caliperTask(bool zeroError, const Wish* wish);
    ReadingTask micrometerTask(bool zeroError, const Wish* wish);
    std::int64_t zeroReading(CardDeck& deck, std::span<const std::int64_t> zeros, const Wish* wish);

    std::mt19937_64 engine_;
    PracticeOptions options_;
    std::deque<Wish> wishes_;
    CardDeck instruments_;
    CardDeck zeroErrors_;
    CardDeck caliperRanges_;
    CardDeck vernierLines_;
    CardDeck caliperZeroErrors_;
    CardDeck micrometerRanges_;
    CardDeck courseMicrometers_;
    CardDeck thimbleDivisions_;
    CardDeck halfLines_;
    CardDeck micrometerZeroErrors_;
};
