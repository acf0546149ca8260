// The reading dialog's part of the page's functions: a thin bridge to the
// lesson's ReadingSession (ReadingDialogState.h), which holds the reading or
// the practice task and every rule of the dialog. The page passes the
// student's actions in and lays out ReadingDialogView. Texts come back as
// NUL-terminated UTF-8, several of them as one JSON object, valid until the
// next call.

#include "CurrentReadings.h"
#include "JsonObject.h"
#include "ReadableCloseUp.h"
#include "ReadingDialogState.h"
#include "ReadingHint.h"
#include "ReadingPicture.h"
#include "ReadingWindowTexts.h"
#include "ReturnedText.h"

#include <algorithm>
#include <cstddef>
#include <emscripten/emscripten.h>
#include <string>
#include <string_view>

namespace {

// The reading the drawing shows: for a zero-error task, the closed
// instrument's while `zeroShown`, the measurement otherwise.
Decimal ShownReading(const ReadingTask& task, bool zeroShown) {
    return zeroShown && task.zeroReading ? *task.zeroReading : task.reading;
}

ReadingPicture Picture(double width, double height, bool hintShown, bool zeroShown) {
    const ReadingTask task = Dialog().task();
    // The closed instrument holds nothing between its jaws.
    return DrawReading(task.instrument, ShownReading(task, zeroShown), width, height, hintShown,
                       zeroShown && task.zeroReading ? Jaws::Closed : Jaws::OnCylinder);
}

// A control as three flags: `<name>Visible`, `<name>Enabled`, `<name>Pressed`.
void Control(JsonObject& json, const std::string& name, const SessionControl& control) {
    json.flag(name + "Visible", control.visible)
        .flag(name + "Enabled", control.enabled)
        .flag(name + "Pressed", control.checked);
}

} // namespace

