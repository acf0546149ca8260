/*
 * Judges the result line a student typed, with its mass, error, ε and P, against the readings and
 * the method. SplitLine cuts the line into views, which point into the caller's text;
 * JudgeResultLine checks form, unit, ε and P, then compares the figures with the line rounded from
 * the exact values and with the one from the student's own steps. Only when both differ does it
 * look for a rounding difference or a slip. The first finding is returned, so the order of the
 * checks decides which note the student gets.
 */
#include "ResultLineJudgement.h"

#include "TypedNumber.h"

#include <array>

namespace {

constexpr std::string_view kLabel = "результат: ";

// Commas and semicolons go as well, since they separate the parts of the line: «1,1 %, » becomes
// «1,1 %», while the decimal comma inside stays.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == ',' || text.front() == ';')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == ',' || text.back() == ';')) {
        text.remove_suffix(1);
    }
    return text;
}

// The text after "name =", or none when it does not start so.
std::optional<std::string_view> AfterEquals(std::string_view text, std::string_view name) {
    text = Trimmed(text);
    if (!text.starts_with(name)) {
        return std::nullopt;
    }
    // Spaces may stand on both sides of the sign. Nothing after it still counts as found, so «ε =»
    // gives an empty view, not none.
    text = Trimmed(text.substr(name.size()));
    if (!text.starts_with('=')) {
        return std::nullopt;
    }
    return Trimmed(text.substr(1));
}

// Where the first of the spellings stands, and its length.
std::pair<std::size_t, std::size_t> FindFirst(std::string_view text,
                                              std::initializer_list<std::string_view> spellings) {
    // npos is the largest position, so the first hit replaces it. Positions and lengths count
    // bytes, and a Cyrillic letter takes two in UTF-8, which is why the length of the spelling
    // found is returned too.
    std::pair<std::size_t, std::size_t> first{std::string_view::npos, 0};
    for (const std::string_view spelling : spellings) {
        const std::size_t at = text.find(spelling);
        if (at < first.first) {
            first = {at, spelling.size()};
        }
    }
    return first;
}

// The parts of a result line, each as written.
struct LineParts {
    std::string_view mass;
    std::string_view massError;
    std::string_view unit;
    std::optional<std::string_view> relativeError;
    std::optional<std::string_view> confidence;
};

// Expects m, then ε, then P. A line without m or ± gives none, while a missing ε or P leaves only
// that part empty, so that the caller can name it. A P that stands before ε ends the mass but is
// not read as the level.
std::optional<LineParts> SplitLine(std::string_view line) {
    LineParts parts;
    const auto [epsilonAt, epsilonSize] = FindFirst(line, {"ε"});
    const auto [pAt, pSize] = FindFirst(line, {"P", "Р", "p", "р"}); // Latin and Cyrillic
    if (pAt != std::string_view::npos && (epsilonAt == std::string_view::npos || pAt > epsilonAt)) {
        parts.confidence = AfterEquals(line.substr(pAt), line.substr(pAt, pSize));
    }
    if (epsilonAt != std::string_view::npos) {
        const std::size_t end =
            pAt != std::string_view::npos && pAt > epsilonAt ? pAt : line.size();
        parts.relativeError = AfterEquals(line.substr(epsilonAt, end - epsilonAt), "ε");
    }
    // An absent mark is npos, the largest value, so the minimum is the first mark present, and the
    // line's size stands in when there is neither.
    const std::size_t massEnd = std::min(epsilonAt, pAt);
    std::optional<std::string_view> mass =
        AfterEquals(line.substr(0, std::min(massEnd, line.size())), "m");
    if (!mass) {
        return std::nullopt;
    }
    const auto [plusMinusAt, plusMinusSize] = FindFirst(*mass, {"±", "+-", "+/-"});
    if (plusMinusAt == std::string_view::npos) {
        return std::nullopt;
    }
    parts.mass = Trimmed(mass->substr(0, plusMinusAt));
    parts.massError = Trimmed(mass->substr(plusMinusAt + plusMinusSize));
    // «(211,7 ± 2,3) г» was cut at ± into «(211,7» and «2,3) г»: the bracket goes from the first,
    // and the second splits into the error 2,3 and the unit г. An opening bracket without a
    // closing one makes the line unreadable. Without brackets the unit stays in the error's text,
    // where UnitWord finds it.
    if (parts.mass.starts_with('(')) {
        parts.mass = Trimmed(parts.mass.substr(1));
        const std::size_t close = parts.massError.find(')');
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        parts.unit = Trimmed(parts.massError.substr(close + 1));
        parts.massError = Trimmed(parts.massError.substr(0, close));
    }
    return parts;
}

