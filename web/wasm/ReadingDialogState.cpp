#include "ReadingDialogState.h"

#include "CurrentReadings.h"

#include <cstddef>

ReadingTask ReadingDialogState::task() const {
    if (practice)
        return practice->task();
    const Readings& readings = Current().readings;
    const auto index = static_cast<std::size_t>(measurement - 1);
    return row == kLengthRow
               ? ReadingTask{Instrument::Caliper, readings.lengths[index], std::nullopt}
               : ReadingTask{Instrument::Micrometer, readings.diameters[index], std::nullopt};
}

ReadingDialogState& Dialog() {
    static ReadingDialogState dialog;
    return dialog;
}
