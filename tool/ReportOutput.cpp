#include "ReportOutput.h"

#include "RemovedOnSignal.h"
#include "ToolErrors.h"
#include "Translation.h"

#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>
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

// The folder part of `path`, up to its last '/' included.
std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Whether `link` is one of the kernel's links to an open file
// (/proc/self/fd/1, which /dev/stdout names): what it leads to is the file
// itself, not the name its text shows ("pipe:[1234]", a deleted file), and
// a replacement by that name would miss it.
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

// The file that `path` finally names, links followed, or empty when the
// report is written straight into it: it is no regular file, or a link of
// the process's open files leads to it. QSaveFile replaces a device as if
// it were a file, and follows the text of a link of /proc.
std::string ReplacedFile(const std::string& path) {
    struct stat followed{};
    if (stat(path.c_str(), &followed) == 0 && !S_ISREG(followed.st_mode)) {
        return {};
    }
    std::string current = path;
    // As many links as the kernel follows in a path (Linux's MAXSYMLINKS).
    for (int links = 0; links <= 40; ++links) {
        struct stat own{};
        if (lstat(current.c_str(), &own) != 0 || !S_ISLNK(own.st_mode)) {
            return current;
        }
        if (IsProcessFileLink(current)) {
            return {};
        }
        std::error_code error;
        const std::string text = std::filesystem::read_symlink(current, error).string();
        if (error) {
            errno = error.value();
            throw WriteError(Format(Tr("cannot write %s: %s"), {path, std::strerror(errno)}));
        }
        current = text.starts_with('/') ? text : FolderOf(current) + text;
    }
    errno = ELOOP;
    throw WriteError(Format(Tr("cannot write %s: %s"), {path, std::strerror(errno)}));
}

// QSaveFile links its file in as the name plus ".XXXXXX" before the rename,
// which a name this close to the folder's limit has no room for: it writes
// instead a shorter hidden name, renamed once complete.
constexpr std::size_t kSaveSuffix = 7;

std::string ShortenedName(const std::string& file, std::size_t nameMax) {
    constexpr std::string_view kPart = ".part";
    std::size_t kept = std::min(file.size(), nameMax - kSaveSuffix - 1 - kPart.size());
    // Not inside a character: a UTF-8 continuation byte is 10xxxxxx.
    while (kept > 0 && (static_cast<unsigned char>(file[kept]) & 0xc0) == 0x80) {
        --kept;
    }
    return "." + file.substr(0, kept) + std::string(kPart);
}

// The extended attributes of `from`, its ACL among them, given to the file
// open as `to`, as a shell's `>` would keep them by writing in place. After
// the mode: an ACL sets the group's bits to its mask.
void CopyExtendedAttributes(const std::string& from, int to, const std::string& path) {
    const auto failed = [&path] {
        throw WriteError(Format(Tr("cannot keep the extended attributes of %s: %s"),
                                {path, std::strerror(errno)}));
    };
    ssize_t size = listxattr(from.c_str(), nullptr, 0);
    if (size < 0) {
        if (errno == ENOTSUP) {
            return; // the file system has none
        }
        failed();
    }
    std::vector<char> names(static_cast<std::size_t>(size));
    size = listxattr(from.c_str(), names.data(), names.size());
    if (size < 0) {
        failed();
    }
    names.resize(static_cast<std::size_t>(size));
    std::vector<char> value;
    for (std::size_t at = 0; at < names.size(); at += std::strlen(names.data() + at) + 1) {
        const char* name = names.data() + at;
        const ssize_t length = getxattr(from.c_str(), name, nullptr, 0);
        value.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
        if (length < 0 || getxattr(from.c_str(), name, value.data(), value.size()) != length ||
            fsetxattr(to, name, value.data(), value.size(), 0) != 0) {
            failed();
        }
    }
}

// A file system that cannot sync a folder (EINVAL) keeps its names its own way.
void SyncFolderOf(const std::string& file, const std::string& path) {
    const std::string folder = FolderOf(file);
    const int descriptor =
        open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        ThrowWriteError(Format(Tr("cannot write %s"), {path}));
    }
    const bool synced = fsync(descriptor) == 0 || errno == EINVAL;
    const int error = errno;
    close(descriptor);
    if (!synced) {
        errno = error;
        ThrowWriteError(Format(Tr("cannot write %s"), {path}));
    }
}

} // namespace

ReportOutput::ReportOutput(std::FILE* standardOutput)
    : stream_(standardOutput) {}

ReportOutput::ReportOutput(const std::string& path)
    : path_(path) {
    const std::string replaced = ReplacedFile(path_);
    if (!replaced.empty()) {
        replaceBy(path_, replaced);
        return;
    }
    // No O_CREAT: it exists, and if it went meanwhile, nothing is made in
    // its place. O_TRUNC only matters for a regular file that a link of
    // /proc leads to (--output=/dev/stdout > file), which it empties as a
    // shell's redirection would.
    const int descriptor = open(path_.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0 || (stream_ = fdopen(descriptor, "wb")) == nullptr) {
        const int error = errno;
        if (descriptor >= 0) {
            close(descriptor);
        }
        errno = error;
        ThrowWriteError(Format(Tr("cannot write %s"), {path_}));
    }
    ownStream_ = true;
}

