/*
 * Works out a lab report's values from raw readings with exact fractions, roots and powers of π,
 * so nothing is rounded on the way. One StepComputation fills an array in dependency order: both
 * measured quantities, then volume, mass, relative error and mass error. A step reads its
 * predecessors through input(), which prefers a given value to the computed one, so a step has to
 * be set before another reads it. An empty entry means undefined and passes on to the steps that
 * use it. StepInputs states the same dependencies as data and has to change together with the
 * computation.
 */
#include "ReportSteps.h"

#include <stdexcept>

namespace {

// The steps of h and of d lie in the same order, those of d seven further.
constexpr int kQuantitySteps = 7;

// Shifts a step of h to the same step of the instrument's quantity: MeanLength is 0, so for the
// micrometer it becomes 7, MeanDiameter. Only the seven steps of h may be passed; Volume, at 14,
// would land on 21, beyond the last step.
ReportStep Of(Instrument instrument, ReportStep lengthStep) {
    const int offset = instrument == Instrument::Caliper ? 0 : kQuantitySteps;
    return static_cast<ReportStep>(static_cast<int>(lengthStep) + offset);
}

Fraction FromDecimal(Decimal value) {
    return Fraction::fromDecimal(BigInteger(value.units), value.decimals);
}

Fraction Whole(std::int64_t value) {
    return {BigInteger(value)};
}

class StepComputation {
public:
    StepComputation(const Readings& readings, const ReportMethod& method, const GivenValues& given,
                    ProcessingSlip slip)
        : readings_(readings)
        , method_(method)
        , given_(given)
        , slip_(slip) {}

    StepValues compute() {
        // Both quantities come first, since the volume needs both means and the relative error
        // both ε.
        for (const Instrument instrument : {Instrument::Caliper, Instrument::Micrometer}) {
            computeQuantity(instrument);
        }
        set(ReportStep::Volume, volume());
        set(ReportStep::Mass, mass());
        set(ReportStep::RelativeError, relativeError());
        set(ReportStep::MassError, massError());
        return values_;
    }

private:
    // A sum of roots below zero can only come from a negative figure the
    // student gave: the steps after it are not defined then.
    void set(ReportStep step, std::optional<ExactValue> value) {
        // A negative fraction is stored as it is, and the steps that cannot use one test for it
        // themselves. The sign is read from the sum alone, as a power of π is positive.
        if (value && !value->isFraction() && Compare(value->sum, Fraction()) < 0) {
            value.reset();
        }
        values_[static_cast<std::size_t>(step)] = std::move(value);
    }

    // What a later step uses: the given_ value where there is one.
    std::optional<ExactValue> input(ReportStep step) const {
        // The step's own computed value stays in values_ and is still returned. A given volume is
        // a plain fraction, so the mass taken from it has no π, unlike the one from the computed
        // volume.
        if (const auto found = given_.find(step); found != given_.end()) {
            return ExactValue(found->second);
        }
        return values_[static_cast<std::size_t>(step)];
    }

    // A given_ value that a later step needs as a fraction (the means, the
    // mass), or the computed one when it is a fraction.
    std::optional<Fraction> fractionInput(ReportStep step) const {
        const std::optional<ExactValue> value = input(step);
        if (!value || !value->isFraction()) {
            return std::nullopt;
        }
        return value->sum.rational;
    }

    bool combinesLinearly() const {
        return method_.combination == Combination::LinearSum ||
               slip_ == ProcessingSlip::LinearSumForQuadrature;
    }

