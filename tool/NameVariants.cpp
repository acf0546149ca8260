/*
 * Finds the byte sums a name would have if it were typed differently. VariantSumsOf goes over the
 * name once and notes in one ChangeCounter per kind what each possible change adds to the sum and
 * how often it can be made. SumsOf then turns each kind's counts into the distinct sums they can
 * reach. Kinds are never combined with each other: a sum comes from changes of one kind only.
 */
#include "NameVariants.h"

#include "Readings.h"
#include "Windows1251.h"

#include <algorithm>
#include <array>
#include <map>

namespace {

// A change of `count` bytes of a name, each adding `delta` to the sum.
struct ByteChanges {
    int delta;
    std::size_t count;
};

// Bytes from 0x80 up count as negative: е (0xE5) is -27, Latin e is 101. Differences must be taken
// on these values, so ё (-72) to е adds 45, while Ё (-88) to Е (-59) adds 29.
int Signed(unsigned char byte) {
    return static_cast<signed char>(byte);
}

int Delta(unsigned char from, unsigned char to) {
    return Signed(to) - Signed(from);
}

// Changes of the same delta counted together.
class ChangeCounter {
public:
    void add(unsigned char from, unsigned char to) { ++counts_[Delta(from, to)]; }
    void add(int delta, std::size_t count) { counts_[delta] += count; }

    std::vector<ByteChanges> changes() const {
        std::vector<ByteChanges> changes;
        // A count can be 0, as for the spaces of a name that has none at its ends; such a change
        // is left out.
        for (const auto& [delta, count] : counts_) {
            if (count > 0) {
                changes.push_back({delta, count});
            }
        }
        return changes;
    }

private:
    std::map<int, std::size_t> counts_;
};

// The sums of the name's variants that make any number of each change, up
// to kMaxChangedLetters or all of them, each with its fewest changes.
std::vector<VariantSum> SumsOf(std::int64_t nameSum, const std::vector<ByteChanges>& changes) {
    // Built up one delta at a time: `next` holds each sum reached so far combined with each
    // allowed count of the new change. Two ё and one Ё (45 twice, 29 once) reach 0, 29, 45, 74, 90
    // and 119.
    std::map<std::int64_t, int> fewestChanges = {{0, 0}}; // by the change of the sum
    for (const ByteChanges& change : changes) {
        std::vector<std::size_t> counts;
        for (std::size_t count = 0; count <= change.count && count <= kMaxChangedLetters; ++count) {
            counts.push_back(count);
        }
        // For 12 letters the counts tried are 0 to 8 and 12. With 8 or fewer this repeats the last
        // count, which adds no new sum.
        counts.push_back(change.count);
        std::map<std::int64_t, int> next;
        for (const auto& [delta, changed] : fewestChanges) {
            for (const std::size_t count : counts) {
                const std::int64_t sum = delta + static_cast<std::int64_t>(count) * change.delta;
                const int total = changed + static_cast<int>(count);
                const auto [place, isNew] = next.try_emplace(sum, total);
                if (!isNew) {
                    // Different changes can meet in one sum: lowering two Ё adds 16 twice,
                    // lowering one А adds 32 once. The smaller number of changes, 1, is kept.
                    place->second = std::min(place->second, total);
                }
            }
        }
        fewestChanges = std::move(next);
    }
    // Drops the unchanged name, and also changes that cancel out, such as one capital lowered
    // (+32) and one small letter raised (-32).
    fewestChanges.erase(0);
    std::vector<VariantSum> sums;
    for (const auto& [delta, changed] : fewestChanges) {
        sums.push_back({nameSum + delta, changed});
    }
    // The map gives the sums in ascending order, and a stable sort keeps that order among equal
    // numbers of changes.
    std::stable_sort(sums.begin(), sums.end(), [](const VariantSum& a, const VariantSum& b) {
        return a.changes < b.changes;
    });
    return sums;
}

unsigned char ByteOf(char32_t letter) {
    return static_cast<unsigned char>(Windows1251Byte(letter));
}

const unsigned char kYo = ByteOf(U'ё'), kCapitalYo = ByteOf(U'Ё'), kYe = ByteOf(U'е'),
                    kCapitalYe = ByteOf(U'Е');

// Cyrillic letters and the Latin letters that look the same.
constexpr std::array<std::array<char32_t, 2>, 18> kLookAlikeLetters = {{
    {U'А', U'A'},
    {U'В', U'B'},
    {U'Е', U'E'},
    {U'К', U'K'},
    {U'М', U'M'},
    {U'Н', U'H'},
    {U'О', U'O'},
    {U'Р', U'P'},
    {U'С', U'C'},
    {U'Т', U'T'},
    {U'Х', U'X'},
    {U'а', U'a'},
    {U'е', U'e'},
    {U'о', U'o'},
    {U'р', U'p'},
    {U'с', U'c'},
    {U'у', U'y'},
    {U'х', U'x'},
}};

// The same pairs as the code page's bytes.
const std::array<std::array<unsigned char, 2>, 18> kLookAlikes = [] {
    std::array<std::array<unsigned char, 2>, 18> bytes;
    // Each pair stays Cyrillic first, Latin second; VariantSumsOf unpacks it in that order.
    for (std::size_t i = 0; i < kLookAlikeLetters.size(); ++i) {
        bytes[i] = {ByteOf(kLookAlikeLetters[i][0]), ByteOf(kLookAlikeLetters[i][1])};
    }
    return bytes;
}();

// The same letter in the other case, or the byte itself.
unsigned char OtherCase(unsigned char byte) {
    // Ё (0xA8) and ё (0xB8) lie outside the block of the other Russian letters and differ in bit
    // 0x10, not 0x20.
    if (byte == kYo || byte == kCapitalYo) {
        return byte ^ 0x10;
    }
    if (byte >= 0xC0 || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')) {
        return byte ^ 0x20;
    }
    return byte;
}

} // namespace

