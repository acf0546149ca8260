#pragma once

#include "InstrumentScales.h"
#include "Readings.h"

// How the readings are processed: manuals differ, and each choice changes
// the figures a student must write, so every one is a named setting. The
// default is the course's: P = 0,95, the division value as the instrument
// error, the errors combined in quadrature, ρ exact, and an error rounded to
// two significant figures when its first digit is 1 or 2.

enum class Confidence { P90, P95, P99 };

enum class InstrumentErrorRule {
    Division,     // the division value: 0,1 mm and 0,01 mm
    HalfDivision, // half of it
    Given,        // a value per instrument, in mm
};

enum class Combination {
    Quadrature, // Δ = √(Δсл² + Δпр²), ε = √((2Δd/d)² + (Δh/h)²)
    LinearSum,  // Δ = Δсл + Δпр, ε = 2Δd/d + Δh/h
};

enum class RoundingRule {
    OneOrTwo, // two significant figures when the first is 1 or 2
    OneOnly,  // two only when it is 1
};

struct ReportMethod {
    Confidence confidence = Confidence::P95;
    InstrumentErrorRule instrumentError = InstrumentErrorRule::Division;
    Decimal givenCaliperError{};    // in mm, for InstrumentErrorRule::Given
    Decimal givenMicrometerError{}; // likewise
    Combination combination = Combination::Quadrature;
    Decimal densityError{}; // Δρ in g/cm³; 0 takes ρ as exact
    RoundingRule rounding = RoundingRule::OneOrTwo;

    friend bool operator==(const ReportMethod&, const ReportMethod&) = default;
};

// P itself: 0,9, 0,95 or 0,99.
Decimal ConfidenceLevel(Confidence confidence);

// Student's coefficient for the lab's kMeasurements - 1 = 4 degrees of
// freedom, as the course's table gives it: 2,13, 2,78 and 4,60.
Decimal StudentCoefficient(Confidence confidence);

// The instrument's error in mm under the method.
Decimal InstrumentError(const ReportMethod& method, Instrument instrument);
