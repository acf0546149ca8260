#include "ReadingsTool.h"

#include <csignal>

int main(int argc, char* argv[]) {
    // A closed pipe is reported as a write error rather than killing silently.
    std::signal(SIGPIPE, SIG_IGN);
    return RunReadingsTool(std::vector<std::string>(argv + 1, argv + argc), stdin, stdout, stderr);
}
