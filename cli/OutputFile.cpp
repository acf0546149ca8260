#include "OutputFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Reason() {
    return std::strerror(errno);
}

// A file made by mkstemp from `pattern` (ending in XXXXXX), its descriptor
// returned and the pattern filled in.
int MakeTemporary(std::string& pattern, const std::string& forWhat) {
    const int descriptor = mkstemp(pattern.data());
    if (descriptor < 0) {
        throw WriteError("cannot create a file for " + forWhat + ": " + Reason());
    }
    return descriptor;
}

} // namespace

OutputFile::OutputFile(std::string path)
    : path_(std::move(path)) {
    const auto slash = path_.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : path_.substr(0, slash + 1);
    const std::string file = slash == std::string::npos ? path_ : path_.substr(slash + 1);
    // Hidden, and named after the report, should it be left by a crash.
    temporaryPath_ = folder + "." + file + ".XXXXXX";
    const int descriptor = MakeTemporary(temporaryPath_, path_);
    // mkstemp makes the file private; the report gets the permissions any
    // new file would.
    const mode_t mask = umask(0);
    umask(mask);
    stream_ = fdopen(descriptor, "wb");
    if (fchmod(descriptor, 0666 & ~mask) != 0 || stream_ == nullptr) {
        const std::string reason = Reason();
        if (stream_ != nullptr) {
            std::fclose(stream_);
        } else {
            close(descriptor);
        }
        std::remove(temporaryPath_.c_str());
        throw WriteError("cannot write " + path_ + ": " + reason);
    }
}

OutputFile::~OutputFile() {
    if (stream_ != nullptr) {
        std::fclose(stream_);
    }
    if (!committed_) {
        std::remove(temporaryPath_.c_str());
    }
}

void OutputFile::CloseStream() {
    if (stream_ == nullptr) {
        return;
    }
    // fsync: a rename that outlives a crash must not point at bytes that
    // never reached the disk.
    const bool written =
        std::fflush(stream_) == 0 && (fsync(fileno(stream_)) == 0 || errno == EINVAL);
    const std::string reason = Reason();
    const bool closed = std::fclose(stream_) == 0;
    stream_ = nullptr;
    if (!written || !closed) {
        throw WriteError("cannot write " + path_ + ": " + (written ? Reason() : reason));
    }
}

void OutputFile::Commit() {
    CloseStream();
    if (std::rename(temporaryPath_.c_str(), path_.c_str()) != 0) {
        throw WriteError("cannot write " + path_ + ": " + Reason());
    }
    committed_ = true;
}

ScratchFile::ScratchFile() {
    const char* folder = std::getenv("TMPDIR");
    path_ = std::string(folder != nullptr && *folder != '\0' ? folder : "/tmp") +
            "/cylinder-lab-readings.XXXXXX";
    close(MakeTemporary(path_, "the report"));
}

ScratchFile::~ScratchFile() {
    std::remove(path_.c_str());
}

void ScratchFile::CopyTo(std::FILE* out) const {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path_.c_str(), "rb"),
                                                             &std::fclose);
    if (!in) {
        throw WriteError("cannot read back the report: " + Reason());
    }
    char buffer[65536];
    std::size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, in.get())) > 0) {
        if (std::fwrite(buffer, 1, count, out) != count) {
            throw WriteError("cannot write the output: " + Reason());
        }
    }
    if (std::ferror(in.get())) {
        throw WriteError("cannot read back the report: " + Reason());
    }
}
