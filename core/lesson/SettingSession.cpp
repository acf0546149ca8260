/*
 * Deals setting targets by combining card-dealt scale marks with a uniformly drawn whole
 * millimetre. All draws share one engine, so reordering them changes the targets a seed gives.
 */
#include "SettingSession.h"

namespace {

constexpr std::int64_t kCaliperTo = kCaliperRangeEnds.front();

} // namespace

SettingTasks::SettingTasks(std::uint64_t seed)
    : engine_(seed) {}

InstrumentSetting SettingTasks::next() {
    // From 1 mm, so that no target is the closed instrument's zero.
    if (instruments_.deal(engine_) == 0) {
        const int line = vernierLines_.deal(engine_);
        const auto mainMark = 1 + static_cast<std::int64_t>(UniformDraw(engine_, kCaliperTo - 1));
        return {Instrument::Caliper, {mainMark * 10 + line, 1}};
    }
    const int division = thimbleDivisions_.deal(engine_);
    const bool halfShown = halfLines_.deal(engine_) == 0;
    const auto whole = 1 + static_cast<std::int64_t>(UniformDraw(engine_, kMicrometerSpan - 1));
    // Units are hundredths: 12 whole, half shown and division 7 make 1257, or 12.57 mm.
    return {Instrument::Micrometer, {whole * 100 + (halfShown ? 50 : 0) + division, 2}};
}
