#include "ReadingDialogState.h"

#include "CurrentReadings.h"

ReadingTask ReadingDialogState::task() const {
    if (practice) {
        return practice->task();
    }
    return OwnReadingTask(Current().readings,
                          row == kLengthRow ? Instrument::Caliper : Instrument::Micrometer,
                          measurement);
}

ReadingDialogState& Dialog() {
    static ReadingDialogState dialog;
    return dialog;
}
