#include "RandomGenerator.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The runtime's arithmetic written out once more: the next state, and the
// output that comes with it.
std::uint32_t StepOf(std::uint32_t state) {
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(state) * 22695477u + 1u);
}

int OutputOf(std::uint32_t state) {
    return static_cast<int>((state >> 16) & 0x7fffu);
}

} // namespace

// A generator is usable in constant expressions, which is what lets the
// program's one generator be seeded before any code runs.
static_assert(RandomGenerator(1).Next() == 130);

TEST(RandomGenerator, SeedDiscardsTheFirstOutput) {
    RandomGenerator fresh;
    fresh.Seed(1);
    // Seeding 1 stores 1 and draws 346, which is thrown away.
    const std::uint32_t discarded = StepOf(1);
    EXPECT_EQ(OutputOf(discarded), 346);
    EXPECT_EQ(fresh.Next(), OutputOf(StepOf(discarded)));
    EXPECT_EQ(OutputOf(StepOf(discarded)), 130);
}

TEST(RandomGenerator, FirstTenDrawsOfARunModuloNine) {
    RandomGenerator generator(1);
    std::vector<int> digits;
    for (int i = 0; i < 10; ++i) {
        digits.push_back(generator.Next() % 9);
    }
    EXPECT_EQ(digits, (std::vector<int>{4, 2, 1, 1, 7, 0, 7, 7, 4, 4}));
}

TEST(RandomGenerator, OutputStaysInFifteenBitsAndStateWraps) {
    // States chosen so that bit 31 of the next state is set, or the product wraps.
    for (const std::uint32_t seed : {0u, 1u, 0x7fffffffu, 0x80000000u, 0xfffffffeu, 0xffffffffu}) {
        RandomGenerator generator;
        generator.Seed(seed);
        std::uint32_t state = StepOf(seed);
        for (int i = 0; i < 1000; ++i) {
            state = StepOf(state);
            const int value = generator.Next();
            ASSERT_GE(value, 0);
            ASSERT_LE(value, 32767);
            ASSERT_EQ(value, OutputOf(state)) << "seed " << seed << ", draw " << i;
        }
    }
}

TEST(RandomGenerator, SameSeedSameSequence) {
    RandomGenerator first(1), second(1);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(first.Next(), second.Next());
    }
}
