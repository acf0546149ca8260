// Writes the practice tasks that a seed deals, as the reading window shows
// them with the decimal comma, one JSON object a line: the window's title,
// the closed instrument's hint (empty without a zero error) and the
// measurement's, which between them name the instrument, the reading, the
// zero reading and the answer:
//
//   cylinder-lab-practice-tasks SEED COUNT [all-ranges]
//
// SEED is 0 to 2^64-1; `all-ranges` deals on every measuring range, not the
// course's instruments alone. The web page's tests check that its practice
// deals the same tasks from the same seed.

#include "JsonObject.h"
#include "PracticeSession.h"
#include "ReadingHint.h"
#include "ReadingWindowTexts.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

template <typename Number> bool ParseNumber(std::string_view text, Number& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

} // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = 0;
    int count = 0;
    const bool allRanges = argc == 4 && std::string_view(argv[3]) == "all-ranges";
    if ((argc != 3 && !allRanges) || !ParseNumber(argv[1], seed) || !ParseNumber(argv[2], count) ||
        count < 0) {
        std::fputs("usage: cylinder-lab-practice-tasks SEED COUNT [all-ranges]\n", stderr);
        return 2;
    }
    PracticeSession session(seed, PracticeOptions{allRanges});
    std::string out;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            session.nextTask();
        const ReadingTask& task = session.task();
        out += JsonObject()
                   .text("title", PracticeWindowTitle(task.instrument, session.taskNumber()))
                   .text("zeroHint", ZeroReadingHintText(task, ","))
                   .text("hint", ReadingHintText(task, ","))
                   .json();
        out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
