/*
 * Builds the hint text for a step of the report: the formula in symbols, then the same formula
 * with numbers put in. StepHint answers the steps that join both quantities and passes the rest to
 * QuantityHint, which serves length and diameter from one switch. Both take the student's figures
 * through Own, which falls back to a symbol, so a hint can be built at any stage of the work.
 * Nothing is kept between calls: readings, method, typed steps and separator all come in as
 * arguments.
 */
#include "ReportHint.h"

#include "ReportSheet.h"

#include <stdexcept>

namespace {

// The comparison needs the diameter's steps to stand together in the enum, from MeanDiameter to
// RelativeErrorDiameter.
bool IsDiameterStep(ReportStep step) {
    return step >= ReportStep::MeanDiameter && step <= ReportStep::RelativeErrorDiameter;
}

// The same step of the length's or the diameter's block.
ReportStep OfQuantity(bool diameter, ReportStep lengthStep) {
    // MeanDiameter's number serves as the distance between the blocks. This holds only while the
    // length's block starts at zero and both list their steps in the same order; a step inserted
    // into one block alone would pair the wrong steps.
    constexpr int kBlock = static_cast<int>(ReportStep::MeanDiameter);
    return diameter ? static_cast<ReportStep>(static_cast<int>(lengthStep) + kBlock) : lengthStep;
}

// The student's figure for a step as they wrote it, or the step's symbol.
std::string Own(ReportStep step, const TypedSteps& typed, std::string_view separator) {
    const auto found = typed.find(step);
    if (found != typed.end()) {
        const ReadFigure read = ReadStepFigure(step, found->second);
        if (read.figure) {
            return ShownText({read.figure->units, read.figure->decimals}, separator);
        }
    }
    // Reached both when nothing is typed and when the text gives no figure, so the formula has no
    // gap in it.
    return StepSymbol(step);
}

std::string DecimalText(Decimal value, std::string_view separator) {
    // The method's figures may have more decimals than a reading.
    return ShownText({BigInteger(value.units), value.decimals}, separator);
}

std::string InstrumentName(Instrument instrument) {
    return instrument == Instrument::Caliper ? "штангенциркуля" : "микрометра";
}

// The step is brought down to its length counterpart to choose the formula, and own and symbol
// carry each input back up to the quantity asked for. Each formula is thus written once, in length
// steps; calling Own or StepSymbol here with a bare length step would put h into a hint about d.
std::string QuantityHint(ReportStep step, const Readings& readings, const ReportMethod& method,
                         const TypedSteps& typed, std::string_view separator) {
    const bool diameter = IsDiameterStep(step);
    const std::string x = diameter ? "d" : "h";
    const Instrument instrument = diameter ? Instrument::Micrometer : Instrument::Caliper;
    const auto& values = diameter ? readings.diameters : readings.lengths;
    const auto own = [&](ReportStep lengthStep) {
        return Own(OfQuantity(diameter, lengthStep), typed, separator);
    };
    const auto symbol = [&](ReportStep lengthStep) {
        return StepSymbol(OfQuantity(diameter, lengthStep));
    };
    const std::string self = StepSymbol(step);
    const ReportStep lengthStep =
        diameter ? static_cast<ReportStep>(static_cast<int>(step) -
                                           static_cast<int>(ReportStep::MeanDiameter))
                 : step;
    switch (lengthStep) {
    case ReportStep::MeanLength: {
        std::string sum;
        for (const Decimal& value : values) {
            sum += (sum.empty() ? "" : " + ") + ReadingText(value, separator);
        }
        // The five subscripts and the divisor 5 are fixed text, while the sum above follows the
        // readings, so a change of kMeasurements must be made here too.
        return "Среднее арифметическое: " + self + " = (" + x + "₁ + " + x + "₂ + " + x + "₃ + " +
               x + "₄ + " + x + "₅) / n = (" + sum + ") / 5";
    }
    case ReportStep::SumOfSquaresLength: {
        const std::string mean = own(ReportStep::MeanLength);
        std::string sum;
        for (const Decimal& value : values) {
            // One piece has to be a std::string here, as two plain character pointers cannot be
            // added.
            sum += (sum.empty() ? "" : " + ") + std::string("(") + ReadingText(value, separator) +
                   " − " + mean + ")²";
        }
        return "Сумма квадратов отклонений от среднего: " + self + " = Σ(" + x + "ᵢ − " +
               symbol(ReportStep::MeanLength) + ")² = " + sum;
    }
    // With five readings n(n − 1) = 5 · 4 = 20, the fixed divisor under the root.
    case ReportStep::DeviationOfMeanLength:
        return "Среднее квадратичное отклонение среднего: " + self + " = √(" +
               symbol(ReportStep::SumOfSquaresLength) + " / (n(n − 1))) = √(" +
               own(ReportStep::SumOfSquaresLength) + " / 20)";
    case ReportStep::RandomErrorLength:
        return "Случайная погрешность, t — коэффициент Стьюдента для n = 5 и P = " +
               DecimalText(ConfidenceLevel(method.confidence), separator) + ": " + self +
               " = t · " + symbol(ReportStep::DeviationOfMeanLength) + " = " +
               DecimalText(StudentCoefficient(method.confidence), separator) + " · " +
               own(ReportStep::DeviationOfMeanLength);
    case ReportStep::InstrumentErrorLength: {
        // A default ReportMethod has the Division rule, so this is the division value whatever
        // rule the method passed in has. The half-division hint needs it to show 0,1 / 2 for the
        // caliper and leave the halving to the student.
        const std::string division =
            DecimalText(InstrumentError(ReportMethod{}, instrument), separator);
        switch (method.instrumentError) {
        case InstrumentErrorRule::Division:
            return "Приборная погрешность — цена деления " + InstrumentName(instrument) + ": " +
                   self + " = " + division + " мм";
        case InstrumentErrorRule::HalfDivision:
            return "Приборная погрешность — половина цены деления " + InstrumentName(instrument) +
                   ": " + self + " = " + division + " / 2";
        case InstrumentErrorRule::Given:
            return "Приборная погрешность — допускаемая погрешность " + InstrumentName(instrument) +
                   ", заданная методом: " + self + " = " +
                   DecimalText(InstrumentError(method, instrument), separator) + " мм";
        }
        // Only a rule outside the enum gets here, and it goes on to the throw below.
        break;
    }
    case ReportStep::TotalErrorLength: {
        const std::string random = symbol(ReportStep::RandomErrorLength);
        const std::string instrumental = symbol(ReportStep::InstrumentErrorLength);
        const std::string ownRandom = own(ReportStep::RandomErrorLength);
        const std::string ownInstrumental = own(ReportStep::InstrumentErrorLength);
        if (method.combination == Combination::LinearSum) {
            return "Полная погрешность, линейная сумма: " + self + " = " + random + " + " +
                   instrumental + " = " + ownRandom + " + " + ownInstrumental;
        }
        return "Полная погрешность: " + self + " = √(" + random + "² + " + instrumental +
               "²) = √(" + ownRandom + "² + " + ownInstrumental + "²)";
    }
    case ReportStep::RelativeErrorLength:
        return "Относительная погрешность: " + self + " = " + symbol(ReportStep::TotalErrorLength) +
               " / " + symbol(ReportStep::MeanLength) +
               " · 100 % = " + own(ReportStep::TotalErrorLength) + " / " +
               own(ReportStep::MeanLength) + " · 100 %";
    default:
        break;
    }
    throw std::logic_error("not a step of h or d");
}

} // namespace

