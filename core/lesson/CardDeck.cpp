/*
 * Shuffles a fresh copy of the cards when the last round runs out and takes them off the back, so
 * each card comes once a round.
 */
#include "CardDeck.h"

#include <utility>

std::uint64_t UniformDraw(std::mt19937_64& engine, std::uint64_t count) {
    // A multiple of `count`, so each remainder has equally many draws below it; `count` must not
    // be 0.
    const std::uint64_t limit = std::mt19937_64::max() - std::mt19937_64::max() % count;
    std::uint64_t draw = engine();
    while (draw >= limit) {
        draw = engine();
    }
    return draw % count;
}

std::vector<int> CardsUpTo(int count) {
    std::vector<int> cards;
    for (int value = 0; value < count; ++value) {
        cards.push_back(value);
    }
    return cards;
}

CardDeck::CardDeck(std::vector<int> cards)
    : cards_(std::move(cards)) {}

int CardDeck::deal(std::mt19937_64& engine) {
    if (left_.empty()) {
        left_ = cards_;
        // Fisher-Yates, with our own draws.
        for (std::size_t i = left_.size() - 1; i > 0; --i) {
            std::swap(left_[i], left_[UniformDraw(engine, i + 1)]);
        }
    }
    const int value = left_.back();
    left_.pop_back();
    return value;
}