// A number with the line's unit put after it, unless it has its own.
std::string WithUnit(std::string_view number, std::string_view unit) {
    const std::optional<TypedNumber> read = ReadTypedNumber(number);
    if (unit.empty() || (read && read->unit != TypedUnit::None)) {
        return std::string(number);
    }
    return std::string(number) + " " + std::string(unit);
}

// The unit written for the mass: after the parenthesis, else after the error.
std::string_view UnitWord(const LineParts& parts) {
    if (!parts.unit.empty()) {
        return parts.unit;
    }
    // Whatever follows the last digit is the unit: «2,3 г» gives «г», and «2,3» gives nothing.
    const std::size_t end = parts.massError.find_last_of("0123456789");
    return end == std::string_view::npos ? std::string_view()
                                         : Trimmed(parts.massError.substr(end + 1));
}

struct LineFigures {
    TypedFigure mass;
    TypedFigure massError;
    TypedFigure relativeError;
};

// Both fields have to agree, so 230 at two decimals is not 23 at one, though the number is the
// same.
bool SameFigure(const ShownValue& shown, const TypedFigure& figure) {
    return shown.decimals == figure.decimals && shown.units == figure.units;
}

bool IsLine(const ResultLine& line, const LineFigures& figures) {
    return SameFigure(line.mass, figures.mass) && SameFigure(line.massError, figures.massError) &&
           SameFigure(line.relativeError, figures.relativeError);
}

// m, Δm and ε exact, or from the student's own figures where typed.
struct LineValues {
    std::optional<ExactValue> mass;
    std::optional<ExactValue> massError;
    std::optional<ExactValue> relativeError;

    // RoundResult takes all three values, and each can be undefined, as ε is when a mean is zero.
    bool complete() const { return mass && massError && relativeError; }
};

// The student's figure has to be picked here, because ComputeSteps uses a given value for later
// steps only and leaves the step's own entry computed.
LineValues ValuesOf(const StepValues& steps, const GivenValues& own) {
    const auto pick = [&](ReportStep step) -> std::optional<ExactValue> {
        if (const auto found = own.find(step); found != own.end()) {
            return ExactValue(found->second);
        }
        return steps[static_cast<std::size_t>(step)];
    };
    return {pick(ReportStep::Mass), pick(ReportStep::MassError), pick(ReportStep::RelativeError)};
}

// The value rounded to the figure's decimals, or also one unit of its last
// digit off.
bool Near(const std::optional<ExactValue>& value, const TypedFigure& figure, bool exactly) {
    // An undefined value is near nothing. For 2,263 the figure 2,3 passes either way, and 2,2 only
    // when exactly is false.
    return value && (RoundsTo(*value, figure) || (!exactly && WithinLastDigit(*value, figure)));
}

bool ValuesNear(const LineValues& values, const LineFigures& figures, bool exactly) {
    return Near(values.mass, figures.mass, exactly) &&
           Near(values.massError, figures.massError, exactly) &&
           Near(values.relativeError, figures.relativeError, exactly);
}

