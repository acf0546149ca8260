#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// The ways a student may have typed a name other than as the class list has
// it, and the readings each would give.
//
// The readings depend on a name's Windows-1251 bytes only through their sum
// S, so a variant is known by the sum it gives: which ё of several a student
// wrote as е does not matter, only how many. Swapping surname and first name
// keeps every byte and so the sum: it never gives other readings, and is not
// searched.
enum class NameVariant {
    YoAsYe,           // ё written as е
    YeAsYo,           // е written as ё
    FirstLetterCase,  // the first letter of some words in the other case
    SpacesAdded,      // spaces added at either end
    SpacesRemoved,    // spaces at either end left out
    LatinForCyrillic, // Latin look-alikes typed for Cyrillic letters
    CyrillicForLatin, // and back; the last
};
inline constexpr int kNameVariants = static_cast<int>(NameVariant::CyrillicForLatin) + 1;

// What the variant is, in Russian, for the check's note: «ё записана как е».
std::string_view VariantNote(NameVariant variant);

// At most this many letters of each kind are changed in a variant, or all of
// them: a name with many ё and е then has a few dozen variant sums, not 2^n.
inline constexpr int kMaxChangedLetters = 8;

// Latin look-alikes are a slip only when few: more, and the name was typed
// in another layout on purpose, or the results are another student's.
inline constexpr int kMaxLookAlikeLetters = 2;

// At most this many spaces are added.
inline constexpr int kMaxAddedSpaces = 3;

// A variant's sum and how many bytes of the name it changes.
struct VariantSum {
    std::int64_t sum;
    int changes;

    friend bool operator==(const VariantSum&, const VariantSum&) = default;
};

struct VariantSums {
    NameVariant variant;
    std::vector<VariantSum> sums; // fewest changes first, then ascending; not the name's own sum
};

// The byte sums of the variants of `windows1251Name`, for each kind that has
// any, in the order of NameVariant. Kinds can share a sum (a space and a
// small first letter both add 32), each sum with the fewest changes that give
// it.
std::vector<VariantSums> VariantSumsOf(std::string_view windows1251Name);
