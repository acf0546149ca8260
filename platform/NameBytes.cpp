#include "NameBytes.h"

#include <iconv.h>
#include <stdexcept>
#include <vector>

namespace {

// Byte for every code point of the Basic Multilingual Plane, '?' where the
// code page has none (it has nothing beyond that plane). Built once by asking
// iconv what each of the 256 bytes decodes to: the C library stays the
// authority on the code page, and a name then costs one look-up per
// character. (Converting names with iconv directly restarts the conversion
// at every unmappable character, which makes long unmappable names crawl.)
using CodePage = std::vector<char>;
constexpr char32_t kPlaneSize = 0x10000;

CodePage BuildWindows1251()
{
    iconv_t cd = iconv_open("UTF-32LE", "WINDOWS-1251");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        throw std::runtime_error("the C library has no Windows-1251 converter");
    }
    CodePage page(kPlaneSize, '?');
    for (int byte = 0; byte < 256; ++byte) {
        char in = static_cast<char>(byte);
        unsigned char out[4];
        char* inPointer = &in;
        auto* outPointer = reinterpret_cast<char*>(out);
        std::size_t inLeft = 1, outLeft = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<std::size_t>(-1) ||
            outLeft != 0) {
            continue; // a byte the code page leaves undefined
        }
        const char32_t codePoint = out[0] | out[1] << 8 | out[2] << 16 |
                                   static_cast<char32_t>(out[3]) << 24;
        if (codePoint < kPlaneSize) {
            page[codePoint] = in;
        }
    }
    iconv_close(cd);
    return page;
}

const CodePage& Windows1251()
{
    static const CodePage page = BuildWindows1251();
    return page;
}

} // namespace

std::string NameToWindows1251(const QString& name)
{
    const CodePage& page = Windows1251();
    const QString composed = name.normalized(QString::NormalizationForm_C);

    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(composed.size()));
    for (qsizetype i = 0; i < composed.size(); ++i) {
        char32_t codePoint = composed[i].unicode();
        if (composed[i].isHighSurrogate() && i + 1 < composed.size() &&
            composed[i + 1].isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(composed[i], composed[i + 1]);
            ++i;
        }
        // An unpaired surrogate stays a surrogate, which has no byte either.
        bytes.push_back(codePoint < kPlaneSize ? page[codePoint] : '?');
    }
    return bytes;
}
