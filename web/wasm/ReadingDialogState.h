#pragma once

#include "PracticeSession.h"
#include "ReadingTask.h"

#include <optional>

// What the page's reading dialog shows: one of the current readings, a
// length on the caliper or a diameter on the micrometer, or in practice the
// task of a session kept here, so that the lesson's C++ deals every task and
// keeps the score.
struct ReadingDialogState {
    Instrument instrument = Instrument::Caliper;
    int measurement = 1; // 1 to kMeasurements
    std::optional<PracticeSession> practice;

    ReadingTask task() const;
};

ReadingDialogState& Dialog();
