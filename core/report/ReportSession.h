#pragma once

#include "ReportMethod.h"
#include "ReportSteps.h"
#include "StepJudgement.h"
#include "TypedFigure.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The report dialog, «Обработка результатов», the same on the desktop and
// on the page. The student's readings fill its table; the student types each
// step of the report sheet in its order and last the result line, and every
// entry typed is judged at once, with follow-through from the student's own
// earlier figures and the named slips, never telling the answer. A hint per
// entry gives its formula with the student's numbers put in. The method is
// shown and can be set; a change judges everything afresh. Each action is
// followed by view(), which says what shows.

// The entries: the steps in the sheet's order, then the result line.
inline constexpr int kReportEntries = kReportSteps + 1;
inline constexpr int kResultLineEntry = kReportSteps;

// The method's settings, each a choice among a few named ones.
enum class MethodOption { Confidence, InstrumentError, Combination, DensityError, Rounding };
inline constexpr int kMethodOptions = 5;

struct MethodOptionView {
    std::string label;                // «Доверительная вероятность»
    std::vector<std::string> choices; // «0,9», «0,95», «0,99»
    int chosen = 0;
};

struct ReportEntryView {
    std::string symbol; // «⟨h⟩», ..., «Δm», «Результат»
    std::string unit;   // «мм», ...; empty for the result line
    std::string typed;
    // Whether anything is typed; the verdict is none before.
    bool judged = false;
    StepVerdict verdict = StepVerdict::NotANumber;
    ProcessingSlip slip = ProcessingSlip::None;
    std::string verdictText; // «верно», or the judgement's note
    bool hintShown = false;
    std::string hint;
};

struct ReportSessionView {
    std::string title; // «Обработка результатов»
    std::string name;
    std::array<std::string, kMeasurements> lengths;   // the student's readings, mm
    std::array<std::string, kMeasurements> diameters; // likewise
    std::array<MethodOptionView, kMethodOptions> options;
    // The given instrument errors, in mm, shown while that rule is chosen.
    bool givenErrorsShown = false;
    std::string givenCaliperError;
    std::string givenMicrometerError;
    std::string methodText; // the method in one line, for the sheet
    std::array<ReportEntryView, kReportEntries> entries;
    int rightEntries = 0;
    bool finished = false; // every entry right
    std::string progress;  // «Верно 12 из 19»
};

class ReportSession {
public:
    // The readings of the student named, with the grid's decimal separator.
    // Another student's, or another name's, empties what was typed and
    // closes the hints; the method stays.
    void setReadings(const Readings& readings, std::string decimalSeparator, std::string name);

    void setMethod(const ReportMethod& method) { method_ = method; }
    const ReportMethod& method() const { return method_; }
    // One setting to one of its choices, in the order view() lists them.
    void setMethodChoice(MethodOption option, int choice);
    // A given instrument error in mm, as typed; false, and the method as it
    // was, for a text that is no positive figure.
    bool setGivenError(Instrument instrument, std::string_view text);

    // What the student typed for an entry, judged as typed.
    void type(int entry, std::string text);
    const std::string& typed(int entry) const;
    void setHint(int entry, bool shown);

    ReportSessionView view() const;

private:
    ReportEntryView entryView(int entry, const TypedSteps& steps) const;

    Readings readings_;
    std::string separator_ = ",";
    std::string name_;
    ReportMethod method_;
    std::array<std::string, kReportEntries> typed_;
    std::array<bool, kReportEntries> hints_{};
};

// The method in words, for the dialog and the printed sheet: «P = 0,95,
// t = 2,78; Δпр — цена деления; погрешности — в квадратуре; ρ — точно;
// Δm — две значащие цифры при первой 1 или 2».
std::string MethodText(const ReportMethod& method, std::string_view decimalSeparator);
