#pragma once

#include <cstdint>
#include <cstring>

// Sixteen bytes at a time, through the vector extensions of GCC and Clang
// (SSE2 on x86-64, NEON on ARM): the instructor's tool looks at every byte of
// a roster three times, to check its UTF-8, to add up each name and to quote
// its csv fields.
using ByteBlock = unsigned char __attribute__((vector_size(16)));
// What a comparison of two blocks gives: all ones where it holds.
using ByteBlockMask = signed char __attribute__((vector_size(16)));

inline ByteBlock LoadByteBlock(const void* bytes) {
    ByteBlock block;
    std::memcpy(&block, bytes, sizeof block);
    return block;
}

inline bool AnyByteOf(ByteBlockMask mask) {
    std::uint64_t halves[2];
    std::memcpy(halves, &mask, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}
