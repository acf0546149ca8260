#pragma once

#include "PracticeSession.h"
#include "ReadingTask.h"

#include <optional>

// What the page's reading dialog shows: one of the current readings, a
// length (row 1) or a diameter (row 2), or in practice the task of a session
// kept here, so that the lesson's C++ deals every task and keeps the score.
inline constexpr int kLengthRow = 1;

struct ReadingDialogState {
    int row = kLengthRow;
    int measurement = 1; // 1 to kMeasurements
    std::optional<PracticeSession> practice;

    ReadingTask task() const;
};

ReadingDialogState& Dialog();