    void computeQuantity(Instrument instrument) {
        const auto& readingsOf =
            instrument == Instrument::Caliper ? readings_.lengths : readings_.diameters;
        Fraction sum;
        for (const Decimal reading : readingsOf) {
            sum = sum + FromDecimal(reading);
        }
        // The divisor is the constant, not the array's size, so both have to agree. With 20,1 20,2
        // 20,3 20,2 20,2 the sum is 101,0 and the mean 20,2.
        const Fraction mean = sum / Whole(kMeasurements);
        set(Of(instrument, ReportStep::MeanLength), ExactValue(mean));

        // Read back through the given values, so the deviations are taken from a student's own
        // mean where there is one. It is present either way, because the computed mean was just
        // stored as a fraction; the dereference in the loop relies on that.
        const std::optional<Fraction> ownMean =
            fractionInput(Of(instrument, ReportStep::MeanLength));
        // For the readings above Σ is 0,01 + 0 + 0,01 + 0 + 0 = 0,02; with a given mean of 20,3 it
        // grows to 0,07.
        Fraction squares;
        for (const Decimal reading : readingsOf) {
            const Fraction deviation = FromDecimal(reading) - *ownMean;
            squares = squares + deviation * deviation;
        }
        set(Of(instrument, ReportStep::SumOfSquaresLength), ExactValue(squares));

        set(Of(instrument, ReportStep::DeviationOfMeanLength), deviationOfMean(instrument));
        set(Of(instrument, ReportStep::RandomErrorLength), randomError(instrument));
        set(Of(instrument, ReportStep::InstrumentErrorLength),
            ExactValue(FromDecimal(InstrumentError(method_, instrument))));
        set(Of(instrument, ReportStep::TotalErrorLength), totalError(instrument));
        set(Of(instrument, ReportStep::RelativeErrorLength), quantityRelativeError(instrument));
    }

    // S = √(Σ / (n(n − 1))).
    std::optional<ExactValue> deviationOfMean(Instrument instrument) const {
        const std::optional<Fraction> squares =
            fractionInput(Of(instrument, ReportStep::SumOfSquaresLength));
        // A computed Σ is a sum of squares, but a given one can be negative and has no root. Zero
        // passes, as for equal readings.
        if (!squares || squares->sign() < 0) {
            return std::nullopt;
        }
        // With Σ = 0,02 and five readings the divisor is 20 and S = √0,001 ≈ 0,032; the slip
        // divides by 4 and gives √0,005 ≈ 0,071.
        const std::int64_t divisor = slip_ == ProcessingSlip::DividedByCountLessOne
                                         ? kMeasurements - 1
                                         : kMeasurements * (kMeasurements - 1);
        return ExactValue(RootSum::rootOf(*squares / Whole(divisor)));
    }

    // Δсл = t · S.
    std::optional<ExactValue> randomError(Instrument instrument) const {
        const std::optional<ExactValue> deviation =
            input(Of(instrument, ReportStep::DeviationOfMeanLength));
        if (!deviation) {
            return std::nullopt;
        }
        if (slip_ == ProcessingSlip::StudentCoefficientForgotten) {
            return deviation;
        }
        return deviation->scaled(FromDecimal(StudentCoefficient(method_.confidence)));
    }

    // Both errors have to be defined, even where the slip then leaves the instrument's out. For
    // Δсл = 0,3 and Δпр = 0,4 quadrature gives 0,5, the linear sum 0,7 and that slip 0,3.
    std::optional<ExactValue> totalError(Instrument instrument) const {
        const std::optional<ExactValue> random =
            input(Of(instrument, ReportStep::RandomErrorLength));
        const std::optional<ExactValue> instrumental =
            input(Of(instrument, ReportStep::InstrumentErrorLength));
        if (!random || !instrumental) {
            return std::nullopt;
        }
        if (slip_ == ProcessingSlip::InstrumentErrorLeftOut) {
            return random;
        }
        if (combinesLinearly()) {
            return ExactValue(random->sum + instrumental->sum);
        }
        const Fraction squares = random->sum.square() + instrumental->sum.square();
        if (squares.sign() < 0) {
            return std::nullopt;
        }
        return ExactValue(RootSum::rootOf(squares));
    }

    // ε of h or d in percent: 100 Δ / ⟨x⟩, for a mean above zero.
    std::optional<ExactValue> quantityRelativeError(Instrument instrument) const {
        const std::optional<ExactValue> total = input(Of(instrument, ReportStep::TotalErrorLength));
        const std::optional<Fraction> mean = fractionInput(Of(instrument, ReportStep::MeanLength));
        // A zero mean cannot divide, and a negative one would turn the sign of the percentage. An
        // error of 0,05 on a mean of 20 gives 0,25.
        if (!total || !mean || mean->sign() <= 0) {
            return std::nullopt;
        }
        return total->scaled(Whole(100) / *mean);
    }

