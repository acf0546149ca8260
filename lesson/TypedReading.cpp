#include "TypedReading.h"

#include <array>
#include <string>

namespace {

// The characters Unicode calls spaces (Zs, Zl, Zp), the C0 controls that
// act as white space and NEL: what a text box's trimming takes away.
constexpr std::array<std::string_view, 25> kSpaces{
    "\t",     "\n",     "\v",     "\f",     "\r",     " ",      "\u0085", "\u00a0", "\u1680",
    "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
    "\u2009", "\u200a", "\u2028", "\u2029", "\u202f", "\u205f", "\u3000"};

std::string_view Trimmed(std::string_view text) {
    const auto spaceAt = [](std::string_view t, bool start) -> std::size_t {
        for (const std::string_view space : kSpaces)
            if (start ? t.starts_with(space) : t.ends_with(space))
                return space.size();
        return 0;
    };
    while (const std::size_t n = spaceAt(text, true))
        text.remove_prefix(n);
    while (const std::size_t n = spaceAt(text, false))
        text.remove_suffix(n);
    return text;
}

// The length of a letter from `letters` that `text` ends with, or 0.
template <std::size_t N>
std::size_t LetterAtEnd(std::string_view text, const std::array<std::string_view, N>& letters) {
    for (const std::string_view letter : letters)
        if (text.ends_with(letter))
            return letter.size();
    return 0;
}

// "мм" or "mm", each letter in either case; the two letters of one script.
std::size_t UnitAtEnd(std::string_view text) {
    constexpr std::array<std::string_view, 2> kCyrillicEm{"м", "М"};
    constexpr std::array<std::string_view, 2> kLatinEm{"m", "M"};
    for (const auto& em : {kCyrillicEm, kLatinEm}) {
        const std::size_t second = LetterAtEnd(text, em);
        if (second == 0)
            continue;
        const std::size_t first = LetterAtEnd(text.substr(0, text.size() - second), em);
        if (first != 0)
            return first + second;
    }
    return 0;
}

bool IsAsciiDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

// More significant digits than this do not fit the units.
constexpr std::size_t kMaxDigits = 18;

} // namespace

std::optional<TypedReading> ParseTypedReading(std::string_view typed) {
    std::string_view text = Trimmed(typed);
    if (const std::size_t unit = UnitAtEnd(text)) {
        text.remove_suffix(unit);
        text = Trimmed(text);
    }
    bool negative = false;
    for (const std::string_view minus : {std::string_view("-"), std::string_view("−")}) {
        if (text.starts_with(minus)) {
            text.remove_prefix(minus.size());
            negative = true;
            break;
        }
    }
    std::string integer;
    std::string fraction;
    std::string* part = &integer;
    for (const char ch : text) {
        if (IsAsciiDigit(ch)) {
            part->push_back(ch);
        } else if ((ch == ',' || ch == '.') && part == &integer) {
            part = &fraction;
        } else {
            return std::nullopt;
        }
    }
    // Digits on both sides of a mark: "31," or ",4" is not a finished reading.
    if (integer.empty() || (part == &fraction && fraction.empty()))
        return std::nullopt;

    TypedReading reading;
    reading.decimals = static_cast<int>(fraction.size());
    std::string digits = integer + fraction;
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.size() <= kMaxDigits) {
        const std::int64_t units = digits.empty() ? 0 : std::stoll(digits);
        reading.units = negative ? -units : units;
    }
    return reading;
}
