#include "ReadingsTool.h"
#include "Translation.h"

#include <csignal>
#include <cstdio>

int main(int argc, char* argv[]) {
    UseTheLocalesLanguage();
    // A reader that closes the pipe early (`| head -1`) ends the tool as it
    // ends cat, silently and by SIGPIPE, so that a shell or a pipefail sees
    // the usual status. But not by the signal itself, at the write: SIGPIPE
    // is ignored, the write fails with EPIPE, and the tool first unwinds, so
    // that a workbook's scratch file is removed. Any other write error, a
    // full disk among them, is still reported.
    std::signal(SIGPIPE, SIG_IGN);
    // The tool writes its report in large pieces of its own; through the
    // stream's buffer each would take two writes.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const int status =
        RunReadingsTool(std::vector<std::string>(argv + 1, argv + argc), stdin, stdout, stderr);
    if (status == kExitBrokenPipe) {
        std::signal(SIGPIPE, SIG_DFL);
        std::raise(SIGPIPE);
    }
    return status;
}
