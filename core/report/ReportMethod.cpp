/*
 * Turns the settings of a ReportMethod into exact decimals, each a pair of units and decimals, so
 * that {278, 2} stands for 2,78.
 */
#include "ReportMethod.h"

#include <stdexcept>

Decimal ConfidenceLevel(Confidence confidence) {
    switch (confidence) {
    case Confidence::P90:
        return {9, 1};
    case Confidence::P95:
        return {95, 2};
    case Confidence::P99:
        return {99, 2};
    }
    // Reached only by a number cast to the enum that names none of its values.
    throw std::logic_error("unknown confidence");
}

Decimal StudentCoefficient(Confidence confidence) {
    static_assert(kMeasurements == 5, "the table below is for four degrees of freedom");
    switch (confidence) {
    case Confidence::P90:
        return {213, 2};
    case Confidence::P95:
        return {278, 2};
    case Confidence::P99:
        return {460, 2};
    }
    throw std::logic_error("unknown confidence");
}

Decimal InstrumentError(const ReportMethod& method, Instrument instrument) {
    const int decimals = InstrumentDecimals(instrument);
    switch (method.instrumentError) {
    case InstrumentErrorRule::Division:
        return {1, decimals};
    case InstrumentErrorRule::HalfDivision:
        // Half of one unit is five units one decimal further: with one decimal, 0,1 becomes {5,
        // 2}, which is 0,05.
        return {5, decimals + 1};
    case InstrumentErrorRule::Given:
        return instrument == Instrument::Caliper ? method.givenCaliperError
                                                 : method.givenMicrometerError;
    }
    throw std::logic_error("unknown instrument error rule");
}
