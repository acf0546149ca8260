#include "OutputFile.h"

#include "Translation.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/magic.h>
#include <sys/vfs.h>
#endif

void ThrowWriteError(const std::string& message) {
    const int error = errno;
    if (error == EPIPE) {
        throw BrokenPipe(message + ": " + std::strerror(error));
    }
    throw WriteError(message + ": " + std::strerror(error));
}

namespace {

std::string Reason() {
    return std::strerror(errno);
}

// --- Temporary files removed when a signal ends the tool --------------------

constexpr std::array kCleanupSignals = {SIGINT, SIGTERM, SIGHUP};

// The temporary files to remove should one of kCleanupSignals end the tool:
// the report's and a scratch file's. Kept where a signal handler may read
// them, and changed only while those signals are blocked.
char gDoomedPaths[2][PATH_MAX];
std::size_t gDoomedCount = 0;
// What each signal did before the handler was installed; nullopt for one
// left alone because it was ignored (SIGHUP under nohup stays ignored).
std::array<std::optional<struct sigaction>, kCleanupSignals.size()> gPreviousActions;

// Async-signal-safe: unlink, sigaction and raise only.
extern "C" void RemoveTemporaryFilesAndDie(int signal) {
    for (const char* path : gDoomedPaths) {
        if (path[0] != '\0') {
            unlink(path);
        }
    }
    // Killed by the signal as if there were no handler, so that the exit
    // status says so. The signal is blocked in the handler; raised now, it
    // arrives as the handler returns.
    struct sigaction action{};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    raise(signal);
}

// kCleanupSignals held back for the lifetime of the object, so that the
// list of files to remove and the files themselves change together.
class CleanupSignalsBlocked {
public:
    CleanupSignalsBlocked() {
        sigset_t set;
        sigemptyset(&set);
        for (const int signal : kCleanupSignals) {
            sigaddset(&set, signal);
        }
        sigprocmask(SIG_BLOCK, &set, &previous_);
    }
    ~CleanupSignalsBlocked() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
    CleanupSignalsBlocked(const CleanupSignalsBlocked&) = delete;
    CleanupSignalsBlocked& operator=(const CleanupSignalsBlocked&) = delete;

private:
    sigset_t previous_;
};

// With the signals blocked.
void RemoveOnSignal(const std::string& path) {
    const auto slot = std::find_if(std::begin(gDoomedPaths), std::end(gDoomedPaths),
                                   [](const char* doomed) { return doomed[0] == '\0'; });
    if (slot == std::end(gDoomedPaths)) {
        return; // never more than the report's and one scratch file
    }
    std::memcpy(*slot, path.c_str(), path.size() + 1);
    if (gDoomedCount++ > 0) {
        return;
    }
    for (std::size_t i = 0; i < kCleanupSignals.size(); ++i) {
        struct sigaction previous{};
        sigaction(kCleanupSignals[i], nullptr, &previous);
        if (previous.sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction action{};
        action.sa_handler = RemoveTemporaryFilesAndDie;
        sigemptyset(&action.sa_mask);
        for (const int signal : kCleanupSignals) {
            sigaddset(&action.sa_mask, signal);
        }
        sigaction(kCleanupSignals[i], &action, nullptr);
        gPreviousActions[i] = previous;
    }
}

// With the signals blocked.
void NoLongerRemoveOnSignal(const std::string& path) {
    for (char* slot : gDoomedPaths) {
        if (slot[0] != '\0' && path == slot) {
            slot[0] = '\0';
            if (--gDoomedCount == 0) {
                for (std::size_t i = 0; i < kCleanupSignals.size(); ++i) {
                    if (gPreviousActions[i]) {
                        sigaction(kCleanupSignals[i], &*gPreviousActions[i], nullptr);
                        gPreviousActions[i].reset();
                    }
                }
            }
            return;
        }
    }
}

// A file made by mkstemp from `pattern` (ending in XXXXXX), its descriptor
// returned and the pattern filled in; removed should a signal end the tool.
int MakeTemporary(std::string& pattern, const std::string& forWhat) {
    if (pattern.size() >= sizeof gDoomedPaths[0]) {
        errno = ENAMETOOLONG;
        throw WriteError(Format(Tr("cannot create a file for %s: %s"), {forWhat, Reason()}));
    }
    const CleanupSignalsBlocked blocked;
    const int descriptor = mkstemp(pattern.data());
    if (descriptor < 0) {
        throw WriteError(Format(Tr("cannot create a file for %s: %s"), {forWhat, Reason()}));
    }
    RemoveOnSignal(pattern);
    return descriptor;
}

void RemoveTemporary(const std::string& path) {
    const CleanupSignalsBlocked blocked;
    std::remove(path.c_str());
    NoLongerRemoveOnSignal(path);
}

// Keeps errno when it fails.
bool RenameTemporary(const std::string& from, const std::string& to) {
    const CleanupSignalsBlocked blocked;
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        return false;
    }
    NoLongerRemoveOnSignal(from);
    return true;
}

// --- Where the report goes ------------------------------------------------

// The folder part of `path`, up to its last '/' included; empty for a name
// in the working folder.
std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string ReadLink(const std::string& path, const std::string& forWhat) {
    std::string target(256, '\0');
    while (true) {
        const ssize_t size = readlink(path.c_str(), target.data(), target.size());
        if (size < 0) {
            throw WriteError(Format(Tr("cannot write %s: %s"), {forWhat, Reason()}));
        }
        if (static_cast<std::size_t>(size) < target.size()) {
            target.resize(static_cast<std::size_t>(size));
            return target;
        }
        target.resize(target.size() * 2);
    }
}

// Whether `link` is one of the kernel's links to an open file
// (/proc/self/fd/1, which /dev/stdout names): what it leads to is the file
// itself, not the name its text shows ("pipe:[1234]", a deleted file), and
// renaming over that name would miss it.
bool IsProcessFileLink([[maybe_unused]] const std::string& link) {
#ifdef __linux__
    const std::string folder = FolderOf(link);
    struct statfs system{};
    return statfs(folder.empty() ? "." : folder.c_str(), &system) == 0 &&
           system.f_type == PROC_SUPER_MAGIC;
#else
    return false;
#endif
}

struct Target {
    bool straightInto = false;           // a device, a FIFO, a process's open file
    std::string path;                    // the file to replace, links followed
    std::optional<struct stat> replaced; // that file, when there is one
};

Target FindTarget(const std::string& path) {
    struct stat followed{};
    const bool exists = stat(path.c_str(), &followed) == 0;
    if (exists && !S_ISREG(followed.st_mode)) {
        return {true, path, std::nullopt};
    }
    // A name that cannot be looked up (a missing folder, no search
    // permission) is left to the temporary file's creation to report.
    std::string current = path;
    // As many links as the kernel follows in a path (Linux's MAXSYMLINKS).
    constexpr int kMostLinks = 40;
    for (int links = 0;; ++links) {
        struct stat own{};
        if (lstat(current.c_str(), &own) != 0 || !S_ISLNK(own.st_mode)) {
            break;
        }
        if (links == kMostLinks) {
            errno = ELOOP;
            throw WriteError(Format(Tr("cannot write %s: %s"), {path, Reason()}));
        }
        if (IsProcessFileLink(current)) {
            return {true, path, std::nullopt};
        }
        const std::string text = ReadLink(current, path);
        current = text.starts_with('/') ? text : FolderOf(current) + text;
    }
    if (exists) {
        // The name found by following the links' texts must be the file
        // itself.
        struct stat found{};
        if (stat(current.c_str(), &found) != 0 || found.st_dev != followed.st_dev ||
            found.st_ino != followed.st_ino) {
            return {true, path, std::nullopt};
        }
        return {false, current, followed};
    }
    // A new file, or one a dangling link names: made where the link points.
    return {false, current, std::nullopt};
}

// The most bytes a name in `folder` may hold.
std::size_t NameMax(const std::string& folder) {
    const long most = pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    return most > 0 ? static_cast<std::size_t>(most) : NAME_MAX;
}

// Gives the temporary file the permissions, and where permitted the owner
// and group, of the file it replaces, or those of any new file. Keeps errno
// when it fails.
bool SetPermissions(int descriptor, const std::optional<struct stat>& replaced) {
    if (!replaced) {
        // mkstemp makes the file private; the report gets the permissions
        // any new file would.
        const mode_t mask = umask(0);
        umask(mask);
        return fchmod(descriptor, 0666 & ~mask) == 0;
    }
    // Root may give the file to anyone; others only to a group of their
    // own, and otherwise keep the file as their own. Owner first: a change
    // of owner clears the set-user-ID and set-group-ID bits.
    [[maybe_unused]] const bool owned =
        fchown(descriptor, replaced->st_uid, replaced->st_gid) == 0 ||
        fchown(descriptor, static_cast<uid_t>(-1), replaced->st_gid) == 0;
    return fchmod(descriptor, replaced->st_mode & 07777) == 0;
}

} // namespace

