#include "InputEncoding.h"

#include "ToolErrors.h"
#include "Translation.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <memory>
#include <vector>

namespace {

struct IconvCloser {
    void operator()(iconv_t descriptor) const { iconv_close(descriptor); }
};
using Iconv = std::unique_ptr<std::remove_pointer_t<iconv_t>, IconvCloser>;

Iconv OpenToUtf8(const std::string& encoding) {
    const iconv_t descriptor = iconv_open("UTF-8", encoding.c_str());
    if (descriptor == reinterpret_cast<iconv_t>(-1)) {
        throw InputError(Format(Tr("unknown input encoding '%s': use a name that iconv knows, "
                                   "e.g. windows-1251 or UTF-16"),
                                {encoding}));
    }
    return Iconv(descriptor);
}

} // namespace

std::string DecodeInput(std::string_view bytes, const std::string& encoding,
                        const std::string& what) {
    const Iconv converter = OpenToUtf8(encoding);
    std::string text;
    // A Cyrillic code page doubles in UTF-8; a CJK one can triple.
    text.resize(bytes.size() * 2 + 16);
    // iconv's interface takes a non-const input pointer but does not write
    // through it.
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    std::size_t written = 0;
    while (true) {
        char* out = text.data() + written;
        std::size_t outLeft = text.size() - written;
        // With the input used up, one more call writes what the state still
        // holds (a stateful encoding's return to its initial shift).
        const bool flushing = inLeft == 0;
        const std::size_t result = flushing
                                       ? iconv(converter.get(), nullptr, nullptr, &out, &outLeft)
                                       : iconv(converter.get(), &in, &inLeft, &out, &outLeft);
        const int error = errno;
        written = static_cast<std::size_t>(out - text.data());
        if (result != static_cast<std::size_t>(-1)) {
            if (flushing) {
                break;
            }
            continue;
        }
        if (error == E2BIG) {
            text.resize(text.size() * 2);
            continue;
        }
        const auto line = std::count(text.data(), text.data() + written, '\n') + 1;
        const std::vector<std::string> arguments = {std::to_string(line), what, encoding};
        if (error == EINVAL) {
            throw InputError(Format(Tr("line %s of %s ends inside a character of %s"), arguments));
        }
        throw InputError(Format(Tr("line %s of %s is not valid %s"), arguments));
    }
    text.resize(written);
    return text;
}
