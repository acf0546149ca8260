#include "NameBytes.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace {

// Owns an iconv conversion descriptor.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from))
    {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error(std::string("the C library cannot convert ") + from +
                                     " to " + to);
        }
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    iconv_t handle() const { return cd_; }

private:
    iconv_t cd_;
};

// Length of the UTF-8 sequence that starts with `lead`; the input comes from
// QString::toUtf8, so it is well formed.
std::size_t SequenceLength(unsigned char lead)
{
    if (lead < 0xC0) {
        return 1;
    }
    if (lead < 0xE0) {
        return 2;
    }
    if (lead < 0xF0) {
        return 3;
    }
    return 4;
}

} // namespace

std::string NameToWindows1251(const QString& name)
{
    // toUtf8 turns an unpaired surrogate into one replacement character, which
    // then becomes one '?' like any other unmappable code point.
    QByteArray utf8 = name.normalized(QString::NormalizationForm_C).toUtf8();
    Converter converter("WINDOWS-1251", "UTF-8");

    // Windows-1251 never takes more bytes than UTF-8 for the same text.
    std::string bytes(static_cast<std::size_t>(utf8.size()), '\0');
    char* in = utf8.data();
    std::size_t inLeft = static_cast<std::size_t>(utf8.size());
    char* out = bytes.data();
    std::size_t outLeft = bytes.size();

    while (inLeft > 0) {
        if (iconv(converter.handle(), &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1)) {
            break;
        }
        if (errno != EILSEQ) {
            throw std::runtime_error("the name could not be converted to Windows-1251");
        }
        const std::size_t skip = std::min(SequenceLength(static_cast<unsigned char>(*in)), inLeft);
        in += skip;
        inLeft -= skip;
        *out++ = '?';
        --outLeft;
    }
    bytes.resize(bytes.size() - outLeft);
    return bytes;
}
