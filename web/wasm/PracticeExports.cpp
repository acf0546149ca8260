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

// A new session from a 64-bit seed in two halves, its first task shown.
EMSCRIPTEN_KEEPALIVE void StartPractice(std::uint32_t seedHigh, std::uint32_t seedLow) {
    Dialog().practice.emplace((std::uint64_t{seedHigh} << 32) | seedLow);
}

EMSCRIPTEN_KEEPALIVE void NextPracticeTask() {
    if (Dialog().practice)
        Dialog().practice->nextTask();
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