std::string TemporaryName(const std::string& file, std::size_t nameMax) {
    constexpr std::string_view kSuffix = ".XXXXXX";
    const std::size_t room = nameMax > 1 + kSuffix.size() ? nameMax - 1 - kSuffix.size() : 0;
    std::size_t kept = std::min(file.size(), room);
    // Not inside a character: a UTF-8 continuation byte is 10xxxxxx.
    while (kept > 0 && kept < file.size() &&
           (static_cast<unsigned char>(file[kept]) & 0xc0) == 0x80) {
        --kept;
    }
    // Hidden, and named after the report, should it be left by a crash.
    return "." + file.substr(0, kept) + std::string(kSuffix);
}

OutputFile::OutputFile(std::string path)
    : path_(std::move(path)) {
    Target target = FindTarget(path_);
    if (target.straightInto) {
        // No O_CREAT: it exists, and if it went meanwhile, nothing is made
        // in its place. O_TRUNC only matters for a regular file that a link
        // of /proc leads to (--output=/dev/stdout > file), which it empties
        // as a shell's redirection would.
        const int descriptor = open(path_.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC);
        if (descriptor < 0) {
            ThrowWriteError(Format(Tr("cannot write %s"), {path_}));
        }
        stream_ = fdopen(descriptor, "wb");
        if (stream_ == nullptr) {
            const int error = errno;
            close(descriptor);
            errno = error;
            ThrowWriteError(Format(Tr("cannot write %s"), {path_}));
        }
        return;
    }

    replacedPath_ = std::move(target.path);
    const std::string folder = FolderOf(replacedPath_);
    temporaryPath_ = folder + TemporaryName(replacedPath_.substr(folder.size()), NameMax(folder));
    const int descriptor = MakeTemporary(temporaryPath_, path_);
    stream_ = fdopen(descriptor, "wb");
    if (!SetPermissions(descriptor, target.replaced) || stream_ == nullptr) {
        const std::string reason = Reason();
        if (stream_ != nullptr) {
            std::fclose(stream_);
            stream_ = nullptr;
        } else {
            close(descriptor);
        }
        RemoveTemporary(temporaryPath_);
        throw WriteError(Format(Tr("cannot write %s: %s"), {path_, reason}));
    }
}

