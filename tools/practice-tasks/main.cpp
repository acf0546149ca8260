// Writes the practice tasks that a seed deals, as the reading window shows
// them with the decimal comma, one JSON object a line: the window's title,
// the closed instrument's hint (empty without a zero error) and the
// measurement's, which between them name the instrument, the reading, the
// zero reading and the answer:
//
//   cylinder-lab-practice-tasks SEED COUNT [all-ranges]
//
// SEED is 0 to 2^64-1; `all-ranges` deals on every measuring range, not the
// course's instruments alone. With --setting first, the tasks of setting a
// value on the instrument (SettingSession.h) instead, as their title and
// prompt:
//
//   cylinder-lab-practice-tasks --setting SEED COUNT
//
// The web page's tests check that its practice deals the same tasks from
// the same seed.

#include "JsonObject.h"
#include "PracticeSession.h"
#include "ReadingHint.h"
#include "ReadingWindowTexts.h"
#include "SettingSession.h"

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

std::string SettingTaskLines(std::uint64_t seed, int count) {
    SettingSession session(seed);
    std::string out;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            session.nextTask();
        }
        const InstrumentSetting& setting = session.setting();
        out += JsonObject()
                   .text("title", SettingWindowTitle(setting.instrument(), session.taskNumber()))
                   .text("prompt", SettingTaskText(setting, ",") + ". " +
                                       SettingHowTo(setting.instrument(), ","))
                   .json();
        out += '\n';
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = 0;
    int count = 0;
    const bool setting = argc == 4 && std::string_view(argv[1]) == "--setting";
    const int first = setting ? 2 : 1;
    const bool allRanges = !setting && argc == 4 && std::string_view(argv[3]) == "all-ranges";
    if (argc != first + 2 + (allRanges ? 1 : 0) || !ParseNumber(argv[first], seed) ||
        !ParseNumber(argv[first + 1], count) || count < 0) {
        std::fputs("usage: cylinder-lab-practice-tasks SEED COUNT [all-ranges]\n"
                   "       cylinder-lab-practice-tasks --setting SEED COUNT\n",
                   stderr);
        return 2;
    }
    std::string out;
    if (setting) {
        out = SettingTaskLines(seed, count);
        std::fwrite(out.data(), 1, out.size(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    PracticeSession session(seed, PracticeOptions{allRanges});
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            session.nextTask();
        }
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
