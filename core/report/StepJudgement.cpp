/*
 * Compares one typed figure with two exact values of its step, one computed from the readings
 * alone and one that also takes the student's other typed figures as given, and turns the outcome
 * into a verdict with a Russian note. JudgeStep tries its checks in a fixed order: right or too
 * coarse, an exact slip, a last-digit error, a near slip, plainly wrong. The first that fits
 * returns, so moving a check changes verdicts. SlipsGiving recomputes the step with each slip
 * built in, and the text functions word what it finds. No state is kept between calls.
 */
#include "StepJudgement.h"

#include "TypedFigure.h"

#include <algorithm>
#include <array>
#include <set>

namespace {

// StepValues is indexed by the numeric value of ReportStep, so a change to that enum's order must
// be matched wherever StepValues is filled.
std::size_t Index(ReportStep step) {
    return static_cast<std::size_t>(step);
}

// The measured or computed quantities are listed and the rest counts as an error, so a new step
// that is not an error has to be added here.
bool IsErrorStep(ReportStep step) {
    switch (step) {
    case ReportStep::MeanLength:
    case ReportStep::MeanDiameter:
    case ReportStep::Volume:
    case ReportStep::Mass:
        return false;
    default:
        return true;
    }
}

// The typed figures a step was computed from: its inputs where typed, else
// theirs, and so on back.
std::vector<ReportStep> Frontier(ReportStep step, const GivenValues& own) {
    // A breadth-first walk back through StepInputs. It stops at a typed figure, because whatever
    // lies behind that figure no longer influences the step, and goes through an untyped one to
    // its own inputs.
    std::vector<ReportStep> frontier;
    std::vector<ReportStep> pending = StepInputs(step);
    std::set<ReportStep> seen;
    while (!pending.empty()) {
        const ReportStep input = pending.front();
        pending.erase(pending.begin());
        // Two inputs may share an ancestor; without this check the note would name it twice.
        if (!seen.insert(input).second) {
            continue;
        }
        if (own.contains(input)) {
            frontier.push_back(input);
        } else {
            const std::vector<ReportStep> further = StepInputs(input);
            pending.insert(pending.end(), further.begin(), further.end());
        }
    }
    // The walk finds steps in order of distance; sorting by the enum gives the note a stable
    // order.
    std::sort(frontier.begin(), frontier.end());
    return frontier;
}

// «верно по своим Δh и Δd»: the errors it was computed from, and any other
// figure it was computed from that is wrong.
std::string OwnValuesNote(ReportStep step, const TypedSteps& typed, const GivenValues& own,
                          const StepValues& key) {
    std::vector<ReportStep> named;
    for (const ReportStep input : Frontier(step, own)) {
        // at() cannot throw here: Frontier returns only steps found in `own`, and JudgeStep builds
        // `own` from the same `typed`.
        const ReadFigure read = ReadStepFigure(input, typed.at(input));
        const auto& exact = key[Index(input)];
        const bool right = read.figure && exact && RoundsTo(*exact, *read.figure);
        // An error figure is named even when it is right; a mean, the volume or the mass only when
        // it does not round from the exact value.
        if (IsErrorStep(input) || !right) {
            named.push_back(input);
        }
    }
    return OwnValuesText(named);
}

std::string Precision(int decimals, std::string_view unit, std::string_view separator) {
    // One unit of the last decimal, so 2 decimals in mm give 0,01 мм.
    return ShownText({BigInteger(1), decimals}, separator) + " " + std::string(unit);
}

std::string Labelled(ReportStep step, const std::string& text) {
    return StepSymbol(step) + ": " + text;
}

} // namespace

std::string ProcessingSlipAdvice(ProcessingSlip slip, ReportStep step, const ReportMethod& method,
                                 std::string_view separator) {
    switch (slip) {
    case ProcessingSlip::StudentCoefficientForgotten:
        return "похоже, забыт коэффициент Стьюдента: Δсл = t · S, t = " +
               ShownText({BigInteger(StudentCoefficient(method.confidence).units),
                          StudentCoefficient(method.confidence).decimals},
                         separator) +
               " при P = " +
               ShownText({BigInteger(ConfidenceLevel(method.confidence).units),
                          ConfidenceLevel(method.confidence).decimals},
                         separator);
    case ProcessingSlip::DividedByCountLessOne:
        return "похоже, Σ разделили на n − 1: для S среднего S = √(Σ / (n(n − 1)))";
    case ProcessingSlip::LinearSumForQuadrature:
        // The same slip needs two formulas: ε and Δm come from the relative errors of d and h, the
        // other steps from Δсл and Δпр.
        return step == ReportStep::RelativeError || step == ReportStep::MassError
                   ? "похоже, погрешности сложены, а не в квадратах: ε = √((2Δd/d)² + (Δh/h)²)"
                   : "похоже, погрешности сложены, а не в квадратах: Δ = √(Δсл² + Δпр²)";
    case ProcessingSlip::DiameterFactorForgotten:
        return "похоже, забыт множитель 2 при Δd/d: V пропорционален d²";
    case ProcessingSlip::InstrumentErrorLeftOut:
        // The reminder must show the combination the method really uses, the root of squares or
        // the plain sum.
        return method.combination == Combination::Quadrature
                   ? "похоже, не учтена приборная погрешность: Δ = √(Δсл² + Δпр²)"
                   : "похоже, не учтена приборная погрешность: Δ = Δсл + Δпр";
    case ProcessingSlip::PercentTakenAsFraction:
        return "похоже, ε в процентах взято как доля: Δm = ε · m / 100";
    case ProcessingSlip::None:
        break;
    }
    return "неверно";
}

