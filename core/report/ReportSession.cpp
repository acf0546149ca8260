/*
 * Holds one student's report as it is being filled in and works out on request what the dialog
 * shows. The setters store readings, method, typed texts and hint switches but judge nothing;
 * view() builds the whole picture anew, so no verdict can go stale after a change of method. It
 * first gathers the typed steps into one map, then has entryView judge each entry against that
 * map, which lets a later step be followed through from earlier figures. The numbers of the
 * method's choices tie Chosen, OptionView and setMethodChoice together.
 */
#include "ReportSession.h"

#include "ReportHint.h"
#include "ReportSheet.h"
#include "ResultLineJudgement.h"

#include <stdexcept>

namespace {

// The tabled density's error the course gives when ρ is not taken as exact.
constexpr Decimal kTabledDensityError{5, 2};

// The micrometer's permitted error and the caliper's, the default of a
// given instrument error.
constexpr Decimal kPermittedCaliperError{1, 1};
// This is 0,004 mm, which has one decimal more than the micrometer's division of 0,01 mm.
constexpr Decimal kPermittedMicrometerError{4, 3};

std::string Text(Decimal value, std::string_view separator) {
    // The method's figures may have more decimals than a reading.
    return ShownText({BigInteger(value.units), value.decimals}, separator);
}

// Gives the index of the current choice in the list OptionView fills. Enum values are used as
// indices directly, so the enums' order, the order of the choices and the casts in setMethodChoice
// must stay in step.
int Chosen(const ReportMethod& method, MethodOption option) {
    switch (option) {
    case MethodOption::Confidence:
        return static_cast<int>(method.confidence);
    case MethodOption::InstrumentError:
        return static_cast<int>(method.instrumentError);
    case MethodOption::Combination:
        return static_cast<int>(method.combination);
    case MethodOption::DensityError:
        // This setting has no enum: zero units count as exact, choice 0, and anything else as
        // choice 1.
        return method.densityError.units == 0 ? 0 : 1;
    case MethodOption::Rounding:
        return static_cast<int>(method.rounding);
    }
    throw std::logic_error("unknown method option");
}

MethodOptionView OptionView(const ReportMethod& method, MethodOption option,
                            std::string_view separator) {
    MethodOptionView view;
    switch (option) {
    case MethodOption::Confidence:
        view.label = "Доверительная вероятность P";
        for (const Confidence confidence : {Confidence::P90, Confidence::P95, Confidence::P99}) {
            view.choices.push_back(Text(ConfidenceLevel(confidence), separator) + " (t = " +
                                   Text(StudentCoefficient(confidence), separator) + ")");
        }
        break;
    case MethodOption::InstrumentError:
        view.label = "Приборная погрешность Δпр";
        view.choices = {"цена деления", "половина цены деления", "допускаемая погрешность прибора"};
        break;
    case MethodOption::Combination:
        view.label = "Сложение погрешностей";
        view.choices = {"в квадратуре", "линейная сумма"};
        break;
    case MethodOption::DensityError:
        view.label = "Плотность ρ";
        view.choices = {"точно",
                        "с погрешностью " + Text(kTabledDensityError, separator) + " г/см³"};
        break;
    case MethodOption::Rounding:
        view.label = "Две значащие цифры в Δm";
        view.choices = {"при первой цифре 1 или 2", "только при первой цифре 1"};
        break;
    }
    view.chosen = Chosen(method, option);
    return view;
}

// A note takes the place of «верно» even for a right answer, so a remark on it is not lost.
std::string VerdictText(const StepJudgement& judgement) {
    if (judgement.verdict == StepVerdict::Right && judgement.note.empty()) {
        return "верно";
    }
    return judgement.note;
}

} // namespace

void ReportSession::setReadings(const Readings& readings, std::string decimalSeparator,
                                std::string name) {
    // Another student's report starts afresh; the method stays the course's.
    if (!(readings == readings_) || name != name_) {
        typed_ = {};
        hints_ = {};
    }
    // Stored only after the comparison above, which needs the old values. A new separator alone
    // leaves typed texts and hints as they are.
    readings_ = readings;
    separator_ = std::move(decimalSeparator);
    name_ = std::move(name);
}

