/*
 * Works out a task's answer: the reading less the zero reading, if there is one.
 */
#include "ReadingTask.h"

#include "ReadingPrecision.h"

Decimal ExpectedAnswer(const ReadingTask& task) {
    const int decimals = InstrumentDecimals(task.instrument);
    // Both are taken at the same decimals, so plain integers subtract: 3177 − (−2) = 3179.
    const std::int64_t zero = task.zeroReading ? UnitsAt(*task.zeroReading, decimals) : 0;
    return {UnitsAt(task.reading, decimals) - zero, decimals};
}