std::string SlipsAdvice(const std::vector<ProcessingSlip>& slips, ReportStep step,
                        const ReportMethod& method, std::string_view decimalSeparator) {
    // A single slip gets its full formula. Several are joined by their short names, since the
    // figure alone cannot tell which one was made. The list must not be empty, or the text would
    // end at the colon.
    if (slips.size() == 1) {
        return ProcessingSlipAdvice(slips.front(), step, method, decimalSeparator);
    }
    std::vector<std::string> names;
    for (const ProcessingSlip slip : slips) {
        names.emplace_back(ProcessingSlipName(slip));
    }
    std::string text = "неверно; похоже на одну из ошибок: ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Three names come out as "a, b или c", two as "a или b".
        text += i == 0 ? "" : i + 1 == names.size() ? " или " : ", ";
        text += names[i];
    }
    return text;
}

std::vector<ProcessingSlip> SlipsGiving(ReportStep step, const TypedFigure& figure,
                                        const Readings& readings, const ReportMethod& method,
                                        const GivenValues& own, bool exactly) {
    std::vector<ProcessingSlip> slips;
    for (const ProcessingSlip slip : kProcessingSlips) {
        // A slip may have been made on top of the student's own earlier figures or on the exact
        // ones, so both are tried; the null pointer stands for no given figures.
        for (const GivenValues* given : {&own, static_cast<const GivenValues*>(nullptr)}) {
            const StepValues slipped =
                ComputeSteps(readings, method, given ? *given : GivenValues{}, slip);
            const auto& value = slipped[Index(step)];
            // The step may have no value under this slip, and then nothing matches. With `exactly`
            // false, a figure less than one unit of its last digit away is accepted as well.
            if (value &&
                (RoundsTo(*value, figure) || (!exactly && WithinLastDigit(*value, figure)))) {
                slips.push_back(slip);
                // Leaving the inner loop keeps a slip from being listed twice when both sets of
                // figures give it.
                break;
            }
        }
    }
    return slips;
}

std::string OwnValuesText(const std::vector<ReportStep>& steps) {
    if (steps.empty()) {
        return "верно по своим значениям";
    }
    std::string text = steps.size() == 1 ? "верно по своему " : "верно по своим ";
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The joining follows SlipsAdvice, with "и" before the last symbol: "Δh и Δd".
        text += (i == 0 ? "" : i + 1 == steps.size() ? " и " : ", ") + StepSymbol(steps[i]);
    }
    return text;
}