void ReportOutput::replaceBy(const std::string& path, const std::string& replaced) {
    // A file that a shell's `>` could not write is not replaced either,
    // though its folder would allow the rename.
    if (faccessat(AT_FDCWD, replaced.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT) {
        ThrowWriteError(Format(Tr("cannot write %s"), {path}));
    }
    const std::string folder = FolderOf(replaced);
    const std::string file = replaced.substr(folder.size());
    const long nameMax = pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    std::string written = replaced;
    if (nameMax > 0 && file.size() + kSaveSuffix > static_cast<std::size_t>(nameMax)) {
        written = folder + ShortenedName(file, static_cast<std::size_t>(nameMax));
        renamedTo_ = replaced;
    }
    save_ = std::make_unique<QSaveFile>(QString::fromLocal8Bit(written));
    const SignalsHeld held;
    if (!save_->open(QIODevice::WriteOnly)) {
        throw WriteError(Format(Tr("cannot create a file for %s: %s"),
                                {path, save_->errorString().toStdString()}));
    }
    // Where the folder's file system has no unnamed files, QSaveFile's has a
    // name, which a signal must not leave behind.
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", save_->handle());
    std::error_code error;
    const std::string temporary = std::filesystem::read_symlink(link, error).string();
    if (!error && !temporary.ends_with(" (deleted)")) {
        visibleTemporary_ = temporary;
        RemoveOnSignal(visibleTemporary_);
    }
    struct stat status{};
    if (stat(replaced.c_str(), &status) != 0) {
        return; // a new file, with the permissions any new file gets
    }
    // Root may give the file to anyone; others only to a group of their own,
    // and otherwise keep the file as their own. Owner first: a change of
    // owner clears the set-user-ID and set-group-ID bits.
    const int descriptor = save_->handle();
    [[maybe_unused]] const bool owned =
        fchown(descriptor, status.st_uid, status.st_gid) == 0 ||
        fchown(descriptor, static_cast<uid_t>(-1), status.st_gid) == 0;
    if (fchmod(descriptor, status.st_mode & 07777) != 0) {
        throw WriteError(Format(Tr("cannot write %s: %s"), {path, std::strerror(errno)}));
    }
    CopyExtendedAttributes(replaced, descriptor, path);
}

ReportOutput::~ReportOutput() {
    if (ownStream_ && stream_ != nullptr) {
        std::fclose(stream_);
    }
    if (save_) {
        const SignalsHeld held;
        save_.reset(); // removes what was not committed
        if (!visibleTemporary_.empty()) {
            NoLongerRemoveOnSignal(visibleTemporary_);
        }
    }
}

void ReportOutput::write(std::string_view bytes) {
    if (save_) {
        if (save_->write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size())) {
            throw WriteError(
                Format(Tr("cannot write %s: %s"), {path_, save_->errorString().toStdString()}));
        }
    } else if (std::fwrite(bytes.data(), 1, bytes.size(), stream_) != bytes.size()) {
        ThrowWriteError(Tr("cannot write the output"));
    }
}

void ReportOutput::copyFrom(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path.c_str(), "rb"),
                                                             &std::fclose);
    if (!in) {
        throw WriteError(Format(Tr("cannot read back the report: %s"), {std::strerror(errno)}));
    }
    char buffer[65536];
    std::size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, in.get())) > 0) {
        write({buffer, count});
    }
    if (std::ferror(in.get())) {
        throw WriteError(Format(Tr("cannot read back the report: %s"), {std::strerror(errno)}));
    }
}

void ReportOutput::commit() {
    if (save_) {
        // The signals held from the file's rename to the list's change.
        const SignalsHeld held;
        const bool committed = save_->commit();
        if (!visibleTemporary_.empty()) {
            NoLongerRemoveOnSignal(visibleTemporary_);
            visibleTemporary_.clear();
        }
        if (!committed) {
            throw WriteError(
                Format(Tr("cannot write %s: %s"), {path_, save_->errorString().toStdString()}));
        }
        const QByteArray written = save_->fileName().toLocal8Bit();
        if (!renamedTo_.empty() && std::rename(written.constData(), renamedTo_.c_str()) != 0) {
            const int error = errno;
            std::remove(written.constData());
            errno = error;
            ThrowWriteError(Format(Tr("cannot write %s"), {path_}));
        }
        // QSaveFile has synced the file; the new name lasts once its folder
        // is synced too.
        SyncFolderOf(renamedTo_.empty() ? std::string(written.constData()) : renamedTo_, path_);
        return;
    }
    // A device or a pipe is left to itself: flushed, not synced.
    const bool flushed = std::fflush(stream_) == 0;
    if (ownStream_) {
        const int error = errno;
        const bool closed = std::fclose(stream_) == 0;
        stream_ = nullptr;
        if (!flushed || !closed) {
            errno = flushed ? errno : error;
            ThrowWriteError(Format(Tr("cannot write %s"), {path_}));
        }
    } else if (!flushed) {
        ThrowWriteError(Tr("cannot write the output"));
    }
}
