#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

class QSaveFile;

// Where the report goes: standard output, or --output's file, written one of
// two ways.
//
// A regular file, or a name not taken yet, is written through QSaveFile: an
// unnamed file in its folder that replaces it once complete, so that it never
// holds a partial report and a failed or abandoned write leaves what was
// there before. QSaveFile follows a symbolic link to the file it names and
// keeps its permissions; the owner and group are kept here where permitted.
//
// Anything else cannot be replaced, and is written straight into: a device,
// a FIFO, standard output through /dev/stdout or /proc/self/fd/1.
class ReportOutput {
public:
    explicit ReportOutput(std::FILE* standardOutput);
    // Throws WriteError.
    explicit ReportOutput(const std::string& path);
    // Without commit(), a replacement is dropped and the file left as it was.
    ~ReportOutput();
    ReportOutput(const ReportOutput&) = delete;
    ReportOutput& operator=(const ReportOutput&) = delete;

    // Throws WriteError, or BrokenPipe when the reader has gone.
    void write(std::string_view bytes);
    // The file's bytes. Throws WriteError.
    void copyFrom(const std::string& path);
    // Throws WriteError.
    void commit();

private:
    void replaceBy(const std::string& path, const std::string& replaced);

    std::string path_;                // as given, for messages
    std::FILE* stream_ = nullptr;     // written straight into
    bool ownStream_ = false;          // opened here, closed here
    std::unique_ptr<QSaveFile> save_; // or replaced
    std::string renamedTo_;           // where a shortened QSaveFile's file goes
    std::string visibleTemporary_;    // QSaveFile's own, where it has a name
};