void ReportSession::setMethodChoice(MethodOption option, int choice) {
    // Each case calls this before it casts and stores, so a wrong choice throws and leaves the
    // method unchanged.
    const auto in = [choice](int count) {
        if (choice < 0 || choice >= count) {
            throw std::out_of_range("no such choice of the method");
        }
    };
    switch (option) {
    case MethodOption::Confidence:
        in(3);
        method_.confidence = static_cast<Confidence>(choice);
        break;
    case MethodOption::InstrumentError:
        in(3);
        method_.instrumentError = static_cast<InstrumentErrorRule>(choice);
        // The permitted errors are filled in only while both given values are zero. Values entered
        // earlier therefore survive a switch to another rule and back.
        if (method_.instrumentError == InstrumentErrorRule::Given &&
            method_.givenCaliperError.units == 0 && method_.givenMicrometerError.units == 0) {
            method_.givenCaliperError = kPermittedCaliperError;
            method_.givenMicrometerError = kPermittedMicrometerError;
        }
        break;
    case MethodOption::Combination:
        in(2);
        method_.combination = static_cast<Combination>(choice);
        break;
    case MethodOption::DensityError:
        in(2);
        method_.densityError = choice == 0 ? Decimal{} : kTabledDensityError;
        break;
    case MethodOption::Rounding:
        in(2);
        method_.rounding = static_cast<RoundingRule>(choice);
        break;
    }
}

bool ReportSession::setGivenError(Instrument instrument, std::string_view text) {
    // Read as an instrument error is: in mm, or in m.
    const ReadFigure read = ReadStepFigure(ReportStep::InstrumentErrorLength, text);
    // A positive value with 0 to 6 decimals goes on. Every refusal comes before the assignment, so
    // the method keeps its old value.
    if (!read.figure || read.figure->value.sign() <= 0 || read.figure->decimals < 0 ||
        read.figure->decimals > 6) {
        return false;
    }
    // A whole millimetre and more is no instrument's error.
    const std::string digits = read.figure->units.digits();
    // At most nine digits of units pass, up to 999 999 999, so std::stoll cannot overflow. The
    // decimals are carried over apart: units 4 with 3 decimals become {4, 3}, which is 0,004 mm.
    if (digits.size() > 9) {
        return false;
    }
    const Decimal value{std::stoll(digits), read.figure->decimals};
    (instrument == Instrument::Caliper ? method_.givenCaliperError : method_.givenMicrometerError) =
        value;
    return true;
}

// at() throws std::out_of_range for an entry outside the array. A negative one is caught too, as
// the cast turns it into a huge index. typed() and setHint check the same way.
void ReportSession::type(int entry, std::string text) {
    typed_.at(static_cast<std::size_t>(entry)) = std::move(text);
}

const std::string& ReportSession::typed(int entry) const {
    return typed_.at(static_cast<std::size_t>(entry));
}

void ReportSession::setHint(int entry, bool shown) {
    hints_.at(static_cast<std::size_t>(entry)) = shown;
}

