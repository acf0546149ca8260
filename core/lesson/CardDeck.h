#pragma once

#include <cstdint>
#include <random>
#include <vector>

// Practice deals its values like cards, from std::mt19937_64 with draws of
// our own rather than the standard distributions, which differ between
// libraries: so one seed deals the same tasks natively and in the page's
// WebAssembly.

// 0 to count-1, every value equally likely: draws that would favour the low
// values are thrown away.
std::uint64_t UniformDraw(std::mt19937_64& engine, std::uint64_t count);

// 0 to count-1, as cards.
std::vector<int> CardsUpTo(int count);

// The values of `cards`, dealt in a random order, then again.
class CardDeck {
public:
    explicit CardDeck(std::vector<int> cards);
    int deal(std::mt19937_64& engine);

private:
    std::vector<int> cards_;
    std::vector<int> left_;
};
