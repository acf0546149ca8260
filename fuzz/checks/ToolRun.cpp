/*
 * Cuts fuzz bytes into arguments and standard input, and runs the tool in this process on memory
 * streams, so a run needs no child process. Both output streams have to be closed before their
 * text is read.
 */
#include "ToolRun.h"

#include "ReadingsTool.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace {

constexpr char kArgumentEnd = '\0';
constexpr char kStandardInputStart = '\x1e';

// An open_memstream stream and its buffer, read back once closed.
class MemoryOutput {
public:
    MemoryOutput()
        : stream_(open_memstream(&buffer_, &size_)) {
        if (stream_ == nullptr) {
            throw std::runtime_error("open_memstream failed");
        }
    }
    // The stream is closed before the buffer is freed, since closing still writes to it; the
    // buffer is malloc's, hence free.
    ~MemoryOutput() {
        if (stream_ != nullptr) {
            std::fclose(stream_);
        }
        std::free(buffer_);
    }
    // The stream holds the addresses of buffer_ and size_, so a copy would leave it pointing into
    // the other object.
    MemoryOutput(const MemoryOutput&) = delete;
    MemoryOutput& operator=(const MemoryOutput&) = delete;

    std::FILE* stream() const { return stream_; }

    std::string close() {
        // Closing flushes and brings buffer_ and size_ up to date. The null then keeps the
        // destructor from closing again; a second call to close() is not allowed.
        std::fclose(stream_);
        stream_ = nullptr;
        return std::string(buffer_, size_);
    }

private:
    // These two stay ahead of stream_: members are initialised in this order, and later
    // initialisers could overwrite what open_memstream stored.
    char* buffer_ = nullptr;
    std::size_t size_ = 0;
    std::FILE* stream_;
};

} // namespace

ToolInput SplitToolInput(std::string_view bytes) {
    ToolInput input;
    const auto inputStart = bytes.find(kStandardInputStart);
    std::string_view arguments = bytes.substr(0, inputStart);
    if (inputStart != std::string_view::npos) {
        input.standardInput = bytes.substr(inputStart + 1);
    }
    if (arguments.empty()) {
        return input;
    }
    while (true) {
        const auto end = arguments.find(kArgumentEnd);
        // Empty arguments are kept: "a\0\0b" gives three, and "a\0" gives "a" and an empty one.
        input.arguments.emplace_back(arguments.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        arguments.remove_prefix(end + 1);
    }
    return input;
}

ToolResult RunToolInMemory(const ToolInput& input) {
    // A copy because fmemopen wants a writable buffer; declared before `in` so that it outlives
    // the stream.
    std::string inBuffer = input.standardInput;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(
        fmemopen(inBuffer.data(), input.standardInput.size(), "r"), &std::fclose);
    if (!in) {
        throw std::runtime_error("fmemopen failed");
    }
    MemoryOutput out, err;
    ToolResult result;
    result.exitCode = RunReadingsTool(input.arguments, in.get(), out.stream(), err.stream());
    result.out = out.close();
    result.err = err.close();
    return result;
}