    // V = π d² h / 4, in cm³ from mm³.
    std::optional<ExactValue> volume() const {
        const std::optional<Fraction> length = fractionInput(ReportStep::MeanLength);
        const std::optional<Fraction> diameter = fractionInput(ReportStep::MeanDiameter);
        if (!length || !diameter || length->sign() < 0) {
            return std::nullopt;
        }
        // The 4000 is the formula's 4 times the 1000 mm³ in a cm³. π stays apart as a power of 1:
        // h = 40 and d = 20 give 16000 / 4000 = 4, that is 4π ≈ 12,57 cm³.
        return ExactValue(RootSum{*diameter * *diameter * *length / Whole(4000), {}}, 1);
    }

    std::optional<ExactValue> mass() const {
        const std::optional<ExactValue> volumeValue = input(ReportStep::Volume);
        if (!volumeValue || Compare(volumeValue->sum, Fraction()) < 0) {
            return std::nullopt;
        }
        return volumeValue->scaled(FromDecimal(kDensity));
    }

    // ε of the mass in percent, from those of h and d and the density's.
    std::optional<ExactValue> relativeError() const {
        const std::optional<ExactValue> length = input(ReportStep::RelativeErrorLength);
        const std::optional<ExactValue> diameter = input(ReportStep::RelativeErrorDiameter);
        if (!length || !diameter || length->piPower != 0 || diameter->piPower != 0) {
            return std::nullopt;
        }
        const Fraction density =
            Whole(100) * FromDecimal(method_.densityError) / FromDecimal(kDensity);
        // The 2 comes from d² in the volume. With εh = 0,3, εd = 0,2 and no density error,
        // quadrature gives √(0,16 + 0,09) = 0,5 and the linear sum 0,7; without the factor
        // quadrature gives √0,13 ≈ 0,36.
        const Fraction diameterFactor =
            Whole(slip_ == ProcessingSlip::DiameterFactorForgotten ? 1 : 2);
        if (combinesLinearly()) {
            return ExactValue(diameter->sum.scaled(diameterFactor) + length->sum +
                              RootSum{density, {}});
        }
        const Fraction squares = diameterFactor * diameterFactor * diameter->sum.square() +
                                 length->sum.square() + density * density;
        return ExactValue(RootSum::rootOf(squares));
    }

    // Δm = ε m, ε a fraction (a percent taken as one in the slip_).
    std::optional<ExactValue> massError() const {
        const std::optional<ExactValue> relative = input(ReportStep::RelativeError);
        const std::optional<ExactValue> massValue = input(ReportStep::Mass);
        // The mass may carry π but no roots, because the product with an irrational ε takes only
        // its rational part.
        if (!relative || !massValue || !massValue->sum.radicands.empty() ||
            massValue->sum.rational.sign() < 0) {
            return std::nullopt;
        }
        // With ε = 2 and m = 200 g this gives 4 g, and 400 g in the slip.
        const Fraction percent = Whole(slip_ == ProcessingSlip::PercentTakenAsFraction ? 1 : 100);
        // A rational ε scales the whole mass, which keeps the mass's π. An ε with roots is scaled
        // by the mass instead, and the powers of π are added separately. Only the first case tests
        // the sign, since set() has already dropped a negative ε with roots.
        if (relative->isFraction()) {
            if (relative->sum.rational.sign() < 0) {
                return std::nullopt;
            }
            return massValue->scaled(relative->sum.rational / percent);
        }
        return ExactValue(relative->sum.scaled(massValue->sum.rational / percent),
                          relative->piPower + massValue->piPower);
    }

    // The arguments are held by reference and have to outlive the object; ComputeSteps uses it
    // within a single call.
    const Readings& readings_;
    const ReportMethod& method_;
    const GivenValues& given_;
    ProcessingSlip slip_;
    StepValues values_;
};

} // namespace

StepValues ComputeSteps(const Readings& readings, const ReportMethod& method,
                        const GivenValues& given, ProcessingSlip slip) {
    return StepComputation(readings, method, given, slip).compute();
}

