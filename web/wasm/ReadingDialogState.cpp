#include "ReadingDialogState.h"

#include "CurrentReadings.h"

ReadingTask ReadingDialogState::task() const {
    if (practice) {
        return practice->task();
    }
    return OwnReadingTask(Current().readings, instrument, measurement);
}

ReadingDialogState& Dialog() {
    static ReadingDialogState dialog;
    return dialog;
}
