/*
 * Picks the lengths a student is asked to set. Instrument, vernier line, thimble division and half
 * line come from shuffled decks, while the whole millimetres are drawn afresh each time. All of
 * them use one engine, so the order of the draws is part of what a seed means: moving one changes
 * the targets that follow.
 */
#include "SettingSession.h"

#include <utility>

namespace {

// 0 to count-1, every value equally likely: draws that would favour the low
// values are thrown away.
std::uint64_t Uniform(std::mt19937_64& engine, std::uint64_t count) {
    // The limit is a multiple of count, so the draws below it fall evenly on the remainders. On a
    // smaller scale, with a maximum of 255 and a count of 10, the limit is 250 and 250 to 255 are
    // drawn again.
    const std::uint64_t limit = std::mt19937_64::max() - std::mt19937_64::max() % count;
    std::uint64_t draw = engine();
    while (draw >= limit)
        draw = engine();
    return draw % count;
}

constexpr std::int64_t kCaliperTo = kCaliperRangeEnds.front();

} // namespace

int SettingTasks::Deck::deal(std::mt19937_64& engine) {
    if (left_.empty()) {
        for (int value = 0; value < size_; ++value)
            left_.push_back(value);
        // The choice includes i itself, which every order needs to be equally likely. The deck
        // must hold at least one value, as size() - 1 would wrap on an empty one.
        for (std::size_t i = left_.size() - 1; i > 0; --i)
            std::swap(left_[i], left_[Uniform(engine, i + 1)]);
    }
    const int value = left_.back();
    left_.pop_back();
    return value;
}

SettingTasks::SettingTasks(std::uint64_t seed)
    : engine_(seed) {}

InstrumentSetting SettingTasks::next() {
    // From 1 mm, so that no target is the closed instrument's zero.
    if (instruments_.deal(engine_) == 0) {
        const int line = vernierLines_.deal(engine_);
        const auto mainMark = 1 + static_cast<std::int64_t>(Uniform(engine_, kCaliperTo - 1));
        return {Instrument::Caliper, {mainMark * 10 + line, 1}};
    }
    const int division = thimbleDivisions_.deal(engine_);
    const bool halfShown = halfLines_.deal(engine_) == 0;
    const auto whole = 1 + static_cast<std::int64_t>(Uniform(engine_, kMicrometerSpan - 1));
    // In hundredths: 7 mm, the half line and division 27 give 700 + 50 + 27 = 777, or 7,77 mm.
    return {Instrument::Micrometer, {whole * 100 + (halfShown ? 50 : 0) + division, 2}};
}
