#include "BoundedInput.h"

#include "ToolErrors.h"
#include "Translation.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

std::string InputCapText(std::size_t cap) {
    constexpr std::size_t kMebibyte = std::size_t{1} << 20;
    if (cap >= kMebibyte && cap % kMebibyte == 0) {
        return Format(Tr("%s MiB"), {std::to_string(cap / kMebibyte)});
    }
    return Format(TrPlural("%s byte", "%s bytes", cap), {std::to_string(cap)});
}

std::string ReadBounded(std::FILE* in, const std::string& what, std::size_t cap) {
    std::string text;
    char buffer[65536];
    while (text.size() < cap) {
        const std::size_t wanted = std::min(sizeof buffer, cap - text.size());
        const std::size_t count = std::fread(buffer, 1, wanted, in);
        // Grown by doubling as append would, but never past the cap: a
        // roster just under it takes no twice its size.
        if (text.size() + count > text.capacity()) {
            text.reserve(std::min(cap, std::max(text.size() + count, 2 * text.capacity())));
        }
        text.append(buffer, count);
        if (count < wanted) {
            break; // the end, or an error
        }
    }
    if (text.size() == cap && !std::ferror(in)) {
        // One byte more tells a stream of exactly `cap` bytes from a longer one.
        char extra;
        if (std::fread(&extra, 1, 1, in) == 1) {
            throw InputError(Format(Tr("%s is larger than %s, the most the tool reads"),
                                    {what, InputCapText(cap)}));
        }
    }
    if (std::ferror(in)) {
        throw InputError(Format(Tr("cannot read %s: %s"), {what, std::strerror(errno)}));
    }
    return text;
}
