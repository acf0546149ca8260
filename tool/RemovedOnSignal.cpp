/*
 * Keeps a list of up to two paths that a handler for SIGINT, SIGTERM and SIGHUP deletes before the
 * process ends by that signal. The handler is installed with the first path, and the earlier
 * dispositions come back once the list is empty. Whoever changes the list holds the signals with
 * SignalsHeld around both the change on disk and the change of the list, as ScratchFolder does for
 * its temporary folder, so the handler does not meet a half-written slot.
 */
#include "RemovedOnSignal.h"

#include "ToolErrors.h"
#include "Translation.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr std::array kSignals = {SIGINT, SIGTERM, SIGHUP};

// Where the handler may read them; changed only while the signals are held.
char gDoomed[2][PATH_MAX];
// An entry stays empty for a signal that was found ignored, so restoring touches only what was
// replaced.
std::array<std::optional<struct sigaction>, kSignals.size()> gPrevious;

// Empties the folder `path`, async-signal-safe: open, getdents64, unlinkat.
void EmptyFolder(const char* path) {
    const int folder = open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        return;
    }
    alignas(dirent64) char entries[4096];
    long size;
    // Zero means the folder is read to its end and a negative size is an error; both end the loop.
    while ((size = syscall(SYS_getdents64, folder, entries, sizeof entries)) > 0) {
        for (long at = 0; at < size;) {
            const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
            const char* name = entry->d_name;
            if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0) {
                unlinkat(folder, name, 0);
            }
            at += entry->d_reclen;
        }
    }
    close(folder);
}

extern "C" void RemoveAndDie(int signal) {
    for (const char* path : gDoomed) {
        // unlink removes a file but fails on a folder, and that failure leads to emptying it
        // first, since rmdir takes only an empty one.
        if (path[0] != '\0' && unlink(path) != 0) {
            EmptyFolder(path);
            rmdir(path);
        }
    }
    // Ended by the signal as if there were no handler, so that the exit
    // status says so; held in the handler, it arrives as the handler returns.
    struct sigaction action{};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    raise(signal);
}

std::size_t DoomedCount() {
    std::size_t count = 0;
    for (const char* path : gDoomed) {
        count += path[0] != '\0' ? 1 : 0;
    }
    return count;
}

} // namespace

SignalsHeld::SignalsHeld() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : kSignals) {
        sigaddset(&set, signal);
    }
    sigprocmask(SIG_BLOCK, &set, &previous_);
}

SignalsHeld::~SignalsHeld() {
    sigprocmask(SIG_SETMASK, &previous_, nullptr);
}

void RemoveOnSignal(const std::string& path) {
    if (DoomedCount() == 0) {
        for (std::size_t i = 0; i < kSignals.size(); ++i) {
            struct sigaction previous{};
            sigaction(kSignals[i], nullptr, &previous);
            if (previous.sa_handler == SIG_IGN) {
                continue;
            }
            struct sigaction action{};
            action.sa_handler = RemoveAndDie;
            sigemptyset(&action.sa_mask);
            // All three wait while the handler runs for one of them, so a second signal cannot
            // start another pass over the same slots.
            for (const int signal : kSignals) {
                sigaddset(&action.sa_mask, signal);
            }
            sigaction(kSignals[i], &action, nullptr);
            gPrevious[i] = previous;
        }
    }
    for (char* slot : gDoomed) {
        // The terminating zero must fit as well: with a PATH_MAX of 4096 the longest path stored
        // has 4095 bytes.
        if (slot[0] == '\0' && path.size() < sizeof gDoomed[0]) {
            std::memcpy(slot, path.c_str(), path.size() + 1);
            return;
        }
    }
}

void NoLongerRemoveOnSignal(const std::string& path) {
    for (char* slot : gDoomed) {
        if (slot[0] != '\0' && path == slot) {
            slot[0] = '\0';
        }
    }
    if (DoomedCount() > 0) {
        return;
    }
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        if (gPrevious[i]) {
            sigaction(kSignals[i], &*gPrevious[i], nullptr);
            gPrevious[i].reset();
        }
    }
}

ScratchFolder::ScratchFolder() {
    const char* folder = std::getenv("TMPDIR");
    path_ = std::string(folder != nullptr && *folder != '\0' ? folder : "/tmp") +
            "/cylinder-lab-readings.XXXXXX";
    const SignalsHeld held;
    // A longer path would not fit a slot of the list, so it is refused before the folder is made.
    // mkdtemp then writes the final name into path_ itself.
    if (path_.size() >= PATH_MAX) {
        errno = ENAMETOOLONG;
    } else if (mkdtemp(path_.data()) != nullptr) {
        RemoveOnSignal(path_);
        return;
    }
    throw WriteError(
        Format(Tr("cannot create a file for %s: %s"), {Tr("the report"), std::strerror(errno)}));
}

ScratchFolder::~ScratchFolder() {
    const SignalsHeld held;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
    NoLongerRemoveOnSignal(path_);
}