extern "C" {

// The dialog shows a length (row 1) or a diameter (row 2) of the current
// readings, measurement 1 to 5, out of the check and without the hint. A
// practice session under way goes on, with its task and score, until it is
// ended or the page is reloaded; this reading is shown after it.
EMSCRIPTEN_KEEPALIVE void OpenReading(int row, int measurement) {
    // The grid opens only the lengths and the diameters.
    Dialog().reopen({InstrumentOfGridRow(row).value_or(Instrument::Micrometer), measurement});
}

// The row's measurement `step` away, within the row; none in practice.
// Whether the dialog shows another reading now.
EMSCRIPTEN_KEEPALIVE int MoveReading(int step) {
    return Dialog().move(step) ? 1 : 0;
}

// «Проверить себя», «Подсказка», «Нулевой отсчёт» and «Цена деления»
// pressed in (1) or out (0).
EMSCRIPTEN_KEEPALIVE void SetReadingCheck(int checking) {
    Dialog().setChecking(checking != 0);
}

EMSCRIPTEN_KEEPALIVE void SetReadingHint(int shown) {
    Dialog().setHint(shown != 0);
}

EMSCRIPTEN_KEEPALIVE void SetZeroReadingShown(int shown) {
    Dialog().setZeroShown(shown != 0);
}

EMSCRIPTEN_KEEPALIVE void SetInstrumentExplanation(int shown) {
    Dialog().setExplanation(shown != 0);
}

// Everything the dialog shows, as ReadingSessionView says it, as one JSON
// object: for each button (previous, next, selfCheck, practice, newTask,
// hint, zero, explanation, allRanges, setting) `<name>Visible`,
// `<name>Enabled` and `<name>Pressed`; then title, valueShown and value,
// answerShown, verdict and verdictRight, hintShown and hint, promptShown and
// prompt, explanationShown and explanation, scoreShown, score and slips;
// the drawing's drawingHint, zeroShown (the closed instrument drawn) and
// drawingName; settingShown, settingValue, settingVerdict and settingRight;
// and shownAfresh, which changes when a reading is shown afresh.
EMSCRIPTEN_KEEPALIVE const char* ReadingDialogView() {
    ReadingSession& session = Dialog();
    const ReadingSessionView view = session.view();
    JsonObject json;
    Control(json, "previous", view.previousButton);
    Control(json, "next", view.nextButton);
    Control(json, "selfCheck", view.selfCheckButton);
    Control(json, "practice", view.practiceButton);
    Control(json, "newTask", view.newTaskButton);
    Control(json, "hint", view.hintButton);
    Control(json, "zero", view.zeroButton);
    Control(json, "explanation", view.explanationButton);
    Control(json, "allRanges", view.allRangesBox);
    Control(json, "setting", view.settingButton);
    json.text("title", view.title)
        .flag("valueShown", view.valueShown)
        .text("value", view.value)
        .flag("answerShown", view.answerShown)
        .text("verdict", view.verdict)
        .flag("verdictRight", view.verdictRight)
        .flag("hintShown", view.hintShown)
        .text("hint", view.hint)
        .flag("promptShown", view.promptShown)
        .text("prompt", view.prompt)
        .flag("explanationShown", view.explanationShown)
        .text("explanation", view.explanation)
        .flag("scoreShown", view.scoreShown)
        .text("score", view.score)
        .text("slips", view.slips)
        .flag("drawingHint", view.drawingHint)
        .flag("zeroShown", !view.settingShown && view.jaws == Jaws::Closed)
        .text("drawingName", view.drawingName)
        .flag("settingShown", view.settingShown)
        .text("settingValue", view.settingValue)
        .text("settingVerdict", view.settingVerdict)
        .flag("settingRight", view.settingRight)
        .text("shownAfresh", std::to_string(view.shownAfresh));
    return Returned(json.json());
}

// The dialog's texts as a JSON object:
//   practising   in practice, or one of the student's own readings
//   title        the dialog's title
//   drawn        whether an instrument holds the measurement, so it is drawn
//   hasPrevious, hasNext   whether the row goes on either way (own readings)
//   value        "Отсчёт: 31,4 мм"
//   hint         the hint, several lines, the sum on the last
//   shownName, hiddenName  the drawing's accessible name with the reading,
//                and while the student reads it for the check
//   zeroError    whether the closed instrument is shown first
//   zeroStep     whether a practice task asks for its zero reading now, with
//                the closed instrument shown; the measurement comes after it
//   zeroHint     the closed instrument's hint, its zero reading on the last line
//   prompt, zeroPrompt   what a practice task asks at its step while the
//                measurement, or the closed instrument, is shown; empty
//                outside practice
//   explanation  how the instrument is read, for «Цена деления»
EMSCRIPTEN_KEEPALIVE const char* ReadingWindowTexts() {
    const ReadingSession& dialog = Dialog();
    const ReadingSessionView view = dialog.view();
    const ReadingTask task = dialog.task();
    const std::string& separator = Current().decimalSeparator;
    const bool practising = dialog.isPractising();
    const bool zeroError = task.zeroReading.has_value();
    const PracticeStep step = dialog.step();
    JsonObject texts;
    texts.flag("practising", practising)
        .text("title", practising
                           ? PracticeWindowTitle(task.instrument, dialog.practice()->taskNumber())
                           : view.title)
        .flag("drawn", InstrumentHolds(task.instrument, task.reading))
        .flag("hasPrevious", view.previousButton.enabled)
        .flag("hasNext", view.nextButton.enabled)
        .text("value", ReadingValueText(task.instrument, task.reading, separator))
        .text("hint", ReadingHintText(task, separator))
        .text("shownName", ReadingDrawingName(task.instrument, task.reading, separator, false))
        .text("hiddenName", ReadingDrawingName(task.instrument, task.reading, separator, true))
        .flag("zeroError", zeroError)
        .flag("zeroStep", zeroError && step == PracticeStep::ZeroReading)
        .text("zeroHint", ZeroReadingHintText(task, separator))
        .text("prompt",
              practising ? PracticePrompt(task.instrument, zeroError, step, false) : std::string())
        .text("zeroPrompt", practising && zeroError
                                ? PracticePrompt(task.instrument, true, step, true)
                                : std::string())
        .text("explanation", InstrumentExplanationText(task.instrument, separator));
    return Returned(texts.json());
}

// The shown reading drawn to fill `width` by `height` CSS pixels, as SVG.
EMSCRIPTEN_KEEPALIVE const char* ReadingDrawingSvg(double width, double height, int hintShown,
                                                   int zeroShown) {
    return Returned(Picture(width, height, hintShown != 0, zeroShown != 0).svg);
}

// How many pixels a millimetre of the scale takes in the enlarged view of
// that drawing; 0 when nothing is drawn.
EMSCRIPTEN_KEEPALIVE double ReadingCloseUpScale(double width, double height, int zeroShown) {
    const ReadingTask task = Dialog().task();
    return CloseUpPixelsPerMm(task.instrument, ShownReading(task, zeroShown != 0), width, height);
}

// How many times a view of `width` by `height` the reading is drawn, so
// that its enlarged scale can be read; the view then pans across it.
EMSCRIPTEN_KEEPALIVE double ReadingReadableZoom(double width, double height, int zeroShown) {
    const ReadingTask task = Dialog().task();
    return ReadableZoom(task.instrument, ShownReading(task, zeroShown != 0), width, height);
}

// Where across that drawing the reading is read in its enlarged view.
EMSCRIPTEN_KEEPALIVE double ReadingCloseUpFocus(double width, double height, int zeroShown) {
    const ReadingTask task = Dialog().task();
    return CloseUpFocus(task.instrument, ShownReading(task, zeroShown != 0), width, height);
}

// The student's answer (UTF-8) judged, as a JSON object: `right`, and the
// `verdict` to show, "✓ Верно" or what to look at again. In practice the
// first answer that is a number scores the task.
EMSCRIPTEN_KEEPALIVE const char* CheckAnswer(const char* answer, std::size_t answerLength) {
    ReadingSession& dialog = Dialog();
    const AnswerJudgement judgement = dialog.check(std::string_view(answer, answerLength));
    return Returned(JsonObject()
                        .flag("right", judgement.verdict == AnswerVerdict::Right)
                        .text("verdict", dialog.view().verdict)
                        .json());
}

// The answer, asked for: "Ответ: 31,79 мм", or at a zero-error task's first
// step its zero reading, "Нулевой отсчёт: h₀ = −0,2 мм", which moves on to
// the measurement. In practice a task whose answer was shown before one was
// given counts as not right.
EMSCRIPTEN_KEEPALIVE const char* RevealAnswer() {
    ReadingSession& dialog = Dialog();
    dialog.reveal();
    return Returned(dialog.view().value);
}

} // extern "C"
