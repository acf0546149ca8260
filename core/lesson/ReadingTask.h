#pragma once

#include "InstrumentScales.h"
#include "Readings.h"

#include <optional>

// A reading to be read: one of the student's own, or a practice task. For a
// zero-error task the closed instrument shows `zeroReading` first, and the
// answer is the measurement corrected for it.
struct ReadingTask {
    Instrument instrument = Instrument::Caliper;
    Decimal reading;                    // what the scales show, in mm
    std::optional<Decimal> zeroReading; // the closed instrument's reading

    friend bool operator==(const ReadingTask&, const ReadingTask&) = default;
};

// What a zero-error task asks first: the closed instrument's zero reading,
// then the measurement corrected for it. A task without one has the second
// step only.
enum class PracticeStep { ZeroReading, Measurement };

// One of the student's own readings: length `measurement` (1 to
// kMeasurements) on the caliper, or diameter `measurement` on the micrometer.
ReadingTask OwnReadingTask(const Readings& readings, Instrument instrument, int measurement);

// The reading less the zero reading, at the instrument's decimals.
Decimal ExpectedAnswer(const ReadingTask& task);
