#include "ReadingsTool.h"

#include <csignal>
#include <cstdio>

int main(int argc, char* argv[]) {
    // A closed pipe is reported as a write error rather than killing silently.
    std::signal(SIGPIPE, SIG_IGN);
    // The tool writes its report in large pieces of its own; through the
    // stream's buffer each would take two writes.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    return RunReadingsTool(std::vector<std::string>(argv + 1, argv + argc), stdin, stdout, stderr);
}