ReportEntryView ReportSession::entryView(int entry, const TypedSteps& steps) const {
    ReportEntryView view;
    // The plain [] below does no range check; view() calls this with entries from 0 to
    // kReportEntries − 1.
    const auto index = static_cast<std::size_t>(entry);
    view.typed = typed_[index];
    view.hintShown = hints_[index];
    const bool resultLine = entry == kResultLineEntry;
    // The result line's index is one past the last step, so kAllReportSteps must not be read for
    // it. MassError only fills the variable, which goes unused for that entry.
    const ReportStep step = resultLine ? ReportStep::MassError : kAllReportSteps[index];
    view.symbol = resultLine ? "Результат" : StepSymbol(step);
    view.unit = resultLine ? "" : std::string(StepUnit(step));
    if (view.hintShown) {
        view.hint = resultLine ? ResultLineHint(method_, separator_)
                               : StepHint(step, readings_, method_, steps, separator_);
    }
    // Spaces and tabs alone count as nothing typed: judged stays false, and view() does not count
    // the entry.
    if (view.typed.find_first_not_of(" \t") == std::string::npos) {
        return view;
    }
    const StepJudgement judgement =
        resultLine ? JudgeResultLine(view.typed, steps, readings_, method_, separator_)
                   : JudgeStep(step, steps, readings_, method_, separator_);
    view.judged = true;
    view.verdict = judgement.verdict;
    view.slip = judgement.slip;
    view.verdictText = VerdictText(judgement);
    return view;
}

ReportSessionView ReportSession::view() const {
    ReportSessionView view;
    view.title = "Обработка результатов";
    view.name = name_;
    for (int i = 0; i < kMeasurements; ++i) {
        const auto at = static_cast<std::size_t>(i);
        view.lengths[at] = ReadingText(readings_.lengths[at], separator_);
        view.diameters[at] = ReadingText(readings_.diameters[at], separator_);
    }
    for (int option = 0; option < kMethodOptions; ++option) {
        view.options[static_cast<std::size_t>(option)] =
            OptionView(method_, static_cast<MethodOption>(option), separator_);
    }
    view.givenErrorsShown = method_.instrumentError == InstrumentErrorRule::Given;
    // Both values are filled in under any rule; the flag alone tells whether they are to be shown.
    view.givenCaliperError = Text(method_.givenCaliperError, separator_);
    view.givenMicrometerError = Text(method_.givenMicrometerError, separator_);
    view.methodText = MethodText(method_, separator_);
    TypedSteps steps;
    for (int i = 0; i < kReportSteps; ++i) {
        // Only steps with some text get a key. The result line has none, as the loop ends before
        // its index, and entryView passes its text to the judgement separately.
        if (!typed_[static_cast<std::size_t>(i)].empty()) {
            steps[kAllReportSteps[static_cast<std::size_t>(i)]] =
                typed_[static_cast<std::size_t>(i)];
        }
    }
    for (int entry = 0; entry < kReportEntries; ++entry) {
        ReportEntryView& shown = view.entries[static_cast<std::size_t>(entry)];
        shown = entryView(entry, steps);
        // An entry not judged still holds a default verdict, so judged is asked first.
        if (shown.judged && shown.verdict == StepVerdict::Right) {
            ++view.rightEntries;
        }
    }
    view.finished = view.rightEntries == kReportEntries;
    view.progress =
        "Верно " + std::to_string(view.rightEntries) + " из " + std::to_string(kReportEntries);
    return view;
}

std::string MethodText(const ReportMethod& method, std::string_view separator) {
    std::string text = "P = " + Text(ConfidenceLevel(method.confidence), separator) +
                       ", t = " + Text(StudentCoefficient(method.confidence), separator) +
                       "; Δпр — ";
    switch (method.instrumentError) {
    case InstrumentErrorRule::Division:
        text += "цена деления";
        break;
    case InstrumentErrorRule::HalfDivision:
        text += "половина цены деления";
        break;
    case InstrumentErrorRule::Given:
        // The caliper's value comes first, then the micrometer's: «0,1 мм и 0,004 мм» with the
        // permitted errors.
        text += Text(method.givenCaliperError, separator) + " мм и " +
                Text(method.givenMicrometerError, separator) + " мм";
        break;
    }
    text += method.combination == Combination::Quadrature ? "; сложение в квадратуре"
                                                          : "; линейная сумма";
    text += method.densityError.units == 0
                ? "; ρ — точно"
                : "; Δρ = " + Text(method.densityError, separator) + " г/см³";
    text += method.rounding == RoundingRule::OneOrTwo ? "; две цифры в Δm при первой 1 или 2"
                                                      : "; две цифры в Δm при первой 1";
    return text;
}