StepJudgement Judged(StepVerdict verdict, std::string note) {
    StepJudgement judgement;
    judgement.verdict = verdict;
    judgement.note = std::string(kLabel) + note;
    return judgement;
}

// Has to state the rule that RoundResult applies for the method, since it explains a line that
// differs from it in rounding.
std::string RoundingRuleText(const ReportMethod& method) {
    return method.rounding == RoundingRule::OneOrTwo
               ? "Δm — до двух значащих цифр, если первая из них 1 или 2, иначе до одной; m — до "
                 "того же разряда; ε — до двух значащих цифр"
               : "Δm — до двух значащих цифр, если первая из них 1, иначе до одной; m — до того "
                 "же разряда; ε — до двух значащих цифр";
}

// «верно по своим Δm и ε»: the student's figures for the line that are not
// the exact values at their decimals.
std::string OwnLineNote(const TypedSteps& typed, const LineValues& key) {
    std::vector<ReportStep> named;
    const std::array<std::pair<ReportStep, const std::optional<ExactValue>*>, 3> steps = {
        {{ReportStep::Mass, &key.mass},
         {ReportStep::MassError, &key.massError},
         {ReportStep::RelativeError, &key.relativeError}}};
    for (const auto& [step, exact] : steps) {
        const auto found = typed.find(step);
        if (found == typed.end()) {
            continue;
        }
        const ReadFigure read = ReadStepFigure(step, found->second);
        // A step is named when its typed figure is readable and the exact value is undefined or
        // does not round to it: against 2,263 a typed 2,26 is left out and 2,4 is named.
        if (read.figure && !(*exact && RoundsTo(**exact, *read.figure))) {
            named.push_back(step);
        }
    }
    return OwnValuesText(named);
}

} // namespace

