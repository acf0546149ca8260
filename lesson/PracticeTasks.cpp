#include "PracticeTasks.h"

#include <array>
#include <utility>

namespace {

constexpr int kMicrometerRanges = static_cast<int>(kLargestMicrometer / kMicrometerSpan);

// Zero errors as a closed instrument may show them: up to three vernier
// lines either way, up to four thimble divisions.
constexpr std::array<std::int64_t, 6> kCaliperZeroErrors{-3, -2, -1, 1, 2, 3};           // 0.1 mm
constexpr std::array<std::int64_t, 8> kMicrometerZeroErrors{-4, -3, -2, -1, 1, 2, 3, 4}; // 0.01 mm

// 0 to count-1, every value equally likely: draws that would favour the low
// values are thrown away.
std::uint64_t Uniform(std::mt19937_64& engine, std::uint64_t count) {
    const std::uint64_t limit = std::mt19937_64::max() - std::mt19937_64::max() % count;
    std::uint64_t draw = engine();
    while (draw >= limit)
        draw = engine();
    return draw % count;
}

} // namespace

PracticeTasks::Deck::Deck(int size)
    : size_(size) {}

int PracticeTasks::Deck::deal(std::mt19937_64& engine) {
    if (left_.empty()) {
        for (int value = 0; value < size_; ++value)
            left_.push_back(value);
        // Fisher-Yates, with our own draws.
        for (std::size_t i = left_.size() - 1; i > 0; --i)
            std::swap(left_[i], left_[Uniform(engine, i + 1)]);
    }
    const int value = left_.back();
    left_.pop_back();
    return value;
}

PracticeTasks::PracticeTasks(std::uint64_t seed)
    : engine_(seed)
    , caliperRanges_(static_cast<int>(kCaliperRangeEnds.size()))
    , caliperZeroErrors_(static_cast<int>(kCaliperZeroErrors.size()))
    , micrometerRanges_(kMicrometerRanges)
    , micrometerZeroErrors_(static_cast<int>(kMicrometerZeroErrors.size())) {}

std::int64_t PracticeTasks::uniform(std::int64_t count) {
    return static_cast<std::int64_t>(Uniform(engine_, static_cast<std::uint64_t>(count)));
}

ReadingTask PracticeTasks::next() {
    const bool zeroError = zeroErrors_.deal(engine_) == 0;
    return instruments_.deal(engine_) == 0 ? caliperTask(zeroError) : micrometerTask(zeroError);
}

// A zero error is found with the jaws or the anvils closed, which only the
// smallest instrument of each kind can do, so zero-error tasks use it.
ReadingTask PracticeTasks::caliperTask(bool zeroError) {
    const std::int64_t to =
        zeroError ? kCaliperRangeEnds.front() : kCaliperRangeEnds[caliperRanges_.deal(engine_)];
    const int line = vernierLines_.deal(engine_);
    // From 1 mm, so that a zero error taken away leaves a length.
    const std::int64_t mainMark = 1 + uniform(to - 1);
    ReadingTask task{Instrument::Caliper, {mainMark * 10 + line, 1}, std::nullopt};
    if (zeroError)
        task.zeroReading = Decimal{kCaliperZeroErrors[caliperZeroErrors_.deal(engine_)], 1};
    return task;
}

ReadingTask PracticeTasks::micrometerTask(bool zeroError) {
    const std::int64_t from = zeroError ? 0 : kMicrometerSpan * micrometerRanges_.deal(engine_);
    const int division = thimbleDivisions_.deal(engine_);
    const bool halfShown = halfLines_.deal(engine_) == 0;
    // Within the range, and from 1 mm on the smallest, as for the caliper.
    const std::int64_t whole =
        from == 0 ? 1 + uniform(kMicrometerSpan - 1) : from + uniform(kMicrometerSpan);
    ReadingTask task{
        Instrument::Micrometer, {whole * 100 + (halfShown ? 50 : 0) + division, 2}, std::nullopt};
    if (zeroError)
        task.zeroReading = Decimal{kMicrometerZeroErrors[micrometerZeroErrors_.deal(engine_)], 2};
    return task;
}
