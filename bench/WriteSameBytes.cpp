// The floor for the readings tool's throughput: a process that reads its
// standard input as the tool does (64 KiB freads into memory), then writes
// the bytes of a saved report at once, with no computation between. The
// saved report is mapped, not copied, so the floor pays for moving the bytes
// out and nothing else.

#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string ReadAll(std::FILE* in) {
    std::string text;
    char buffer[65536];
    std::size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
        text.append(buffer, count);
    }
    return text;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: write-same-bytes SAVED-REPORT < INPUT > OUTPUT\n", stderr);
        return 2;
    }
    const std::string input = ReadAll(stdin);

    const int saved = open(argv[1], O_RDONLY);
    struct stat status {};
    if (saved < 0 || fstat(saved, &status) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    void* bytes =
        size == 0 ? nullptr : mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, saved, 0);
    if (bytes == MAP_FAILED) {
        std::perror(argv[1]);
        return 1;
    }
    const bool written = std::fwrite(bytes, 1, size, stdout) == size && std::fflush(stdout) == 0;
    return written ? 0 : 1;
}
