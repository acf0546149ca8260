/*
 * Converts a name from either encoding to code points, then through one shared path to bytes, so
 * equal code points give equal bytes and, from the same generator state, equal readings.
 */
#include "NameBytes.h"

#include "CodePoints.h"
#include "Nfc.h"
#include "Windows1251.h"

namespace {

std::string Windows1251Bytes(const std::u32string& codePoints) {
    // Composition comes before sizing: the result has one byte per composed code point, so и plus
    // a breve counts once.
    const std::u32string composed = ToNfc(codePoints);
    std::string bytes(composed.size(), '\0');
    for (std::size_t i = 0; i < composed.size(); ++i) {
        bytes[i] = Windows1251Byte(composed[i]);
    }
    return bytes;
}

} // namespace

std::string NameToWindows1251(std::string_view utf8) {
    return Windows1251Bytes(CodePointsOfUtf8(utf8));
}

std::string NameToWindows1251(std::u16string_view utf16) {
    return Windows1251Bytes(CodePointsOfUtf16(utf16));
}

Readings ReadingsOfName(std::string_view utf8, RandomGenerator& generator) {
    return TakeReadings(NameToWindows1251(utf8), generator);
}

Readings ReadingsOfName(std::u16string_view utf16, RandomGenerator& generator) {
    return TakeReadings(NameToWindows1251(utf16), generator);
}
