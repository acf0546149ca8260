// Setting a value on the instrument in the page's practice, as the
// desktop's «Установить отсчёт» does: the dialog's ReadingSession keeps the
// target and the value, converts the page's drags and keys, and writes
// every text; the page only forwards its pointer events and keys and shows
// what comes back. Texts come back as NUL-terminated UTF-8, several of them
// as one JSON object, valid until the next call.

#include "JsonObject.h"
#include "ReadableCloseUp.h"
#include "ReadingDialogState.h"
#include "ReadingPicture.h"
#include "ReturnedText.h"

#include <cstdint>
#include <emscripten/emscripten.h>
#include <string>
#include <string_view>

namespace {

// The setting under way; none outside practice, which it belongs to.
InstrumentSetting* Setting() {
    return Dialog().setting();
}

// The DOM's key names: what each does to the instrument, or false for a key
// the setting leaves alone.
bool PressKey(InstrumentSetting& setting, std::string_view key) {
    if (key == "ArrowRight" || key == "ArrowUp") {
        setting.step(1);
    } else if (key == "ArrowLeft" || key == "ArrowDown") {
        setting.step(-1);
    } else if (key == "PageUp") {
        setting.stepPage(1);
    } else if (key == "PageDown") {
        setting.stepPage(-1);
    } else if (key == "Home") {
        setting.toLowest();
    } else if (key == "End") {
        setting.toHighest();
    } else {
        return false;
    }
    return true;
}

} // namespace

extern "C" {

// Setting tasks from a 64-bit seed in two halves, in practice only; tasks
// under way give way to the new ones.
EMSCRIPTEN_KEEPALIVE void StartSetting(std::uint32_t seedHigh, std::uint32_t seedLow) {
    ReadingSession& dialog = Dialog();
    dialog.setSettingTasks(false);
    dialog.setSettingTasks(true, (std::uint64_t{seedHigh} << 32) | seedLow);
}

EMSCRIPTEN_KEEPALIVE void NextSettingTask() {
    if (Setting() != nullptr) {
        Dialog().nextTask();
    }
}

// Back to practice's reading task.
EMSCRIPTEN_KEEPALIVE void EndSetting() {
    Dialog().setSettingTasks(false);
}

// The setting task's texts as a JSON object: `setting`, whether one is
// under way (false outside practice), `title`, `prompt` (what to set and
// how) and `announcement`, the value the instrument reads, for a live
// region.
EMSCRIPTEN_KEEPALIVE const char* SettingTexts() {
    const ReadingSessionView view = Dialog().view();
    if (!view.settingShown) {
        return Returned(JsonObject().flag("setting", false).json());
    }
    return Returned(JsonObject()
                        .flag("setting", true)
                        .text("title", view.title)
                        .text("prompt", view.prompt)
                        .text("announcement", view.settingValue)
                        .json());
}

// The instrument at the value it reads, closed on nothing, filling width by
// height pixels.
EMSCRIPTEN_KEEPALIVE const char* SettingSvg(double width, double height) {
    const InstrumentSetting* setting = Setting();
    if (setting == nullptr) {
        return Returned({});
    }
    return Returned(
        ReadingSvg(setting->instrument(), setting->value(), width, height, false, Jaws::Closed));
}

EMSCRIPTEN_KEEPALIVE double SettingReadableZoom(double width, double height) {
    const InstrumentSetting* setting = Setting();
    return setting == nullptr
               ? 1.0
               : ReadableZoom(setting->instrument(), setting->value(), width, height);
}

EMSCRIPTEN_KEEPALIVE double SettingCloseUpFocus(double width, double height) {
    const InstrumentSetting* setting = Setting();
    return setting == nullptr
               ? 0.0
               : CloseUpFocus(setting->instrument(), setting->value(), width, height);
}

// A key pressed on the drawing, by its DOM name (UTF-8): 1 when the setting
// took it, 0 when it leaves it to the page.
EMSCRIPTEN_KEEPALIVE int SettingKey(const char* key, int length) {
    InstrumentSetting* setting = Setting();
    if (setting == nullptr ||
        !PressKey(*setting, std::string_view(key, static_cast<std::size_t>(length)))) {
        return 0;
    }
    Dialog().settingMoved();
    return 1;
}

// A drag in a drawing of width by height pixels, at (x, y) in its pixels.
EMSCRIPTEN_KEEPALIVE void SettingBeginDrag(double x, double y, double width, double height) {
    if (InstrumentSetting* setting = Setting()) {
        setting->beginDrag(x, y, width, height);
    }
}

// 1 when the drag moved the instrument to another value.
EMSCRIPTEN_KEEPALIVE int SettingDragTo(double x, double y) {
    InstrumentSetting* setting = Setting();
    if (setting == nullptr) {
        return 0;
    }
    const Decimal before = setting->value();
    if (!setting->dragTo(x, y) || setting->value() == before) {
        return 0;
    }
    Dialog().settingMoved();
    return 1;
}

EMSCRIPTEN_KEEPALIVE void SettingEndDrag() {
    if (InstrumentSetting* setting = Setting()) {
        setting->endDrag();
    }
}

// The check as a JSON object: `right` and `verdict`; it stands until the
// instrument moves.
EMSCRIPTEN_KEEPALIVE const char* CheckSetting() {
    ReadingSession& dialog = Dialog();
    dialog.checkSetting();
    const ReadingSessionView view = dialog.view();
    return Returned(
        JsonObject().flag("right", view.settingRight).text("verdict", view.settingVerdict).json());
}

} // extern "C"
