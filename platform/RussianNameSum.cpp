#include "RussianNameSum.h"

#include "ByteBlock.h"

namespace {

// Sums of a block's bytes in eight 16-bit lanes, each the sum of two bytes:
// a block adds at most 254 to a lane, and this many blocks fit.
using Sums = std::int16_t __attribute__((vector_size(16)));
constexpr int kBlocksPerSums = 128;

std::int64_t Total(Sums sums) {
    std::int64_t total = 0;
    for (int lane = 0; lane < 8; ++lane) {
        total += sums[lane];
    }
    return total;
}

// The sixteen bytes as signed values, added pairwise.
Sums PairSums(ByteBlockMask values) {
    Sums pairs;
    std::memcpy(&pairs, &values, sizeof pairs);
    // Each lane's low byte and high byte, sign extended.
    return ((pairs << 8) >> 8) + (pairs >> 8);
}

// Bit 0 of each byte moved to bit 6, in 16-bit lanes: SSE2 shifts no bytes.
ByteBlock LowBitTimes64(ByteBlock bytes) {
    using Words = std::uint16_t __attribute__((vector_size(16)));
    Words words;
    std::memcpy(&words, &bytes, sizeof words);
    words = (words << 6) & 0x4040;
    std::memcpy(&bytes, &words, sizeof bytes);
    return bytes;
}

// Where the first `count` bytes (1 to 16) of a block are the last of the
// name: a mask of its last `count` bytes.
ByteBlockMask LastBytes(std::size_t count) {
    static constexpr signed char kMasks[32] = {0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,
                                               0,  0,  0,  0,  0,  -1, -1, -1, -1, -1, -1,
                                               -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    ByteBlockMask mask;
    std::memcpy(&mask, kMasks + count, sizeof mask);
    return mask;
}

// The byte after each, a NUL after the last (one SSE2 shift).
ByteBlock Following(ByteBlock block) {
    return __builtin_shufflevector(block, ByteBlock{}, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13,
                                   14, 15, 16);
}

// A name's sum, block by block.
class RussianBlocks {
public:
    explicit RussianBlocks(RussianLetterBytes yo)
        : yo_(yo) {}

    // Adds the bytes of `block` that `mine` marks, each beside the byte
    // after it.
    void Add(ByteBlock block, ByteBlock following, ByteBlockMask mine) {
        // A Russian letter is D0 or D1, then a byte 80 to BF: U+0400 plus the
        // lead's low bit and the follower's six. The lead byte adds it to the
        // sum, the follower nothing.
        const ByteBlockMask beyondAscii = (ByteBlockMask)block < 0;
        const ByteBlockMask follower = (block & 0xc0) == 0x80;
        const ByteBlockMask lead = (block | 1) == 0xd1;
        const ByteBlock letter = LowBitTimes64(block) | (following & 0x3f);
        const ByteBlockMask alphabet = letter - 0x10 < 0x40; // А to я
        const ByteBlockMask capitalYo = letter == 0x01;
        const ByteBlockMask smallYo = letter == 0x51;
        // Looked at once the name is done: a name is nearly always Russian.
        other_ |= (beyondAscii & ~(follower | lead)) | (lead & ~(alphabet | capitalYo | smallYo));
        // А (0x10) is C0, that is -64, and so on to я (0x4F), FF, that is -1.
        const ByteBlockMask letterBytes = (ByteBlockMask)letter - 0x50;
        const ByteBlockMask values =
            (~beyondAscii & (ByteBlockMask)block) |
            (lead &
             ((alphabet & letterBytes) | (capitalYo & yo_.capitalYo) | (smallYo & yo_.smallYo)));
        sums_ += PairSums(mine & values);
        if (++blocks_ == kBlocksPerSums) {
            total_ += Total(sums_);
            sums_ = Sums{};
            blocks_ = 0;
        }
    }

    // Nothing when a byte added was something else than ASCII and a Russian
    // letter.
    std::optional<std::int64_t> Sum() const {
        if (AnyByteOf(other_)) {
            return std::nullopt;
        }
        return total_ + Total(sums_);
    }

private:
    RussianLetterBytes yo_;
    Sums sums_ = {};
    ByteBlockMask other_ = {};
    std::int64_t total_ = 0;
    int blocks_ = 0;
};

} // namespace

std::optional<std::int64_t> RussianNameSum(std::string_view utf8, RussianLetterBytes yo) {
    constexpr std::size_t kBlock = sizeof(ByteBlock);
    constexpr ByteBlockMask kAll = ~ByteBlockMask{};
    RussianBlocks blocks(yo);
    const auto* const begin = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* const end = begin + utf8.size();
    if (utf8.size() < kBlock) {
        // Copied out, then NULs, which add nothing.
        unsigned char bytes[kBlock] = {};
        std::memcpy(bytes, begin, utf8.size());
        const ByteBlock block = LoadByteBlock(bytes);
        blocks.Add(block, Following(block), kAll);
        return blocks.Sum();
    }
    // Whole blocks with the byte after them in the name...
    const unsigned char* next = begin;
    for (; end - next > static_cast<std::ptrdiff_t>(kBlock); next += kBlock) {
        blocks.Add(LoadByteBlock(next), LoadByteBlock(next + 1), kAll);
    }
    // ...then the last sixteen bytes, of which only those after `next` are
    // still to add.
    const ByteBlock block = LoadByteBlock(end - kBlock);
    blocks.Add(block, Following(block), LastBytes(static_cast<std::size_t>(end - next)));
    return blocks.Sum();
}
