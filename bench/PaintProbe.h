#pragma once

#include <QList>
#include <QObject>
#include <QWidget>
#include <cstdint>
#include <functional>

// Measuring points for the whole-process benchmarks (start-up, button press).
// The launcher (bench/interleave.py) puts its CLOCK_MONOTONIC reading, taken
// just before it starts the process, in CYLINDER_LAB_LAUNCH_NS.

// Nanoseconds since the launcher's reading; without it, since the kernel
// started this process (/proc/self/stat, only to clock-tick resolution).
std::int64_t NanosecondsSinceLaunch();

// CLOCK_MONOTONIC now, in nanoseconds.
std::int64_t MonotonicNanoseconds();

// The process's peak resident set (VmHWM) in KiB, -1 if unreadable.
long PeakResidentKiB();

// Calls `painted` once every watched widget (or a widget inside it) has
// received its first Paint event and the paint pass that delivered the last
// of them has returned, so the window's backing store has been flushed to
// the display.
class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(const QList<QWidget*>& widgets, std::function<void()> painted);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QWidget*> waiting_;
    std::function<void()> painted_;
};

// Calls `call` from the event loop once everything already waiting there has
// been delivered, the program's own low-priority work included: as a user
// acts, not in the same instant as the window appears.
void CallOnceNothingWaits(std::function<void()> call);

// Prints "<name>_ms=<ms> vmhwm_kib=<KiB>" on standard output and ends the
// process at once: what comes after the measured moment is not timed.
[[noreturn]] void ReportAndExit(const char* name, std::int64_t nanoseconds);
