#pragma once

#include <map>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

struct ProcessResult {
    int exitCode = -1; // -1 when the process did not exit normally
    int signal = 0;    // the signal that ended it, 0 when it exited
    std::string out;
    std::string err;
};

inline constexpr const char* kUnset = "<unset>";

// Runs `program` with `arguments`, feeding `input` on standard input, and
// collects both outputs. `environment` overrides inherited variables; the
// value kUnset removes one.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& input = {},
                         const std::map<std::string, std::string>& environment = {});

// RunProcess in two steps, for a test that acts while the process runs:
// started by the constructor, waited for by Wait(). A process not waited
// for is killed (SIGKILL) and reaped on destruction.
class StartedProcess {
public:
    StartedProcess(const std::string& program, const std::vector<std::string>& arguments,
                   const std::string& input = {},
                   const std::map<std::string, std::string>& environment = {});
    ~StartedProcess();
    StartedProcess(const StartedProcess&) = delete;
    StartedProcess& operator=(const StartedProcess&) = delete;

    pid_t pid() const { return pid_; }
    ProcessResult wait();

private:
    struct Files;
    std::unique_ptr<Files> files_;
    pid_t pid_ = 0;
    bool waited_ = false;
};
