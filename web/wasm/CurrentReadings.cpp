/*
 * Keeps the one set of readings that all callers share.
 */
#include "CurrentReadings.h"

CurrentReadings& Current() {
    // Built on the first call, then kept, so changes made through the reference persist.
    static CurrentReadings current;
    return current;
}