StepJudgement JudgeResultLine(std::string_view line, const TypedSteps& typed,
                              const Readings& readings, const ReportMethod& method,
                              std::string_view decimalSeparator) {
    const std::string example = "m = (… ± …) г, ε = … %, P = " +
                                ShownText({BigInteger(ConfidenceLevel(method.confidence).units),
                                           ConfidenceLevel(method.confidence).decimals},
                                          decimalSeparator);
    const std::optional<LineParts> parts = SplitLine(line);
    if (!parts) {
        return Judged(StepVerdict::NotANumber, "запишите его так: " + example);
    }
    const std::string_view unit = UnitWord(*parts);
    if (unit.empty()) {
        return Judged(StepVerdict::Wrong, "нет единицы массы");
    }
    const ReadFigure mass = ReadStepFigure(ReportStep::Mass, WithUnit(parts->mass, unit));
    const ReadFigure massError =
        ReadStepFigure(ReportStep::MassError, WithUnit(parts->massError, unit));
    // Units are judged before unreadable figures, and the mass's unit is the one named when both
    // do not fit.
    if (!mass.unitFits || !massError.unitFits) {
        StepJudgement judgement = Judged(
            StepVerdict::Wrong, "единица «" + (mass.unitFits ? massError.unitText : mass.unitText) +
                                    "» не подходит, здесь г");
        judgement.unitFits = false;
        return judgement;
    }
    if (!mass.figure || !massError.figure) {
        return Judged(StepVerdict::NotANumber, "запишите его так: " + example);
    }
    if (!parts->relativeError) {
        return Judged(StepVerdict::Wrong, "нет ε: " + example);
    }
    const ReadFigure relative = ReadStepFigure(ReportStep::RelativeError, *parts->relativeError);
    if (!relative.figure) {
        return Judged(StepVerdict::Wrong, "ε — числом в процентах: " + example);
    }
    if (!parts->confidence) {
        return Judged(StepVerdict::Wrong, "нет P: " + example);
    }
    // P is compared as a number, not as text: «0,95» joins to the digits 095 at two decimals, and
    // «0,950» equals it. A P with a unit is refused, and the sign is tested apart because the
    // joined digits do not hold it.
    const std::optional<TypedNumber> confidence = ReadTypedNumber(*parts->confidence);
    const Decimal level = ConfidenceLevel(method.confidence);
    bool confidenceRight = false;
    if (confidence && confidence->unit == TypedUnit::None) {
        const Fraction typedLevel = Fraction::fromDecimal(
            BigInteger::fromDigits(confidence->integer + confidence->fraction),
            static_cast<int>(confidence->fraction.size()));
        confidenceRight = !confidence->negative &&
                          Compare(typedLevel, Fraction::fromDecimal(BigInteger(level.units),
                                                                    level.decimals)) == 0;
    }
    if (!confidenceRight) {
        return Judged(StepVerdict::Wrong,
                      "P не та, что в методе: " +
                          ShownText({BigInteger(level.units), level.decimals}, decimalSeparator));
    }

    const LineFigures figures{*mass.figure, *massError.figure, *relative.figure};
    const GivenValues own = OwnFigures(typed, std::nullopt);
    const LineValues key = ValuesOf(ComputeSteps(readings, method), {});
    const LineValues fromOwn = ValuesOf(ComputeSteps(readings, method, own), own);
    // The exact values are tried first, so a line that matches them is right with no remark about
    // own values.
    for (const LineValues* values : {&key, &fromOwn}) {
        if (values->complete() &&
            IsLine(RoundResult(*values->mass, *values->massError, *values->relativeError, method),
                   figures)) {
            StepJudgement judgement;
            judgement.verdict = StepVerdict::Right;
            if (values == &fromOwn &&
                !(key.complete() &&
                  IsLine(RoundResult(*key.mass, *key.massError, *key.relativeError, method),
                         figures))) {
                judgement.byOwnValues = true;
                judgement.note = std::string(kLabel) + OwnLineNote(typed, key);
            }
            return judgement;
        }
    }
    // Δm as a slip gives it, exactly first: ±2,2 g is one unit off ±2,3 g,
    // and what three slips give.
    const auto slipJudgement = [&](bool exactly) -> std::optional<StepJudgement> {
        // Of the line's figures only Δm takes part in this search, not its m or ε.
        const std::vector<ProcessingSlip> slips =
            SlipsGiving(ReportStep::MassError, figures.massError, readings, method, own, exactly);
        if (slips.empty()) {
            return std::nullopt;
        }
        StepJudgement judgement =
            Judged(StepVerdict::Wrong,
                   SlipsAdvice(slips, ReportStep::MassError, method, decimalSeparator));
        // When several slips give the same figure none can be singled out, so the field stays None
        // and only the note, built from them all, tells of them.
        judgement.slip = slips.size() == 1 ? slips.front() : ProcessingSlip::None;
        return judgement;
    };
    const auto rounding = [&](bool exactly) -> std::optional<StepJudgement> {
        for (const LineValues* values : {&key, &fromOwn}) {
            // All three figures must fit the same set of values. Exact values 211,684, 2,263 and
            // 1,069 accept «(211,68 ± 2,26) г, ε = 1,07 %»: each is rounded correctly, yet not at
            // the result's place.
            if (ValuesNear(*values, figures, exactly)) {
                return Judged(StepVerdict::Rounding,
                              "верно, кроме округления: " + RoundingRuleText(method));
            }
        }
        return std::nullopt;
    };
    // Right values at the wrong place first («± 2» for 2,26 is rounded, not
    // slipped), then a slip's exact value, then a last digit cut off.
    for (const bool exactly : {true, false}) {
        if (std::optional<StepJudgement> rounded = rounding(exactly)) {
            return *rounded;
        }
        if (std::optional<StepJudgement> slipped = slipJudgement(exactly)) {
            return *slipped;
        }
    }
    // Neither rounding nor a listed slip explains the figures, so the note names no cause.
    return Judged(StepVerdict::Wrong, "неверно");
}
