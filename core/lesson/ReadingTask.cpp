/*
 * Builds a task from the student's readings and works out the answer a task expects.
 */
#include "ReadingTask.h"

#include "ReadingPrecision.h"

#include <cstddef>

ReadingTask OwnReadingTask(const Readings& readings, Instrument instrument, int measurement) {
    // Measurements count from 1, array elements from 0.
    const auto index = static_cast<std::size_t>(measurement - 1);
    return {instrument,
            instrument == Instrument::Caliper ? readings.lengths[index] : readings.diameters[index],
            std::nullopt};
}

Decimal ExpectedAnswer(const ReadingTask& task) {
    const int decimals = InstrumentDecimals(task.instrument);
    const std::int64_t zero = task.zeroReading ? UnitsAt(*task.zeroReading, decimals) : 0;
    // Whole units are subtracted: 31,77 and −0,02 give 3177 − (−2) = 3179, or 31,79.
    return {UnitsAt(task.reading, decimals) - zero, decimals};
}
