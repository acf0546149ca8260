/*
 * Finds the Windows-1251 byte of a code point by binary search in the code page turned round, with
 * '?' for a character it lacks.
 */
#include "Windows1251.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The code page turned round: (code point, byte), sorted.
std::vector<std::pair<char32_t, char>> BytesByCodePoint() {
    std::vector<std::pair<char32_t, char>> bytes;
    for (int byte = 0; byte < 256; ++byte) {
        // Bytes without a character are left out, so the marker kNoCodePoint cannot be found as if
        // it were one.
        if (kWindows1251[byte] != kNoCodePoint) {
            bytes.emplace_back(kWindows1251[byte], static_cast<char>(byte));
        }
    }
    std::sort(bytes.begin(), bytes.end());
    return bytes;
}

} // namespace

char Windows1251Byte(char32_t codePoint) {
    // Built on the first call and kept for later ones.
    static const std::vector<std::pair<char32_t, char>> bytes = BytesByCodePoint();
    const auto found =
        std::lower_bound(bytes.begin(), bytes.end(), codePoint,
                         [](const auto& entry, char32_t c) { return entry.first < c; });
    // lower_bound stops at the first entry not below the code point, which may be a greater one,
    // hence the test for equality.
    return found != bytes.end() && found->first == codePoint ? found->second : '?';
}
