// The lesson module's current readings, from the name's byte sum S that the
// readings module worked out (ReadingsExports.cpp): the readings follow
// from S alone, so this module needs none of the names library's tables.

#include "CurrentReadings.h"

#include <cstddef>
#include <cstdint>
#include <emscripten/emscripten.h>

extern "C" {

// The readings of a name whose sum is `nameSum`, as the first press of a
// fresh run takes them, written with `separator` (UTF-8).
EMSCRIPTEN_KEEPALIVE void ShowReadingsOfNameSum(double nameSum, const char* separator,
                                                std::size_t separatorLength) {
    RandomGenerator generator(kProgramSeed);
    CurrentReadings& current = Current();
    current.readings = TakeReadings(static_cast<std::int64_t>(nameSum), generator);
    current.decimalSeparator.assign(separator, separatorLength);
}

} // extern "C"
