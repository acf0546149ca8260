#pragma once

#include <cstdint>

// The runtime's 32-bit linear congruential generator with a 15-bit output.
// The readings depend on this exact arithmetic, so it is spelled out here
// rather than taken from <random>.
class RandomGenerator {
public:
    constexpr RandomGenerator() = default;
    constexpr explicit RandomGenerator(std::uint32_t seed) { Seed(seed); }

    // Stores the seed and throws the first output away, so the first value a
    // caller sees is the second of the sequence that starts at `seed`.
    constexpr void Seed(std::uint32_t seed) {
        state_ = seed;
        Next();
    }

    // 0 to 32767: bits 16 to 30 of the new state.
    constexpr int Next() {
        state_ = state_ * 22695477u + 1u; // wraps modulo 2^32
        return static_cast<int>((state_ >> 16) & 0x7fffu);
    }

private:
    std::uint32_t state_ = 0;
};

// The seed the program's generator starts from. A name's readings are those
// of the first press of a fresh run: ten draws from a generator so seeded.
inline constexpr std::uint32_t kProgramSeed = 1;
