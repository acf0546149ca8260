// Writes the benchmark roster: `make-roster COUNT` prints COUNT names, one a
// line, as the readings tool reads them from standard input.

#include "CyrillicRoster.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: make-roster COUNT\n", stderr);
        return 2;
    }
    std::string text;
    for (const std::string& name : CyrillicRoster(std::strtoull(argv[1], nullptr, 10))) {
        text += name;
        text += '\n';
    }
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() ? 0 : 1;
}
