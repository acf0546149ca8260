#pragma once

#include "CardDeck.h"
#include "InstrumentSetting.h"

#include <cstdint>
#include <random>
#include <vector>

// Targets to set, on the two instruments that close to zero, the caliper of
// 0-150 mm and the micrometer of 0-25 mm, each task starting from the closed
// instrument. As in practice (PracticeTasks.h) the instruments, vernier
// lines, thimble divisions and half-millimetre lines are dealt like cards,
// from std::mt19937_64 with draws by rejection, so that a seed gives the
// same targets on every platform.
class SettingTasks {
public:
    explicit SettingTasks(std::uint64_t seed);

    InstrumentSetting next();

private:
    std::mt19937_64 engine_;
    CardDeck instruments_{CardsUpTo(2)};
    CardDeck vernierLines_{CardsUpTo(10)};
    CardDeck thimbleDivisions_{CardsUpTo(50)};
    CardDeck halfLines_{CardsUpTo(2)};
};

// A run of setting tasks, numbered from 1.
class SettingSession {
public:
    explicit SettingSession(std::uint64_t seed)
        : tasks_(seed)
        , setting_(tasks_.next()) {}

    InstrumentSetting& setting() { return setting_; }
    const InstrumentSetting& setting() const { return setting_; }
    int taskNumber() const { return taskNumber_; }

    void nextTask() {
        setting_ = tasks_.next();
        ++taskNumber_;
    }

private:
    SettingTasks tasks_;
    InstrumentSetting setting_;
    int taskNumber_ = 1;
};
