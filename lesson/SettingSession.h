#pragma once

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
    class Deck {
    public:
        explicit Deck(int size)
            : size_(size) {}
        int deal(std::mt19937_64& engine);

    private:
        int size_;
        std::vector<int> left_;
    };

    std::mt19937_64 engine_;
    Deck instruments_{2};
    Deck vernierLines_{10};
    Deck thimbleDivisions_{50};
    Deck halfLines_{2};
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
