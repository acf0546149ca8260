// The report dialog's part of the page's functions, «Обработка
// результатов»: a thin bridge to the report's ReportSession, which holds
// what the student typed and the method, and every rule of the dialog. The
// page passes what is typed and chosen in and lays out ReportDialogView.
// Texts go in as UTF-8 (pointer, length) and come back as one JSON object,
// valid until the next call.

#include "CurrentReadings.h"
#include "JsonObject.h"
#include "ReportSession.h"
#include "ReturnedText.h"

#include <cstddef>
#include <emscripten/emscripten.h>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

ReportSession& Report() {
    static ReportSession session;
    return session;
}

std::string_view Text(const char* text, std::size_t length) {
    return {text, length};
}

// The view as JSON: the flat texts, then `entries` and `options` as arrays
// of objects, the numbers as texts.
std::string ViewJson(const ReportSessionView& view) {
    JsonObject top;
    top.text("title", view.title)
        .text("name", view.name)
        .text("methodText", view.methodText)
        .text("progress", view.progress)
        .flag("finished", view.finished)
        .flag("givenErrorsShown", view.givenErrorsShown)
        .text("givenCaliperError", view.givenCaliperError)
        .text("givenMicrometerError", view.givenMicrometerError);
    for (int i = 0; i < kMeasurements; ++i) {
        const auto at = static_cast<std::size_t>(i);
        top.text("length" + std::to_string(i + 1), view.lengths[at])
            .text("diameter" + std::to_string(i + 1), view.diameters[at]);
    }
    std::string json = top.json();
    json.pop_back(); // the closing brace: the arrays follow
    json += ",\"entries\":[";
    for (std::size_t i = 0; i < view.entries.size(); ++i) {
        const ReportEntryView& entry = view.entries[i];
        JsonObject object;
        object.text("symbol", entry.symbol)
            .text("unit", entry.unit)
            .text("typed", entry.typed)
            .flag("judged", entry.judged)
            .flag("right", entry.judged && entry.verdict == StepVerdict::Right)
            .text("verdict", entry.verdictText)
            .flag("hintShown", entry.hintShown)
            .text("hint", entry.hint);
        json += (i == 0 ? "" : ",") + object.json();
    }
    json += "],\"options\":[";
    for (std::size_t i = 0; i < view.options.size(); ++i) {
        const MethodOptionView& option = view.options[i];
        JsonObject object;
        object.text("label", option.label).text("chosen", std::to_string(option.chosen));
        for (std::size_t c = 0; c < option.choices.size(); ++c) {
            object.text("choice" + std::to_string(c), option.choices[c]);
        }
        object.text("choiceCount", std::to_string(option.choices.size()));
        json += (i == 0 ? "" : ",") + object.json();
    }
    json += "]}";
    return json;
}

} // namespace

extern "C" {

// The report on the current readings, for the student named (UTF-8); what
// was typed and the method stay.
EMSCRIPTEN_KEEPALIVE void OpenReport(const char* name, std::size_t nameLength) {
    const CurrentReadings& current = Current();
    Report().setReadings(current.readings, current.decimalSeparator,
                         std::string(Text(name, nameLength)));
}

// What the student typed for entry 0 to 18 (the steps, then the result
// line), judged as typed.
EMSCRIPTEN_KEEPALIVE void TypeReportEntry(int entry, const char* text, std::size_t length) {
    if (entry >= 0 && entry < kReportEntries) {
        Report().type(entry, std::string(Text(text, length)));
    }
}

EMSCRIPTEN_KEEPALIVE void SetReportHint(int entry, int shown) {
    if (entry >= 0 && entry < kReportEntries) {
        Report().setHint(entry, shown != 0);
    }
}

// One of the method's settings (0 to 4, in the view's order) to a choice.
EMSCRIPTEN_KEEPALIVE void SetReportMethodChoice(int option, int choice) {
    if (option < 0 || option >= kMethodOptions) {
        return;
    }
    try {
        Report().setMethodChoice(static_cast<MethodOption>(option), choice);
    } catch (const std::out_of_range&) {
        // A choice the page does not list leaves the method as it was.
    }
}

// A given instrument error in mm (instrument 0 the caliper, 1 the
// micrometer); whether it was taken.
EMSCRIPTEN_KEEPALIVE int SetReportGivenError(int instrument, const char* text, std::size_t length) {
    return Report().setGivenError(instrument == 0 ? Instrument::Caliper : Instrument::Micrometer,
                                  Text(text, length))
               ? 1
               : 0;
}

EMSCRIPTEN_KEEPALIVE const char* ReportDialogView() {
    return Returned(ViewJson(Report().view()));
}

} // extern "C"
