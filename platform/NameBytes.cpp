#include "NameBytes.h"

#include "Windows1251.h"

#include <vector>

namespace {

// Byte for every code point of the Basic Multilingual Plane, '?' where the
// code page has none (it has nothing beyond that plane). Built once by asking
// the system's converter what each of the 256 bytes decodes to: it stays the
// authority on the code page, and a name then costs one look-up per
// character. (Converting names with iconv directly restarts the conversion
// at every unmappable character, which makes long unmappable names crawl.)
using CodePage = std::vector<char>;
constexpr char32_t kPlaneSize = 0x10000;

CodePage BuildWindows1251() {
    CodePage page(kPlaneSize, '?');
    const auto codePoints = DecodeWindows1251Bytes();
    for (int byte = 0; byte < 256; ++byte) {
        if (codePoints[byte] && *codePoints[byte] < kPlaneSize) {
            page[*codePoints[byte]] = static_cast<char>(byte);
        }
    }
    return page;
}

const CodePage& Windows1251() {
    static const CodePage page = BuildWindows1251();
    return page;
}

} // namespace

std::string NameToWindows1251(const QString& name) {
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
