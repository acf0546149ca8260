#include "ParallelReport.h"

#include "StudentReadings.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

namespace {

// A part of the roster, and whether names came before it: a json report
// puts a comma between students.
struct Part {
    Roster names;
    bool afterNames = false;
};

ReportFormatter FormatterFor(const ReportSettings& settings) {
    return ReportFormatter(settings.format, settings.withKey, settings.decimalSeparator);
}

// The text of a part's students, by a formatter kept from part to part: it
// keeps texts that the students of a class share.
void FormatPart(const Part& part, ReportFormatter& formatter, bool withKey, std::string& text) {
    formatter.ContinueAfter(part.afterNames);
    Roster names = part.names;
    while (const std::optional<std::string_view> name = names.Next()) {
        formatter.Add(text, ComputeStudentReadings(*name, withKey));
    }
}

// The roster cut into parts, in order.
class Parts {
public:
    Parts(Roster roster, std::size_t partBytes)
        : roster_(roster)
        , partBytes_(partBytes) {}

    std::optional<Part> Next() {
        std::optional<Roster> names = roster_.TakePart(partBytes_);
        if (!names) {
            return std::nullopt;
        }
        Part part{*names, namesSeen_};
        namesSeen_ = namesSeen_ || names->HasName();
        return part;
    }

    bool NamesSeen() const { return namesSeen_; }

private:
    Roster roster_;
    std::size_t partBytes_;
    bool namesSeen_ = false;
};

// Parts formatted on several threads into a ring of slots, and written in
// order from there by the thread that made the ring, which formats parts
// too while the next to write is not done. A slot is free, then taken for
// part i (slot i modulo the ring's size), then done, then written and free
// again.
class PartRing {
public:
    PartRing(Parts& parts, const ReportSettings& settings, unsigned threads)
        : parts_(parts)
        , settings_(settings)
        , slots_(2 * threads) {}

    // Runs on each worker thread.
    void Work() {
        Formatting formatting(settings_);
        std::unique_lock lock(mutex_);
        while (true) {
            changed_.wait(lock, [this] { return stopped_ || finished_ || CanTake(); });
            if (stopped_ || finished_) {
                return;
            }
            FormatNext(lock, formatting);
        }
    }

    // Hands each part's text to `write` in order, on the calling thread.
    void WriteInOrder(const std::function<void(std::string_view)>& write) {
        Formatting formatting(settings_);
        for (std::size_t next = 0;; ++next) {
            Slot& slot = slots_[next % slots_.size()];
            std::unique_lock lock(mutex_);
            while (slot.state != Done) {
                if (finished_ && next == partCount_) {
                    return;
                }
                if (!finished_ && CanTake()) {
                    FormatNext(lock, formatting);
                } else {
                    changed_.wait(lock);
                }
            }
            lock.unlock();
            if (slot.error) {
                std::rethrow_exception(slot.error);
            }
            write(slot.text);
            lock.lock();
            slot.state = Free;
            changed_.notify_all();
        }
    }

    // Lets every worker return, whether all parts are done or not.
    void Stop() {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        changed_.notify_all();
    }

private:
    enum State { Free, Taken, Done };
    struct Slot {
        State state = Free;
        std::string text;
        std::exception_ptr error;
    };

    // What each thread formats with: a formatter kept from part to part, and
    // a string of its own (slots share cache lines, and every append writes
    // the string's size).
    struct Formatting {
        explicit Formatting(const ReportSettings& settings)
            : formatter(FormatterFor(settings)) {}
        ReportFormatter formatter;
        std::string text;
    };

    // Whether the slot of the next part to take is free; with the lock held.
    bool CanTake() const { return slots_[taken_ % slots_.size()].state == Free; }

    // Takes the next part, if one is left, and formats it into its slot:
    // with the lock held, which is let go meanwhile.
    void FormatNext(std::unique_lock<std::mutex>& lock, Formatting& formatting) {
        std::optional<Part> part = parts_.Next();
        if (!part) {
            finished_ = true;
            partCount_ = taken_;
            changed_.notify_all();
            return;
        }
        Slot& slot = slots_[taken_++ % slots_.size()];
        slot.state = Taken;
        lock.unlock();

        formatting.text.clear();
        std::exception_ptr error;
        try {
            FormatPart(*part, formatting.formatter, settings_.withKey, formatting.text);
        } catch (...) {
            error = std::current_exception();
        }

        lock.lock();
        slot.text.swap(formatting.text);
        slot.error = error;
        slot.state = Done;
        changed_.notify_all();
    }

    Parts& parts_;
    const ReportSettings& settings_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Slot> slots_;
    std::size_t taken_ = 0;     // parts taken so far
    bool finished_ = false;     // no part is left to take
    std::size_t partCount_ = 0; // once finished
    bool stopped_ = false;
};

// Stops the ring when the writing ends, however it ends, before the worker
// threads are joined.
class StopOnExit {
public:
    explicit StopOnExit(PartRing& ring)
        : ring_(ring) {}
    ~StopOnExit() { ring_.Stop(); }
    StopOnExit(const StopOnExit&) = delete;
    StopOnExit& operator=(const StopOnExit&) = delete;

private:
    PartRing& ring_;
};

} // namespace

void WriteRosterReport(Roster roster, const ReportSettings& settings, unsigned threads,
                       std::size_t partBytes, const std::function<void(std::string_view)>& write) {
    Parts parts(roster, partBytes);
    ReportFormatter formatter = FormatterFor(settings);
    std::string text;
    formatter.Begin(text);
    write(text);
    if (threads <= 1) {
        while (const std::optional<Part> part = parts.Next()) {
            text.clear();
            FormatPart(*part, formatter, settings.withKey, text);
            write(text);
        }
    } else {
        PartRing ring(parts, settings, threads);
        std::vector<std::jthread> workers;
        const StopOnExit stop(ring); // destroyed, and so stopping, before the joins
        for (unsigned i = 1; i < threads; ++i) {
            workers.emplace_back([&ring] { ring.Work(); });
        }
        ring.WriteInOrder(write);
    }
    text.clear();
    formatter.ContinueAfter(parts.NamesSeen());
    formatter.End(text);
    write(text);
}

unsigned ReportThreads() {
    // Past a few, the one thread that writes holds the others up.
    constexpr unsigned kMostThreads = 4;
#ifdef __linux__
    // The processors this process may run on (taskset, a container's share),
    // not all the machine has.
    cpu_set_t processors;
    CPU_ZERO(&processors);
    const unsigned count = sched_getaffinity(0, sizeof processors, &processors) == 0
                               ? static_cast<unsigned>(CPU_COUNT(&processors))
                               : 1;
#else
    const unsigned count = std::thread::hardware_concurrency();
#endif
    return std::clamp(count, 1u, kMostThreads);
}
