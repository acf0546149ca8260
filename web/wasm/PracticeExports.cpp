// Practice in the page's reading dialog: a session of random tasks on both
// instruments, dealt and scored by the lesson's C++ as in the desktop's
// reading window. The page seeds it; its texts come back as the reading
// window's functions give them.

#include "JsonObject.h"
#include "ReadingDialogState.h"

#include <cstdint>
#include <emscripten/emscripten.h>
#include <string>

namespace {

std::string gText;

} // namespace

extern "C" {

// A new session from a 64-bit seed in two halves, its first task shown; on
// every measuring range with `allRanges`, else on the course's instruments.
EMSCRIPTEN_KEEPALIVE void StartPractice(std::uint32_t seedHigh, std::uint32_t seedLow,
                                        int allRanges) {
    Dialog().practice.emplace((std::uint64_t{seedHigh} << 32) | seedLow,
                              PracticeOptions{allRanges != 0});
}

// The tasks dealt from now on on every range, or on the course's instruments.
EMSCRIPTEN_KEEPALIVE void SetPracticeAllRanges(int allRanges) {
    if (Dialog().practice) {
        Dialog().practice->setOptions({allRanges != 0});
    }
}

// The student has seen the task's hint: a right answer then counts apart.
EMSCRIPTEN_KEEPALIVE void PracticeHintShown() {
    if (Dialog().practice) {
        Dialog().practice->hintShown();
    }
}

EMSCRIPTEN_KEEPALIVE void NextPracticeTask() {
    if (Dialog().practice) {
        Dialog().practice->nextTask();
    }
}

// Back to the student's own reading the dialog showed before.
EMSCRIPTEN_KEEPALIVE void EndPractice() {
    Dialog().practice.reset();
}

// The score as a JSON object: `score` ("7 из 10 верно") and `slips`, the
// slips made so far; both empty outside practice.
EMSCRIPTEN_KEEPALIVE const char* PracticeScore() {
    const auto& practice = Dialog().practice;
    gText = JsonObject()
                .text("score", practice ? practice->scoreText() : std::string())
                .text("slips", practice ? practice->slipSummary() : std::string())
                .json();
    return gText.c_str();
}

} // extern "C"
