#pragma once

#include <cstddef>
#include <cstdio>
#include <stdexcept>
#include <string>

// The report could not be written: the tool exits with code 1.
class WriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The reader of a pipe went away before the report was all out (`| head`):
// nothing to report, the tool ends quietly.
class BrokenPipe : public WriteError {
public:
    using WriteError::WriteError;
};

// Throws BrokenPipe when errno is EPIPE, else WriteError: `message`, ": "
// and errno's text.
[[noreturn]] void ThrowWriteError(const std::string& message);

// --output's file, written one of two ways.
//
// A regular file, or a name not taken yet, is written under a temporary name
// in its folder and renamed over it once complete, so that it never holds a
// partial report: a failed or abandoned write (SIGINT, SIGTERM and SIGHUP
// included) leaves whatever was there before. The new file keeps the
// permissions of the one it replaces, and its owner and group where
// permitted; a new one gets the permissions any new file would. A symbolic
// link is followed, through a chain and relative links, and the file it
// finally names is replaced; the link stays.
//
// Anything else cannot be replaced, and is written straight into: a device,
// a FIFO, standard output through /dev/stdout or /proc/self/fd/1.
class OutputFile {
public:
    // Creates the temporary file, or opens the file to write straight into.
    // Throws WriteError.
    explicit OutputFile(std::string path);
    // Removes the temporary file unless Commit() succeeded.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    std::FILE* stream() const { return stream_; }

    // Whether the report goes to a temporary file that replaces the file
    // once complete; false when it is written straight into it.
    bool replaces() const { return !temporaryPath_.empty(); }
    // Empty unless replaces().
    const std::string& temporaryPath() const { return temporaryPath_; }

    // Closes the stream, or the file that someone else wrote under
    // temporaryPath() after CloseStream(), and renames it over the file.
    // Throws WriteError.
    void Commit();

    // For a writer that opens temporaryPath() itself. Throws WriteError.
    void CloseStream();

private:
    std::string path_;            // as given, for messages
    std::string replacedPath_;    // the file renamed over, links followed
    std::string temporaryPath_;   // empty when written straight into
    std::FILE* stream_ = nullptr; // until closed
    bool committed_ = false;
};

// The name of the temporary file for a file named `file` in a folder whose
// names hold at most `nameMax` bytes: "." + file + ".XXXXXX" (for mkstemp),
// `file` cut short, on a UTF-8 character's boundary, where the whole would
// be too long.
std::string TemporaryName(const std::string& file, std::size_t nameMax);

// A scratch file for a writer that needs a file name, removed on
// destruction and by SIGINT, SIGTERM and SIGHUP. Throws WriteError.
class ScratchFile {
public:
    ScratchFile();
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string& path() const { return path_; }

    // Copies the file's bytes to `out`. Throws WriteError.
    void CopyTo(std::FILE* out) const;

private:
    std::string path_;
};