StepJudgement JudgeStep(ReportStep step, const TypedSteps& typed, const Readings& readings,
                        const ReportMethod& method, std::string_view decimalSeparator) {
    StepJudgement judgement;
    const auto found = typed.find(step);
    // A step that was not typed gets a default ReadFigure, whose unitFits is true, and so ends as
    // NotANumber rather than as a wrong unit.
    const ReadFigure read =
        found == typed.end() ? ReadFigure{} : ReadStepFigure(step, found->second);
    if (!read.figure) {
        judgement.verdict = read.unitFits ? StepVerdict::NotANumber : StepVerdict::Wrong;
        judgement.unitFits = read.unitFits;
        judgement.note =
            read.unitFits ? Labelled(step, "нет числа")
                          : Labelled(step, "единица «" + read.unitText + "» не подходит, здесь " +
                                               std::string(StepUnit(step)));
        return judgement;
    }
    const TypedFigure& figure = *read.figure;
    // The judged step is left out of its own givens; otherwise its typed value would be handed
    // back as the computed one and confirm itself.
    const GivenValues own = OwnFigures(typed, step);
    const StepValues key = ComputeSteps(readings, method);
    const StepValues fromOwn = ComputeSteps(readings, method, own);
    const auto& keyValue = key[Index(step)];
    const auto& ownValue = fromOwn[Index(step)];

    // The sheet's precision: the figure may have more decimals, never fewer.
    const auto asFine = [&](const ExactValue& value) {
        return figure.decimals >= ShownStepValue(step, value).decimals;
    };
    // The exact value comes first, so a figure right by both is plainly right and gets no note
    // about own values.
    for (const auto* reference : {&keyValue, &ownValue}) {
        if (!*reference || !RoundsTo(**reference, figure)) {
            continue;
        }
        // An exact value written exactly is right at any decimals: 0,252 for 0,2520.
        const bool exactly = Compare(**reference, figure.value) == 0;
        // A figure that drops even the value's first significant digit is no
        // rounding of it: 0,1 for the half division's 0,05 is the full one.
        if (!exactly && figure.decimals < ToSignificantFigures(**reference, 1).decimals) {
            continue;
        }
        // Reached only when the figure does round from the value. With two decimals on the sheet,
        // 11,3 for 11,283 is Imprecise, and the note asks for 0,01.
        if (!exactly && !asFine(**reference)) {
            judgement.verdict = StepVerdict::Imprecise;
            judgement.note =
                Labelled(step, "запишите с точностью до " +
                                   Precision(ShownStepValue(step, **reference).decimals,
                                             StepUnit(step), decimalSeparator));
            return judgement;
        }
        judgement.verdict = StepVerdict::Right;
        // The exact value may round to the figure and still have been passed over above for lack
        // of significant digits. The figure then does not count as owed to the student's own
        // values.
        if (reference == &ownValue && !(keyValue && RoundsTo(*keyValue, figure))) {
            judgement.byOwnValues = true;
            judgement.note = Labelled(step, OwnValuesNote(step, typed, own, key));
        }
        return judgement;
    }
    // A figure that a slip gives exactly is that slip, even when it is also
    // one unit off the right value.
    if (const std::vector<ProcessingSlip> slips =
            SlipsGiving(step, figure, readings, method, own, true);
        !slips.empty()) {
        judgement.verdict = StepVerdict::Wrong;
        // The field holds a slip only when it is the single candidate; with several, just the note
        // names them.
        judgement.slip = slips.size() == 1 ? slips.front() : ProcessingSlip::None;
        judgement.note = Labelled(step, SlipsAdvice(slips, step, method, decimalSeparator));
        return judgement;
    }
    for (const auto* reference : {&keyValue, &ownValue}) {
        // For 11,286 the figure 11,28 does not round right (that would be 11,29) but is only 0,006
        // off, less than 0,01, so it is a rounding error. The second condition allows at most one
        // decimal fewer than the sheet shows; a coarser figure has too wide a last digit for
        // closeness to mean much.
        if (*reference && WithinLastDigit(**reference, figure) &&
            figure.decimals + 1 >= ShownStepValue(step, **reference).decimals) {
            judgement.verdict = StepVerdict::Rounding;
            judgement.note = Labelled(step, "верно, кроме округления: последнюю цифру "
                                            "округляют по следующей, половину — от нуля");
            return judgement;
        }
    }
    // The verdict is settled here; the looser search below only tries to explain it, now also
    // accepting a slip's result that was itself badly rounded.
    judgement.verdict = StepVerdict::Wrong;
    if (const std::vector<ProcessingSlip> slips =
            SlipsGiving(step, figure, readings, method, own, false);
        !slips.empty()) {
        judgement.slip = slips.size() == 1 ? slips.front() : ProcessingSlip::None;
        judgement.note = Labelled(step, SlipsAdvice(slips, step, method, decimalSeparator));
        return judgement;
    }
    judgement.note = Labelled(step, "неверно");
    return judgement;
}

std::string_view ProcessingSlipName(ProcessingSlip slip) {
    // These are fragments without a capital or a full stop, because SlipsAdvice joins them inside
    // a sentence.
    switch (slip) {
    case ProcessingSlip::StudentCoefficientForgotten:
        return "забыт коэффициент Стьюдента";
    case ProcessingSlip::DividedByCountLessOne:
        return "n − 1 вместо n(n − 1)";
    case ProcessingSlip::LinearSumForQuadrature:
        return "сумма вместо квадратичной";
    case ProcessingSlip::DiameterFactorForgotten:
        return "забыт множитель 2 при d";
    case ProcessingSlip::InstrumentErrorLeftOut:
        return "не учтена приборная погрешность";
    case ProcessingSlip::PercentTakenAsFraction:
        return "проценты как доля";
    case ProcessingSlip::None:
        break;
    }
    return "другое";
}
