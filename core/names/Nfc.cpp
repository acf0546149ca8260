#include "Nfc.h"

#include "NfcTables.h"

#include <algorithm>
#include <vector>

namespace {

// Hangul syllables are made of a leading consonant, a vowel and an optional
// trailing consonant, by arithmetic.
constexpr char32_t kSyllableBase = 0xAC00;
constexpr char32_t kLeadingBase = 0x1100;
constexpr char32_t kVowelBase = 0x1161;
constexpr char32_t kTrailingBase = 0x11A7;
constexpr char32_t kLeadingCount = 19;
constexpr char32_t kVowelCount = 21;
constexpr char32_t kTrailingCount = 28;
constexpr char32_t kSyllablesPerLeading = kVowelCount * kTrailingCount;
constexpr char32_t kSyllableCount = kLeadingCount * kSyllablesPerLeading;

bool InUnstableRanges(char32_t c) {
    const auto range =
        std::upper_bound(kNfcUnstable.begin(), kNfcUnstable.end(), c,
                         [](char32_t value, const CodePointRange& r) { return value < r.first; });
    return range != kNfcUnstable.begin() && c <= std::prev(range)->last;
}

// The same ranges as one bit for each character of the Basic Multilingual
// Plane, made once: every character of every name is looked up. Made range
// by range, since the page makes it on its first name, on a phone's CPU.
std::vector<bool> UnstableInPlane() {
    std::vector<bool> unstable(0x10000);
    for (const CodePointRange& range : kNfcUnstable) {
        for (char32_t c = range.first; c <= range.last && c < unstable.size(); ++c) {
            unstable[c] = true;
        }
    }
    return unstable;
}

bool IsUnstable(char32_t c) {
    static const std::vector<bool> inPlane = UnstableInPlane();
    return c < inPlane.size() ? inPlane[c] : InUnstableRanges(c);
}

int CombiningClass(char32_t c) {
    if (c < kCombiningClasses.front().first) {
        return 0;
    }
    const auto range = std::upper_bound(
        kCombiningClasses.begin(), kCombiningClasses.end(), c,
        [](char32_t value, const CombiningClassRange& r) { return value < r.first; });
    if (range == kCombiningClasses.begin() || c > std::prev(range)->last) {
        return 0;
    }
    return std::prev(range)->combiningClass;
}

void AppendDecomposition(char32_t c, std::u32string& out) {
    if (c >= kSyllableBase && c < kSyllableBase + kSyllableCount) {
        const char32_t index = c - kSyllableBase;
        out += kLeadingBase + index / kSyllablesPerLeading;
        out += kVowelBase + index % kSyllablesPerLeading / kTrailingCount;
        if (const char32_t trailing = index % kTrailingCount) {
            out += kTrailingBase + trailing;
        }
        return;
    }
    const auto found = std::lower_bound(
        kDecompositions.begin(), kDecompositions.end(), c,
        [](const Decomposition& d, char32_t value) { return d.codePoint < value; });
    if (found == kDecompositions.end() || found->codePoint != c) {
        out += c;
        return;
    }
    out.append(kDecomposedCodePoints.begin() + found->start,
               kDecomposedCodePoints.begin() + found->start + found->length);
}

// What `first` and `second` compose to, or 0 when they do not.
char32_t Composed(char32_t first, char32_t second) {
    if (first >= kLeadingBase && first < kLeadingBase + kLeadingCount && second >= kVowelBase &&
        second < kVowelBase + kVowelCount) {
        return kSyllableBase +
               ((first - kLeadingBase) * kVowelCount + (second - kVowelBase)) * kTrailingCount;
    }
    if (first >= kSyllableBase && first < kSyllableBase + kSyllableCount &&
        (first - kSyllableBase) % kTrailingCount == 0 && second > kTrailingBase &&
        second < kTrailingBase + kTrailingCount) {
        return first + (second - kTrailingBase);
    }
    const auto found =
        std::lower_bound(kCompositions.begin(), kCompositions.end(), std::pair{first, second},
                         [](const Composition& pair, std::pair<char32_t, char32_t> value) {
                             return std::pair{pair.first, pair.second} < value;
                         });
    if (found == kCompositions.end() || found->first != first || found->second != second) {
        return 0;
    }
    return found->composed;
}

// Marks of one run of non-starters sorted by combining class, keeping the
// order of equal classes.
void OrderCanonically(std::u32string& text) {
    for (std::size_t i = 1; i < text.size(); ++i) {
        const int combiningClass = CombiningClass(text[i]);
        if (combiningClass == 0) {
            continue;
        }
        std::size_t j = i;
        while (j > 0 && CombiningClass(text[j - 1]) > combiningClass) {
            std::swap(text[j - 1], text[j]);
            --j;
        }
    }
}

// Canonical composition: each character joins the last starter unless a
// character between them has the same or a higher combining class.
void Compose(std::u32string& text) {
    if (text.empty()) {
        return;
    }
    std::size_t starter = 0;
    std::size_t written = 1;
    // A text that starts with a mark has no starter to join yet.
    int lastClass = CombiningClass(text[0]) == 0 ? 0 : 256;
    for (std::size_t read = 1; read < text.size(); ++read) {
        const char32_t c = text[read];
        const int combiningClass = CombiningClass(c);
        const char32_t composed = Composed(text[starter], c);
        if (composed != 0 && (lastClass < combiningClass || lastClass == 0)) {
            text[starter] = composed;
            continue;
        }
        if (combiningClass == 0) {
            starter = written;
        }
        lastClass = combiningClass;
        text[written++] = c;
    }
    text.resize(written);
}

} // namespace

std::u32string ToNfc(std::u32string_view text) {
    if (std::none_of(text.begin(), text.end(), IsUnstable)) {
        return std::u32string(text);
    }
    std::u32string decomposed;
    decomposed.reserve(text.size());
    for (const char32_t c : text) {
        AppendDecomposition(c, decomposed);
    }
    OrderCanonically(decomposed);
    Compose(decomposed);
    return decomposed;
}