std::string_view VariantNote(NameVariant variant) {
    switch (variant) {
    case NameVariant::YoAsYe:
        return "ё записана как е";
    case NameVariant::YeAsYo:
        return "е записана как ё";
    case NameVariant::SpacesRemoved:
        return "убраны пробелы по краям";
    case NameVariant::SpacesAdded:
        return "добавлены пробелы по краям";
    case NameVariant::FirstLetterCase:
        return "изменён регистр первой буквы слова";
    case NameVariant::LatinForCyrillic:
        return "русские буквы набраны латинскими";
    case NameVariant::CyrillicForLatin:
        return "латинские буквы набраны русскими";
    }
    return {};
}

std::vector<VariantSums> VariantSumsOf(std::string_view windows1251Name) {
    std::array<ChangeCounter, kNameVariants> counters;
    const auto counter = [&](NameVariant variant) -> ChangeCounter& {
        return counters[static_cast<std::size_t>(variant)];
    };
    for (std::size_t i = 0; i < windows1251Name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(windows1251Name[i]);
        if (byte == kYo || byte == kCapitalYo) {
            counter(NameVariant::YoAsYe).add(byte, byte == kYo ? kYe : kCapitalYe);
        } else if (byte == kYe || byte == kCapitalYe) {
            counter(NameVariant::YeAsYo).add(byte, byte == kYe ? kYo : kCapitalYo);
        }
        // Only a space starts a new word, so the second half of a hyphenated surname is not
        // counted.
        const bool startsWord = byte != ' ' && (i == 0 || windows1251Name[i - 1] == ' ');
        // A digit or a hyphen has no other case and would count as a change that adds nothing.
        if (startsWord && OtherCase(byte) != byte) {
            counter(NameVariant::FirstLetterCase).add(byte, OtherCase(byte));
        }
        // One byte can count for several kinds: a Cyrillic е is noted both here and as a possible
        // ё.
        for (const auto& [cyrillic, latin] : kLookAlikes) {
            if (byte == cyrillic) {
                counter(NameVariant::LatinForCyrillic).add(cyrillic, latin);
            } else if (byte == latin) {
                counter(NameVariant::CyrillicForLatin).add(latin, cyrillic);
            }
        }
    }
    // In a name of spaces only, or an empty one, the search gives npos. The minimum then makes all
    // of it leading and `trailing` 0, so no space is counted twice.
    const std::size_t leading =
        std::min(windows1251Name.find_first_not_of(' '), windows1251Name.size());
    const std::size_t trailing =
        leading == windows1251Name.size()
            ? 0
            : windows1251Name.size() - 1 - windows1251Name.find_last_not_of(' ');
    counter(NameVariant::SpacesRemoved).add(-Signed(' '), leading + trailing);
    counter(NameVariant::SpacesAdded).add(Signed(' '), kMaxAddedSpaces);

    const std::int64_t nameSum = NameSum(windows1251Name);
    std::vector<VariantSums> variants;
    for (std::size_t kind = 0; kind < counters.size(); ++kind) {
        std::vector<VariantSum> sums = SumsOf(nameSum, counters[kind].changes());
        const auto variant = static_cast<NameVariant>(kind);
        // Applied after SumsOf, so the limit of 2 also removes the variant with all letters
        // changed when there are more. A sum reachable with 2 changes stays, since its fewest
        // changes are what is compared.
        if (variant == NameVariant::LatinForCyrillic || variant == NameVariant::CyrillicForLatin) {
            std::erase_if(sums,
                          [](const VariantSum& sum) { return sum.changes > kMaxLookAlikeLetters; });
        }
        if (!sums.empty()) {
            variants.push_back({variant, std::move(sums)});
        }
    }
    return variants;
}
