#include "Utf8.h"

#include <cstddef>
#include <span>

namespace {

using Byte = unsigned char;

// The length of the well-formed sequence at the start of `bytes`, 0 when
// there is none.
std::size_t SequenceLength(std::span<const Byte> bytes) {
    const Byte lead = bytes[0];
    if (lead < 0x80) {
        return 1;
    }
    // The range of the second byte depends on the lead byte (no overlong
    // form, no surrogate, nothing past U+10FFFF); every later byte is 80 to BF.
    std::size_t length = 0;
    Byte low = 0x80, high = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        low = lead == 0xe0 ? 0xa0 : low;
        high = lead == 0xed ? 0x9f : high;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        low = lead == 0xf0 ? 0x90 : low;
        high = lead == 0xf4 ? 0x8f : high;
    } else {
        return 0;
    }
    if (bytes.size() < length || bytes[1] < low || bytes[1] > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if ((bytes[i] & 0xc0) != 0x80) {
            return 0;
        }
    }
    return length;
}

} // namespace

bool IsValidUtf8(std::string_view text) {
    std::span<const Byte> bytes(reinterpret_cast<const Byte*>(text.data()), text.size());
    while (!bytes.empty()) {
        const std::size_t length = SequenceLength(bytes);
        if (length == 0) {
            return false;
        }
        bytes = bytes.subspan(length);
    }
    return true;
}
