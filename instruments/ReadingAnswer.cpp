#include "ReadingAnswer.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace {

// A number as its digits, without leading zeros before the decimal mark or
// trailing zeros after it, so that equal numbers have equal digits. Kept as
// text: an answer may be longer than any integer holds.
struct Digits {
    std::string integer;
    std::string fraction;

    friend bool operator==(const Digits&, const Digits&) = default;
};

Digits Normalised(std::string integer, std::string fraction) {
    const std::size_t firstSignificant = integer.find_first_not_of('0');
    integer.erase(0, firstSignificant == std::string::npos ? integer.size() : firstSignificant);
    const std::size_t lastSignificant = fraction.find_last_not_of('0');
    fraction.erase(lastSignificant == std::string::npos ? 0 : lastSignificant + 1);
    return {std::move(integer), std::move(fraction)};
}

Digits DigitsOf(Decimal reading) {
    std::string digits = std::to_string(reading.units);
    const auto decimals = static_cast<std::size_t>(std::max(reading.decimals, 0));
    if (digits.size() <= decimals) {
        digits.insert(0, decimals + 1 - digits.size(), '0');
    }
    const std::size_t point = digits.size() - decimals;
    return Normalised(digits.substr(0, point), digits.substr(point));
}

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

// "мм" in either case, letter by letter.
std::size_t UnitAtEnd(std::string_view text) {
    constexpr std::string_view kSmall = "м";
    constexpr std::string_view kCapital = "М";
    if (text.size() < kSmall.size() + kSmall.size())
        return 0;
    const std::string_view first = text.substr(text.size() - 2 * kSmall.size(), kSmall.size());
    const std::string_view second = text.substr(text.size() - kSmall.size());
    const auto isEm = [&](std::string_view letter) {
        return letter == kSmall || letter == kCapital;
    };
    return isEm(first) && isEm(second) ? 2 * kSmall.size() : 0;
}

bool IsAsciiDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

std::optional<Digits> ParseAnswer(std::string_view answer) {
    std::string_view text = Trimmed(answer);
    if (const std::size_t unit = UnitAtEnd(text)) {
        text.remove_suffix(unit);
        text = Trimmed(text);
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
    if (integer.empty() || (part == &fraction && fraction.empty())) {
        return std::nullopt;
    }
    return Normalised(std::move(integer), std::move(fraction));
}

} // namespace

bool AnswerMatchesReading(std::string_view answer, Decimal reading) {
    const std::optional<Digits> typed = ParseAnswer(answer);
    return typed && *typed == DigitsOf(reading);
}
