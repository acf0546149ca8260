#include "ReadingDialogState.h"

#include "CurrentReadings.h"

ReadingSession& Dialog() {
    static ReadingSession session;
    // The grid's last name and separator, whichever call comes first.
    const CurrentReadings& current = Current();
    session.setReadings(current.readings, current.decimalSeparator);
    return session;
}
