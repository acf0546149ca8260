#include "RandomGenerator.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

// A generator is usable in constant expressions, which is what lets the
// program's one generator be seeded before any code runs.
static_assert(RandomGenerator(1).State() == 22695478u);

TEST(RandomGenerator, SeedDiscardsTheFirstOutput) {
    RandomGenerator fresh;
    fresh.Seed(1);
    // Seeding 1 stores 1 and draws 346, which is thrown away.
    std::uint32_t state = 1;
    state = state * 22695477u + 1u;
    EXPECT_EQ((state >> 16) & 0x7fff, 346u);
    EXPECT_EQ(fresh.State(), state);
    EXPECT_EQ(fresh.Next(), 130);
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
        for (int i = 0; i < 1000; ++i) {
            const std::uint32_t before = generator.State();
            const int value = generator.Next();
            ASSERT_GE(value, 0);
            ASSERT_LE(value, 32767);
            ASSERT_EQ(generator.State(), static_cast<std::uint32_t>(
                                             static_cast<std::uint64_t>(before) * 22695477u + 1u));
        }
    }
}

TEST(RandomGenerator, SameSeedSameSequence) {
    RandomGenerator first(1), second(1);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(first.Next(), second.Next());
    }
}
