/*
 * Starts a child process with its three standard streams tied to temporary files, and returns its
 * exit status and outputs once it has ended. The input is written in full before the start, and
 * the outputs are read only after the child is reaped, so neither side waits for the other.
 * StartedProcess owns the files and the child; RunProcess builds one and waits for it at once.
 */
#include "RunProcess.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Files rather than pipes: no deadlock however much either side writes.
class TempFile {
public:
    TempFile() {
        char name[] = "/tmp/cylinder-lab-test-XXXXXX";
        fd_ = mkstemp(name);
        if (fd_ < 0) {
            throw std::runtime_error("cannot create a temporary file");
        }
        // The name goes at once, but the file lives on until its last descriptor is closed, so
        // nothing is left in the directory even if the test crashes.
        unlink(name);
    }
    ~TempFile() { close(fd_); }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    int fd() const { return fd_; }

    void write(const std::string& text) {
        if (!text.empty() &&
            ::write(fd_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
            throw std::runtime_error("cannot write a temporary file");
        }
        // The child's duplicated descriptor shares this file offset; without the rewind it would
        // start reading at the end of the input.
        lseek(fd_, 0, SEEK_SET);
    }

    std::string readAll() {
        std::string text;
        // The child's writes moved the shared offset to the end of its output, so reading has to
        // start over from the beginning.
        lseek(fd_, 0, SEEK_SET);
        char buffer[65536];
        ssize_t count;
        while ((count = read(fd_, buffer, sizeof buffer)) > 0) {
            text.append(buffer, static_cast<std::size_t>(count));
        }
        return text;
    }

private:
    int fd_ = -1;
};

// An overridden name is left out of the inherited entries and then added with its new value, so it
// does not appear twice. With LANG=C inherited and LANG set to "de", only LANG=de remains; with
// kUnset, neither does.
std::vector<std::string> MergedEnvironment(const std::map<std::string, std::string>& overrides) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable(*entry);
        const std::string name = variable.substr(0, variable.find('='));
        if (overrides.count(name) == 0) {
            result.push_back(variable);
        }
    }
    for (const auto& [name, value] : overrides) {
        if (value != kUnset) {
            result.push_back(name + "=" + value);
        }
    }
    return result;
}

// Builds the null-terminated array that posix_spawn expects. The pointers lead into the given
// strings, which must stay alive and unchanged while it is used.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) {
        pointers.push_back(s.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

struct StartedProcess::Files {
    TempFile in, out, err;
};

StartedProcess::StartedProcess(const std::string& program,
                               const std::vector<std::string>& arguments, const std::string& input,
                               const std::map<std::string, std::string>& environment)
    : files_(std::make_unique<Files>()) {
    files_->in.write(input);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, files_->in.fd(), 0);
    posix_spawn_file_actions_adddup2(&actions, files_->out.fd(), 1);
    posix_spawn_file_actions_adddup2(&actions, files_->err.fd(), 2);

    std::vector<std::string> argv = {program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envp = MergedEnvironment(environment);
    auto argvPointers = Pointers(argv);
    auto envpPointers = Pointers(envp);

    // The program is taken as a path and not searched for in PATH.
    const int spawnError = posix_spawn(&pid_, program.c_str(), &actions, nullptr,
                                       argvPointers.data(), envpPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawnError != 0) {
        // Thrown from the constructor, so the destructor does not run with a pid_ of 0, which kill
        // would take as the caller's whole process group.
        throw std::runtime_error("cannot start " + program);
    }
}

StartedProcess::~StartedProcess() {
    if (!waited_) {
        // Skipped once the child is reaped, since its pid may by then belong to another process.
        // The wait after the kill keeps a zombie from staying behind.
        kill(pid_, SIGKILL);
        wait();
    }
}

ProcessResult StartedProcess::wait() {
    int status = 0;
    // A signal arriving in the test process can interrupt the wait, which is then simply repeated.
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    waited_ = true;
    ProcessResult result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    result.out = files_->out.readAll();
    result.err = files_->err.readAll();
    return result;
}

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& input,
                         const std::map<std::string, std::string>& environment) {
    return StartedProcess(program, arguments, input, environment).wait();
}
