#pragma once

// The Unicode data NFC needs, generated from Qt's (tools/make-name-tables)
// and committed. Each list is sorted by its first member.

#include <cstdint>
#include <span>

struct CombiningClassRange {
    char32_t first;
    char32_t last;
    std::uint8_t combiningClass; // never 0: unlisted code points are starters
};

// A code point's full canonical decomposition: `length` code points of
// kDecomposedCodePoints from `start`. Hangul syllables are not listed.
struct Decomposition {
    char32_t codePoint;
    std::uint16_t start;
    std::uint8_t length;
};

// A pair that canonical composition joins; Hangul syllables are not listed.
struct Composition {
    char32_t first;
    char32_t second;
    char32_t composed;
};

struct CodePointRange {
    char32_t first;
    char32_t last;
};

extern const std::span<const CombiningClassRange> kCombiningClasses;
extern const std::span<const Decomposition> kDecompositions;
extern const std::span<const char32_t> kDecomposedCodePoints;
extern const std::span<const Composition> kCompositions;
// Every code point that can change under NFC or change its neighbour: those
// with a combining class, a decomposition NFC does not undo, or a place as
// the second of a composition. A text with none of them is its own NFC.
extern const std::span<const CodePointRange> kNfcUnstable;
