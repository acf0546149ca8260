#pragma once

#include <csignal>
#include <string>

// Files and folders of the tool's own that SIGINT, SIGTERM or SIGHUP must not
// leave behind: the tool removes them, then ends by the signal as it would
// have without a handler. A signal ignored when the tool starts (SIGHUP
// under nohup) stays ignored.

// The three signals held back for the lifetime of the object, so that a
// file and the list of what to remove change together.
class SignalsHeld {
public:
    SignalsHeld();
    ~SignalsHeld();
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t previous_;
};

// With the signals held. `path` is a file, or a folder of files, at most
// PATH_MAX bytes; at most two at a time.
void RemoveOnSignal(const std::string& path);
void NoLongerRemoveOnSignal(const std::string& path);

// A private folder for files a writer makes by name, the workbook's and its
// writer's scratch files: made in TMPDIR (or /tmp) and removed with all it
// holds on destruction and by a signal. Throws WriteError.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};
