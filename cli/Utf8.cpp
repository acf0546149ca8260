#include "Utf8.h"

#include "ByteBlock.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

// The check is written out rather than taken from Qt, whose decoders are
// several times slower on Cyrillic and allocate: the instructor's tool checks
// every byte of a roster before it writes anything.

namespace {

using Byte = unsigned char;

// Eight or sixteen bytes at a time where they hold only ASCII characters and
// two-byte sequences (Cyrillic letters among them): a name is mostly such
// runs.
constexpr bool kWordAtATime = std::endian::native == std::endian::little;

std::uint64_t Word(const Byte* next) {
    std::uint64_t word;
    std::memcpy(&word, next, sizeof word);
    return word;
}

// How many of the eight bytes are whole ASCII characters and two-byte
// sequences (lead C2 to DF, then 80 to BF), a lead byte at the end left for
// the next word; 0 when any other byte is among them.
std::ptrdiff_t AsciiAndTwoByteSequences(std::uint64_t word) {
    constexpr std::uint64_t kHigh = 0x8080808080808080u;
    const std::uint64_t nonAscii = word & kHigh;
    const std::uint64_t bit6 = word << 1 & kHigh;
    const std::uint64_t bit5 = word << 2 & kHigh;
    const std::uint64_t leads = nonAscii & bit6;
    const std::uint64_t followers = nonAscii & ~bit6;
    // Bits 1 to 4 of a lead byte are zero for C0 and C1, which are overlong.
    const std::uint64_t overlong = ~((word & 0x1e1e1e1e1e1e1e1eu) + 0x7f7f7f7f7f7f7f7fu) & kHigh;
    if ((leads & (bit5 | overlong)) != 0 || leads << 8 != followers) {
        return 0;
    }
    return leads >> 63 != 0 ? 7 : 8;
}

// How many bytes from `next`, which starts a sequence, are the sixteen there
// when they are whole ASCII characters and two-byte sequences (lead C2 to DF,
// then 80 to BF), one more when the last is a lead byte, whose follower is
// checked as well; 0 when any other byte is among them. Reads seventeen
// bytes.
std::ptrdiff_t AsciiAndTwoByteBlock(const Byte* next) {
    const ByteBlock bytes = LoadByteBlock(next);
    const ByteBlock following = LoadByteBlock(next + 1);
    const ByteBlockMask followers = (bytes & 0xc0) == 0x80;
    const ByteBlockMask leads = bytes - 0xc2 <= 0xdf - 0xc2;
    const ByteBlockMask followed = (following & 0xc0) == 0x80;
    constexpr ByteBlockMask kFirst = {-1};
    const ByteBlockMask other = ~((bytes < 0x80) | followers | leads);
    if (AnyByteOf(other | (leads ^ followed) | (followers & kFirst))) {
        return 0;
    }
    return 16 + (leads[15] & 1);
}

// The length of the well-formed sequence at `next`, 0 when there is none.
inline std::ptrdiff_t SequenceLength(const Byte* next, const Byte* end) {
    const Byte lead = *next;
    if (lead < 0x80) {
        return 1;
    }
    const std::ptrdiff_t room = end - next;
    if (lead >= 0xc2 && lead <= 0xdf) { // Cyrillic, Latin-1 and the like
        return room >= 2 && (next[1] & 0xc0) == 0x80 ? 2 : 0;
    }
    // The range of the second byte depends on the lead byte (no overlong
    // form, no surrogate, nothing past U+10FFFF); every later byte is 80 to BF.
    std::ptrdiff_t length = 0;
    Byte low = 0x80, high = 0xbf;
    if (lead >= 0xe0 && lead <= 0xef) {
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
    if (room < length || next[1] < low || next[1] > high) {
        return 0;
    }
    for (std::ptrdiff_t i = 2; i < length; ++i) {
        if ((next[i] & 0xc0) != 0x80) {
            return 0;
        }
    }
    return length;
}

const Byte* Begin(std::string_view bytes) {
    return reinterpret_cast<const Byte*>(bytes.data());
}

} // namespace

bool IsValidUtf8(std::string_view bytes) {
    const Byte* next = Begin(bytes);
    const Byte* const end = next + bytes.size();
    while (next != end) {
        // The widest check that the bytes left allow, then one sequence
        // where it finds something else.
        std::ptrdiff_t checked = 0;
        if (end - next > 16) {
            checked = AsciiAndTwoByteBlock(next);
        } else if (kWordAtATime && end - next >= 8) {
            checked = AsciiAndTwoByteSequences(Word(next));
        }
        if (checked == 0) {
            checked = SequenceLength(next, end);
        }
        if (checked == 0) {
            return false;
        }
        next += checked;
    }
    return true;
}

bool IsValidUtf8(std::string_view bytes, unsigned threads) {
    // Below this a thread costs more than it saves.
    constexpr std::size_t kBytesPerThread = 1 << 20;
    const std::size_t pieces = std::min<std::size_t>(threads, bytes.size() / kBytesPerThread);
    if (pieces <= 1) {
        return IsValidUtf8(bytes);
    }
    // Each piece ends before an ASCII byte, which no character holds: the
    // text is valid exactly when every piece is.
    std::vector<std::string_view> parts;
    std::string_view rest = bytes;
    for (std::size_t i = 1; i < pieces; ++i) {
        std::size_t end = std::min(bytes.size() / pieces, rest.size());
        while (end < rest.size() && static_cast<unsigned char>(rest[end]) >= 0x80) {
            ++end;
        }
        parts.push_back(rest.substr(0, end));
        rest.remove_prefix(end);
    }
    parts.push_back(rest);
    std::vector<char> valid(parts.size());
    {
        std::vector<std::jthread> checks;
        for (std::size_t i = 1; i < parts.size(); ++i) {
            checks.emplace_back([&, i] { valid[i] = IsValidUtf8(parts[i]); });
        }
        valid[0] = IsValidUtf8(parts[0]);
    }
    return std::all_of(valid.begin(), valid.end(), [](char v) { return v != 0; });
}

std::optional<QString> DecodeUtf8(std::string_view bytes) {
    if (!IsValidUtf8(bytes)) {
        return std::nullopt;
    }
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