OutputFile::~OutputFile() {
    if (stream_ != nullptr) {
        std::fclose(stream_);
    }
    if (replaces() && !committed_) {
        RemoveTemporary(temporaryPath_);
    }
}

void OutputFile::CloseStream() {
    if (stream_ == nullptr) {
        return;
    }
    // fsync: a rename that outlives a crash must not point at bytes that
    // never reached the disk. A device or a pipe is left to itself.
    bool written = std::fflush(stream_) == 0;
    if (written && replaces() && fsync(fileno(stream_)) != 0 && errno != EINVAL) {
        written = false;
    }
    const int error = errno;
    const bool closed = std::fclose(stream_) == 0;
    stream_ = nullptr;
    if (!written || !closed) {
        if (!written) {
            errno = error;
        }
        ThrowWriteError(Format(Tr("cannot write %s"), {path_}));
    }
}

void OutputFile::Commit() {
    CloseStream();
    if (replaces() && !RenameTemporary(temporaryPath_, replacedPath_)) {
        ThrowWriteError(Format(Tr("cannot write %s"), {path_}));
    }
    committed_ = true;
}

ScratchFile::ScratchFile() {
    const char* folder = std::getenv("TMPDIR");
    path_ = std::string(folder != nullptr && *folder != '\0' ? folder : "/tmp") +
            "/cylinder-lab-readings.XXXXXX";
    close(MakeTemporary(path_, Tr("the report")));
}

ScratchFile::~ScratchFile() {
    RemoveTemporary(path_);
}

void ScratchFile::CopyTo(std::FILE* out) const {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path_.c_str(), "rb"),
                                                             &std::fclose);
    if (!in) {
        throw WriteError(Format(Tr("cannot read back the report: %s"), {Reason()}));
    }
    char buffer[65536];
    std::size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, in.get())) > 0) {
        if (std::fwrite(buffer, 1, count, out) != count) {
            ThrowWriteError(Tr("cannot write the output"));
        }
    }
    if (std::ferror(in.get())) {
        throw WriteError(Format(Tr("cannot read back the report: %s"), {Reason()}));
    }
}
