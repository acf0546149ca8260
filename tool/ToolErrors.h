#pragma once

#include <stdexcept>
#include <string>

// How the tool fails. A refused run is reported before anything is
// written, with the hint to --help, and exits with code 2; a report that
// cannot be written exits with code 1.

// The run is refused: nothing is written.
class RefusedRun : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Options and arguments that make no sense, alone or together.
class UsageError : public RefusedRun {
public:
    using RefusedRun::RefusedRun;
};

// What a roster or a --check file holds, or what no report can carry.
class InputError : public RefusedRun {
public:
    using RefusedRun::RefusedRun;
};

// The report could not be written.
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
