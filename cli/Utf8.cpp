#include "Utf8.h"

#include "ByteBlock.h"

#include <bit>
#include <cstdint>
#include <cstring>

// Written out rather than taken from Qt, whose decoders are several times
// slower on Cyrillic and allocate: the instructor's tool reads every name of
// a roster twice, once to check it and once to decode it.

namespace {

using Byte = unsigned char;

// Eight bytes at a time where they hold only ASCII characters and two-byte
// sequences (Cyrillic letters among them): a name is mostly such runs.
constexpr bool kWordAtATime = std::endian::native == std::endian::little;

std::uint64_t Word(const Byte* next) {
    std::uint64_t word;
    std::memcpy(&word, next, sizeof word);
    return word;
}

bool AllAscii(std::uint64_t word) {
    return (word & 0x8080808080808080u) == 0;
}

// Four bytes, in the low half, as four UTF-16 units in little-endian order.
std::uint64_t Widen(std::uint64_t bytes) {
    bytes &= 0xffffffffu;
    bytes = (bytes | bytes << 16) & 0x0000ffff0000ffffu;
    return (bytes | bytes << 8) & 0x00ff00ff00ff00ffu;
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

// Lead bytes C2 to DF at the even places, each followed by a byte 80 to BF.
bool FourTwoByteSequences(std::uint64_t word) {
    const std::uint64_t leadBits = word & 0x001e001e001e001eu; // zero for C0, C1
    return (word & 0xc0e0c0e0c0e0c0e0u) == 0x80c080c080c080c0u &&
           ((leadBits + 0x7fff7fff7fff7fffu) & 0x8000800080008000u) == 0x8000800080008000u;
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

// Decodes valid UTF-8 into `out`, which has room for one unit per byte: a
// text never takes more UTF-16 units than it has UTF-8 bytes. Returns the end.
char16_t* DecodeValid(std::string_view bytes, char16_t* out) {
    const Byte* next = Begin(bytes);
    const Byte* const end = next + bytes.size();
    // The one byte order mark QString::fromUtf8 drops.
    if (bytes.starts_with("\xef\xbb\xbf")) {
        next += 3;
    }
    // The bytes are known to be well-formed: the lead byte alone tells the
    // length.
    while (next != end) {
        if (kWordAtATime && end - next >= 8) {
            const std::uint64_t word = Word(next);
            if (AllAscii(word)) {
                const std::uint64_t units[2] = {Widen(word), Widen(word >> 32)};
                std::memcpy(out, units, sizeof units);
                out += 8;
                next += 8;
                continue;
            }
            if (FourTwoByteSequences(word)) {
                // Each lead byte's five bits above its follower's six, as
                // four UTF-16 units in little-endian order.
                const std::uint64_t units =
                    (word & 0x001f001f001f001fu) << 6 | (word >> 8 & 0x003f003f003f003fu);
                std::memcpy(out, &units, sizeof units);
                out += 4;
                next += 8;
                continue;
            }
        }
        const Byte lead = *next;
        if (lead < 0x80) {
            *out++ = lead;
            next += 1;
        } else if (lead < 0xe0) {
            *out++ = static_cast<char16_t>((lead & 0x1f) << 6 | (next[1] & 0x3f));
            next += 2;
        } else if (lead < 0xf0) {
            *out++ = static_cast<char16_t>((lead & 0x0f) << 12 | (next[1] & 0x3f) << 6 |
                                           (next[2] & 0x3f));
            next += 3;
        } else {
            const char32_t codePoint = (lead & 0x07) << 18 | (next[1] & 0x3f) << 12 |
                                       (next[2] & 0x3f) << 6 | (next[3] & 0x3f);
            *out++ = static_cast<char16_t>(0xd7c0 + (codePoint >> 10));
            *out++ = static_cast<char16_t>(0xdc00 + (codePoint & 0x3ff));
            next += 4;
        }
    }
    return out;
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

std::optional<QString> DecodeUtf8(std::string_view bytes) {
    if (!IsValidUtf8(bytes)) {
        return std::nullopt;
    }
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    char16_t* const start = reinterpret_cast<char16_t*>(text.data());
    text.truncate(DecodeValid(bytes, start) - start);
    return text;
}

QStringView Utf8Decoder::Decode(std::string_view bytes) {
    if (buffer_.size() < bytes.size()) {
        buffer_.resize(bytes.size());
    }
    return QStringView(buffer_.data(), DecodeValid(bytes, buffer_.data()));
}
