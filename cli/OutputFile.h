#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>

// The report could not be written: the tool exits with code 1.
class WriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file written under a temporary name in the folder of `path` and renamed
// to `path` once complete, so that `path` never holds a partial report: a
// failed or abandoned write leaves whatever was there before.
class OutputFile {
public:
    // Creates the temporary file. Throws WriteError.
    explicit OutputFile(std::string path);
    // Removes the temporary file unless Commit() succeeded.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    std::FILE* stream() const { return stream_; }
    const std::string& temporaryPath() const { return temporaryPath_; }

    // Closes the stream, or the file that someone else wrote under
    // temporaryPath() after CloseStream(), and renames it. Throws WriteError.
    void Commit();

    // For a writer that opens temporaryPath() itself. Throws WriteError.
    void CloseStream();

private:
    std::string path_;
    std::string temporaryPath_;
    std::FILE* stream_ = nullptr;
    bool committed_ = false;
};

// A scratch file for a writer that needs a file name, removed on
// destruction. Throws WriteError.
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