std::string StepHint(ReportStep step, const Readings& readings, const ReportMethod& method,
                     const TypedSteps& typed, std::string_view separator) {
    const auto own = [&](ReportStep input) { return Own(input, typed, separator); };
    const std::string density = DecimalText(kDensity, separator);
    switch (step) {
    // The means are in mm and the density in g/cm³, so the hint adds the conversion: the product
    // is divided by 1000 before it goes into the mass.
    case ReportStep::Volume:
        return "Объём цилиндра: V = π⟨d⟩²⟨h⟩ / 4 = π · " + own(ReportStep::MeanDiameter) + "² · " +
               own(ReportStep::MeanLength) + " / 4 мм³; 1 см³ = 1000 мм³";
    case ReportStep::Mass:
        return "Масса: m = ρV = " + density + " · " + own(ReportStep::Volume) + ", ρ = " + density +
               " г/см³";
    case ReportStep::RelativeError: {
        const std::string length = own(ReportStep::RelativeErrorLength);
        const std::string diameter = own(ReportStep::RelativeErrorDiameter);
        // A zero density error takes ρ as exact, and its term is then left out of both the symbols
        // and the numbers.
        const bool densityError = method.densityError.units != 0;
        const std::string densityTerm = "Δρ / ρ · 100 %";
        const std::string ownDensity =
            DecimalText(method.densityError, separator) + " / " + density + " · 100 %";
        // The diameter enters the volume squared, so its relative error counts twice, here and
        // under the root below.
        if (method.combination == Combination::LinearSum) {
            return "Относительная погрешность массы, линейная сумма: ε = εh + 2εd" +
                   (densityError ? " + " + densityTerm : std::string()) + " = " + length +
                   " + 2 · " + diameter + (densityError ? " + " + ownDensity : std::string());
        }
        return "Относительная погрешность массы: ε = √(εh² + (2εd)²" +
               (densityError ? " + (" + densityTerm + ")²" : std::string()) + ") = √(" + length +
               "² + (2 · " + diameter + ")²" +
               (densityError ? " + (" + ownDensity + ")²" : std::string()) + ")";
    }
    // ε is in percent, hence the division by 100: 1,5 % of 20 g is 1,5 / 100 · 20 = 0,3 g.
    case ReportStep::MassError:
        return "Абсолютная погрешность массы, ε в долях: Δm = ε · m = " +
               own(ReportStep::RelativeError) + " / 100 · " + own(ReportStep::Mass);
    default:
        return QuantityHint(step, readings, method, typed, separator);
    }
}

std::string ResultLineHint(const ReportMethod& method, std::string_view separator) {
    const std::string figures = method.rounding == RoundingRule::OneOrTwo
                                    ? "до двух значащих цифр, если первая из них 1 или 2, иначе "
                                      "до одной"
                                    : "до двух значащих цифр, если первая из них 1, иначе до одной";
    // Only P is filled in; m, Δm and ε stay symbols, since the student's figures are not passed
    // in.
    return "Результат: m = (m ± Δm) г, ε = … %, P = " +
           DecimalText(ConfidenceLevel(method.confidence), separator) + ". Δm округляют " +
           figures + ", m — до того же разряда, ε — до двух значащих цифр";
}
