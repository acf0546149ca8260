/*
 * Walks the bytes one sequence at a time: the lead byte sets the length and the second byte's
 * range, then the index jumps past the whole sequence. Empty input is well-formed.
 */
#include "StrictUtf8.h"

namespace {

bool InRange(unsigned char byte, unsigned char low, unsigned char high) {
    return byte >= low && byte <= high;
}

} // namespace

bool IsWellFormedUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // Past the end this gives 0, which lies in no range tested below, so a sequence cut short
        // is refused without a length check.
        auto at = [&](std::size_t k) {
            return i + k < bytes.size() ? static_cast<unsigned char>(bytes[i + k]) : 0;
        };
        // The allowed range of the second byte depends on the lead byte;
        // every later byte is 80..BF.
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (lead <= 0x7F) {
            length = 1;
        } else if (InRange(lead, 0xC2, 0xDF)) {
            length = 2;
        } else if (lead == 0xE0) {
            // E0 80 80 would be an overlong U+0000.
            length = 3, low = 0xA0;
        } else if (InRange(lead, 0xE1, 0xEC) || InRange(lead, 0xEE, 0xEF)) {
            length = 3;
        } else if (lead == 0xED) {
            // ED A0 80 would be the surrogate U+D800.
            length = 3, high = 0x9F;
        } else if (lead == 0xF0) {
            length = 4, low = 0x90;
        } else if (InRange(lead, 0xF1, 0xF3)) {
            length = 4;
        } else if (lead == 0xF4) {
            // F4 90 80 80 would be U+110000.
            length = 4, high = 0x8F;
        } else {
            // Continuation bytes 80..BF, C0, C1 and F5..FF cannot start a sequence.
            return false;
        }
        if (length > 1 && !InRange(at(1), low, high)) {
            return false;
        }
        for (std::size_t k = 2; k < length; ++k) {
            if (!InRange(at(k), 0x80, 0xBF)) {
                return false;
            }
        }
        i += length;
    }
    return true;
}
