// Practice in the page's reading dialog: a session of random tasks on both
// instruments, dealt and scored by the lesson's C++ as in the desktop's
// reading window, through the dialog's one ReadingSession. The page seeds
// it; its texts come back as the reading window's functions give them.

#include "JsonObject.h"
#include "ReadingDialogState.h"
#include "ReturnedText.h"

#include <cstdint>
#include <emscripten/emscripten.h>
#include <string>

namespace {

std::uint64_t Seed(std::uint32_t high, std::uint32_t low) {
    return (std::uint64_t{high} << 32) | low;
}

} // namespace

extern "C" {

// A new session from a 64-bit seed in two halves, its first task shown; on
// every measuring range with `allRanges`, else on the course's instruments.
// A session under way ends first.
EMSCRIPTEN_KEEPALIVE void StartPractice(std::uint32_t seedHigh, std::uint32_t seedLow,
                                        int allRanges) {
    ReadingSession& dialog = Dialog();
    dialog.setPractising(false);
    dialog.setAllRanges(allRanges != 0);
    dialog.setPractising(true, Seed(seedHigh, seedLow));
}

// The tasks dealt from now on on every range, or on the course's instruments.
EMSCRIPTEN_KEEPALIVE void SetPracticeAllRanges(int allRanges) {
    Dialog().setAllRanges(allRanges != 0);
}

// The student has seen the task's hint: a right answer then counts apart.
EMSCRIPTEN_KEEPALIVE void PracticeHintShown() {
    Dialog().setHint(true);
}

// «Новое задание»: practice's next task, or the next value to set while
// setting tasks take its place.
EMSCRIPTEN_KEEPALIVE void NextPracticeTask() {
    Dialog().nextTask();
}

// Back to the student's own reading the dialog showed before.
EMSCRIPTEN_KEEPALIVE void EndPractice() {
    Dialog().setPractising(false);
}

// The score as a JSON object: `score` ("7 из 10 верно") and `slips`, the
// slips made so far; both empty outside practice.
EMSCRIPTEN_KEEPALIVE const char* PracticeScore() {
    const ReadingSessionView view = Dialog().view();
    return Returned(JsonObject().text("score", view.score).text("slips", view.slips).json());
}

} // extern "C"
