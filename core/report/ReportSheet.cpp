/*
 * Computes a report from the readings and rounds it for show, keeping exact and shown values side
 * by side. ProcessReadings takes the exact steps from ComputeSteps, rounds them through
 * ShownStepValue, and has RoundResult work from the exact values too, so no rounding here builds
 * on another. A ShownValue is whole units with a number of decimals, negative for a figure rounded
 * to tens or higher, and ShownText writes it out.
 */
#include "ReportSheet.h"

#include "FixedPointText.h"

#include <stdexcept>

namespace {

constexpr int kMeanDecimalsLength = kLengthDecimals + 1; // five readings' mean, exact
constexpr int kMeanDecimalsDiameter = kDiameterDecimals + 1;
// A sum of readings over 5 is twice that sum over 10, which adds one decimal at most.
static_assert(kMeasurements == 5, "the mean of five readings has one decimal more");

constexpr int kDeviationFigures = 4; // S
constexpr int kErrorFigures = 3;     // Δсл, Δ, ε, Δm
constexpr int kValueFigures = 5;     // V, m
constexpr int kResultRelativeFigures = 2;
constexpr int kLongestExactDecimals = 18;

constexpr std::string_view kMinus = "−";

ShownValue AtDecimals(const ExactValue& value, int decimals) {
    return {RoundedUnits(value, decimals), decimals};
}

// A fraction that is a decimal, at the fewest decimals that hold it.
ShownValue Exactly(const ExactValue& value) {
    // For 0,05 the rounded units differ from the value at 0 and 1 decimals and match at 2, giving
    // {5, 2}. A fraction such as 1/3 matches nowhere and ends in the throw.
    for (int decimals = 0; decimals <= kLongestExactDecimals; ++decimals) {
        const BigInteger units = RoundedUnits(value, decimals);
        if (Compare(value, Fraction::fromDecimal(units, decimals)) == 0) {
            return {units, decimals};
        }
    }
    throw std::logic_error("not a short decimal");
}

// The decimals that keep `figures` significant figures of a value above
// zero: one of the first digit's power, then one per figure after it.
int DecimalsFor(const ExactValue& value, int figures) {
    // For 0,01234 at three figures the leading power is −2, so 3 − 1 + 2 = 4 decimals, 0,0123. For
    // 123456 it is 5, which gives −3: whole thousands.
    return figures - 1 - LeadingPower(value);
}

} // namespace

std::string ShownText(const ShownValue& value, std::string_view decimalSeparator) {
    std::string digits = value.units.magnitude().digits();
    std::string text;
    if (value.decimals < 0) {
        // Units 123 at −2 decimals are written 12300; a zero gets no more zeros after it.
        text = digits == "0" ? digits : digits + std::string(-value.decimals, '0');
    } else {
        text = FixedPointText(std::move(digits), value.decimals, decimalSeparator);
    }
    return (value.units.isNegative() ? std::string(kMinus) : std::string()) + text;
}

ShownValue ToSignificantFigures(const ExactValue& value, int figures) {
    // Zero has no leading digit to count figures from, so it is taken out before LeadingPower is
    // asked.
    if (Compare(value, Fraction()) == 0) {
        return {BigInteger(), 0};
    }
    return AtDecimals(value, DecimalsFor(value, figures));
}

ShownValue ShownStepValue(ReportStep step, const ExactValue& value) {
    switch (step) {
    case ReportStep::MeanLength:
        return AtDecimals(value, kMeanDecimalsLength);
    case ReportStep::MeanDiameter:
        return AtDecimals(value, kMeanDecimalsDiameter);
    case ReportStep::SumOfSquaresLength:
        // The mean is exact at its decimals, so each deviation is too, and its square needs twice
        // as many.
        return AtDecimals(value, 2 * kMeanDecimalsLength);
    case ReportStep::SumOfSquaresDiameter:
        return AtDecimals(value, 2 * kMeanDecimalsDiameter);
    case ReportStep::InstrumentErrorLength:
    case ReportStep::InstrumentErrorDiameter:
        return Exactly(value);
    case ReportStep::DeviationOfMeanLength:
    case ReportStep::DeviationOfMeanDiameter:
        return ToSignificantFigures(value, kDeviationFigures);
    case ReportStep::Volume:
    case ReportStep::Mass:
        return ToSignificantFigures(value, kValueFigures);
    default:
        return ToSignificantFigures(value, kErrorFigures);
    }
}

ResultLine RoundResult(const ExactValue& mass, const ExactValue& massError,
                       const ExactValue& relativeError, const ReportMethod& method) {
    ResultLine line;
    line.confidence = ConfidenceLevel(method.confidence);
    line.relativeError = ToSignificantFigures(relativeError, kResultRelativeFigures);
    if (Compare(massError, Fraction()) == 0) {
        // No error to round to: the mass as the five figures of the sheet.
        line.mass = ToSignificantFigures(mass, kValueFigures);
        // The zero takes the mass's decimals, so both sides of the ± end at the same place.
        line.massError = {BigInteger(), line.mass.decimals};
        return line;
    }
    // Two figures while the first digit is below 3 (or 2): Δm < 3 · 10^power.
    const int power = LeadingPower(massError);
    const std::int64_t twoFiguresBelow = method.rounding == RoundingRule::OneOrTwo ? 3 : 2;
    const bool twoFigures =
        Compare(massError, Fraction::fromDecimal(BigInteger(twoFiguresBelow), -power)) < 0;
    // For Δm = 0,024 the power is −2 and the limit 0,03, so two figures are kept: 1 + 2 = 3
    // decimals. Δm = 0,034 is above the limit and gets 2 decimals, 0,03. Under OneOnly the limit
    // is 0,02, and both get one figure.
    const int decimals = (twoFigures ? 1 : 0) - power;
    line.massError = AtDecimals(massError, decimals);
    line.mass = AtDecimals(mass, decimals);
    return line;
}

std::string ResultLineText(const ResultLine& line, std::string_view decimalSeparator) {
    const ShownValue confidence{BigInteger(line.confidence.units), line.confidence.decimals};
    return "m = (" + ShownText(line.mass, decimalSeparator) + " ± " +
           ShownText(line.massError, decimalSeparator) +
           ") г, ε = " + ShownText(line.relativeError, decimalSeparator) +
           " %, P = " + ShownText(confidence, decimalSeparator);
}

ReportSheet ProcessReadings(const Readings& readings, const ReportMethod& method) {
    ReportSheet sheet;
    sheet.exact = ComputeSteps(readings, method);
    for (const ReportStep step : kAllReportSteps) {
        const auto& value = sheet.exact[static_cast<std::size_t>(step)];
        // A step without an exact value is given no shown one.
        if (value) {
            sheet.shown[static_cast<std::size_t>(step)] = ShownStepValue(step, *value);
        }
    }
    const auto& mass = sheet.exact[static_cast<std::size_t>(ReportStep::Mass)];
    const auto& massError = sheet.exact[static_cast<std::size_t>(ReportStep::MassError)];
    const auto& relative = sheet.exact[static_cast<std::size_t>(ReportStep::RelativeError)];
    // The result line needs all three values; if one is absent, it is not set.
    if (mass && massError && relative) {
        sheet.result = RoundResult(*mass, *massError, *relative, method);
    }
    return sheet;
}