// Folds a step of d onto its twin of h, looks that up and shifts the answer back:
// SumOfSquaresDiameter, 8, becomes 1, SumOfSquaresLength, whose input MeanLength is returned as
// MeanDiameter. Steps from 14 on belong to neither quantity and go through unshifted.
std::vector<ReportStep> StepInputs(ReportStep step) {
    const bool diameter =
        static_cast<int>(step) >= kQuantitySteps && static_cast<int>(step) < 2 * kQuantitySteps;
    const Instrument instrument = diameter ? Instrument::Micrometer : Instrument::Caliper;
    const auto of = [&](ReportStep lengthStep) { return Of(instrument, lengthStep); };
    const ReportStep lengthStep =
        diameter ? static_cast<ReportStep>(static_cast<int>(step) - kQuantitySteps) : step;
    switch (lengthStep) {
    case ReportStep::MeanLength:
    case ReportStep::InstrumentErrorLength:
        return {};
    case ReportStep::SumOfSquaresLength:
        return {of(ReportStep::MeanLength)};
    case ReportStep::DeviationOfMeanLength:
        return {of(ReportStep::SumOfSquaresLength)};
    case ReportStep::RandomErrorLength:
        return {of(ReportStep::DeviationOfMeanLength)};
    case ReportStep::TotalErrorLength:
        return {of(ReportStep::RandomErrorLength), of(ReportStep::InstrumentErrorLength)};
    case ReportStep::RelativeErrorLength:
        return {of(ReportStep::TotalErrorLength), of(ReportStep::MeanLength)};
    case ReportStep::Volume:
        return {ReportStep::MeanLength, ReportStep::MeanDiameter};
    case ReportStep::Mass:
        return {ReportStep::Volume};
    case ReportStep::RelativeError:
        return {ReportStep::RelativeErrorLength, ReportStep::RelativeErrorDiameter};
    case ReportStep::MassError:
        return {ReportStep::RelativeError, ReportStep::Mass};
    default:
        break;
    }
    throw std::logic_error("unknown report step");
}

// The switch has no default, so a compiler can warn when a new step lacks a symbol; a value
// outside the enum gets an empty string.
std::string StepSymbol(ReportStep step) {
    switch (step) {
    case ReportStep::MeanLength:
        return "⟨h⟩";
    case ReportStep::SumOfSquaresLength:
        return "Σ(Δh)²";
    case ReportStep::DeviationOfMeanLength:
        return "S⟨h⟩";
    case ReportStep::RandomErrorLength:
        return "Δh сл";
    case ReportStep::InstrumentErrorLength:
        return "Δh пр";
    case ReportStep::TotalErrorLength:
        return "Δh";
    case ReportStep::RelativeErrorLength:
        return "εh";
    case ReportStep::MeanDiameter:
        return "⟨d⟩";
    case ReportStep::SumOfSquaresDiameter:
        return "Σ(Δd)²";
    case ReportStep::DeviationOfMeanDiameter:
        return "S⟨d⟩";
    case ReportStep::RandomErrorDiameter:
        return "Δd сл";
    case ReportStep::InstrumentErrorDiameter:
        return "Δd пр";
    case ReportStep::TotalErrorDiameter:
        return "Δd";
    case ReportStep::RelativeErrorDiameter:
        return "εd";
    case ReportStep::Volume:
        return "V";
    case ReportStep::Mass:
        return "m";
    case ReportStep::RelativeError:
        return "ε";
    case ReportStep::MassError:
        return "Δm";
    }
    return {};
}

// Millimetres are the fallback for the means, S and the absolute errors of h and d, so a new step
// in another unit needs its own case here.
std::string_view StepUnit(ReportStep step) {
    switch (step) {
    case ReportStep::SumOfSquaresLength:
    case ReportStep::SumOfSquaresDiameter:
        return "мм²";
    case ReportStep::RelativeErrorLength:
    case ReportStep::RelativeErrorDiameter:
    case ReportStep::RelativeError:
        return "%";
    case ReportStep::Volume:
        return "см³";
    case ReportStep::Mass:
    case ReportStep::MassError:
        return "г";
    default:
        return "мм";
    }
}
