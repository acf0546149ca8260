#include "Windows1251.h"

#include <algorithm>
#include <vector>

namespace {

// The code page turned round for the Basic Multilingual Plane, which holds
// every character it has: a byte for each code point, '?' where it has none.
std::vector<char> BytesByCodePoint() {
    std::vector<char> bytes(0x10000, '?');
    for (int byte = 0; byte < 256; ++byte) {
        if (kWindows1251[byte] < bytes.size()) {
            bytes[kWindows1251[byte]] = static_cast<char>(byte);
        }
    }
    return bytes;
}

} // namespace

char Windows1251Byte(char32_t codePoint) {
    static const std::vector<char> bytes = BytesByCodePoint();
    return codePoint < bytes.size() ? bytes[codePoint] : '?';
}
