/*
 * Measures a process from the inside: clock and /proc readings supply the figures, and Qt event
 * hooks supply the moments to take them. A watcher waits for the first paints, a low-priority
 * event waits for pending work, and the report prints the result and ends the process.
 */
#include "PaintProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// The cast widens the seconds before the multiplication, which keeps the product in 64 bits.
std::int64_t ClockNanoseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Field 22 of /proc/self/stat: start time in clock ticks since boot. The
// command name (field 2) may hold spaces, so counting starts after its ')'.
std::int64_t ProcessStartSinceBootNanoseconds() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The last ')' is sought because the name may contain one too; skipping it and the space lands
    // on field 3.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    // The empty body reads 20 fields, 3 to 22, and leaves the last one in `field`.
    for (int index = 3; index <= 22 && fields >> field; ++index) {
    }
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    // At 100 ticks per second a tick is 10,000,000 ns, so 250 ticks become 2.5 s.
    return std::stoll(field) * (1'000'000'000 / ticksPerSecond);
}

} // namespace

std::int64_t MonotonicNanoseconds() {
    return ClockNanoseconds(CLOCK_MONOTONIC);
}

std::int64_t NanosecondsSinceLaunch() {
    if (const char* launch = std::getenv("CYLINDER_LAB_LAUNCH_NS")) {
        return MonotonicNanoseconds() - std::atoll(launch);
    }
    // CLOCK_BOOTTIME counts time spent suspended, as the kernel's start time does; CLOCK_MONOTONIC
    // would not match it.
    return ClockNanoseconds(CLOCK_BOOTTIME) - ProcessStartSinceBootNanoseconds();
}

long PeakResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            // atol skips the padding before the number and stops at the unit after it.
            return std::atol(line.c_str() + std::strlen("VmHWM:"));
        }
    }
    return -1;
}

FirstPaintWatcher::FirstPaintWatcher(const QList<QWidget*>& widgets, std::function<void()> painted)
    : painted_(std::move(painted)) {
    waiting_ = widgets;
    // On the application: a widget wholly covered by opaque children gets no
    // Paint event of its own, its children do.
    QCoreApplication::instance()->installEventFilter(this);
}

bool FirstPaintWatcher::eventFilter(QObject* watched, QEvent* event) {
    // Once the list is empty every later paint leaves here, so the callback is queued only once. A
    // list that starts empty never triggers it.
    if (event->type() != QEvent::Paint || waiting_.isEmpty() || !watched->isWidgetType()) {
        return false;
    }
    const auto* painted = static_cast<QWidget*>(watched);
    // One paint can settle several entries, since it counts for the widget and each watched
    // ancestor.
    waiting_.removeIf([painted](const QWidget* widget) {
        return widget == painted || widget->isAncestorOf(painted);
    });
    if (waiting_.isEmpty()) {
        // Queued: it runs once the paint pass, flush included, has returned.
        QMetaObject::invokeMethod(this, painted_, Qt::QueuedConnection);
    }
    // Lets the event go on, so the widget still paints.
    return false;
}

namespace {

class LastInLine : public QObject {
public:
    explicit LastInLine(std::function<void()> call)
        : call_(std::move(call)) {}

protected:
    void customEvent(QEvent* /*event*/) override {
        call_();
        deleteLater();
    }

private:
    std::function<void()> call_;
};

} // namespace

void CallOnceNothingWaits(std::function<void()> call) {
    // Qt orders posted events by priority, then by posting order, so this follows earlier
    // low-priority ones. The receiver has no parent and deletes itself after the call.
    QCoreApplication::postEvent(new LastInLine(std::move(call)), new QEvent(QEvent::User),
                                Qt::LowEventPriority);
}

void ReportAndExit(const char* name, std::int64_t nanoseconds) {
    std::printf("%s_ms=%.3f vmhwm_kib=%ld\n", name, static_cast<double>(nanoseconds) / 1e6,
                PeakResidentKiB());
    // _Exit does not flush stdio buffers, so the line could be lost without this.
    std::fflush(stdout);
    std::_Exit(0);
}
