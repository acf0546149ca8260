#include "TypedNumber.h"

#include "UnicodeSpaces.h"

#include <array>
#include <utility>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The digits `text` starts with, taken off it.
std::string TakeDigits(std::string_view& text) {
    std::size_t count = 0;
    while (count < text.size() && IsDigit(text[count])) {
        ++count;
    }
    std::string digits(text.substr(0, count));
    text.remove_prefix(count);
    return digits;
}

// A group of three digits after one space, as in "10 959", taken off `text`.
bool TakeDigitGroup(std::string_view& text, std::string& digits) {
    const std::size_t space = SpaceLengthAtStart(text);
    if (space == 0 || text.size() < space + 3) {
        return false;
    }
    const std::string_view group = text.substr(space, 3);
    const bool followedByDigit = text.size() > space + 3 && IsDigit(text[space + 3]);
    if (!IsDigit(group[0]) || !IsDigit(group[1]) || !IsDigit(group[2]) || followedByDigit) {
        return false;
    }
    digits += group;
    text.remove_prefix(space + 3);
    return true;
}

// The letters of both alphabets in lower case, so that "ММ", "Мм" and "mM"
// read as their lower-case selves; anything else is left as it is.
std::string LowerCase(std::string_view text) {
    std::string lower;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const auto next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
        if (byte >= 'A' && byte <= 'Z') {
            lower.push_back(static_cast<char>(byte + ('a' - 'A')));
        } else if (byte == 0xD0 && next >= 0x90 && next <= 0x9F) { // А to П
            lower += {'\xD0', static_cast<char>(next + 0x20)};
            ++at;
        } else if (byte == 0xD0 && next >= 0xA0 && next <= 0xAF) { // Р to Я
            lower += {'\xD1', static_cast<char>(next - 0x20)};
            ++at;
        } else if (byte == 0xD0 && next == 0x81) { // Ё
            lower += "ё";
            ++at;
        } else {
            lower.push_back(static_cast<char>(byte));
        }
    }
    return lower;
}

constexpr std::array<std::pair<std::string_view, TypedUnit>, 8> kUnits = {{
    {"мм", TypedUnit::Millimetre},
    {"м", TypedUnit::Metre},
    {"г", TypedUnit::Gram},
    {"кг", TypedUnit::Kilogram},
    {"mm", TypedUnit::Millimetre},
    {"m", TypedUnit::Metre},
    {"g", TypedUnit::Gram},
    {"kg", TypedUnit::Kilogram},
}};

TypedUnit UnitOf(std::string_view written) {
    const std::string lower = LowerCase(written);
    for (const auto& [text, unit] : kUnits) {
        if (lower == text) {
            return unit;
        }
    }
    return TypedUnit::Other;
}

constexpr std::array<std::string_view, 2> kMinusSigns = {"-", "−"};

// Whether a word after the number could be a unit: no digit, sign or mark in
// it, which would make the whole text something else than a number.
bool CouldBeUnit(std::string_view word) {
    if (word.find_first_of("+-0123456789.,") != std::string_view::npos) {
        return false;
    }
    return word.find(kMinusSigns[1]) == std::string_view::npos;
}

} // namespace

std::optional<TypedNumber> ReadTypedNumber(std::string_view text) {
    text = WithoutSpacesAround(text);
    TypedNumber number;
    for (const std::string_view minus : kMinusSigns) {
        if (text.starts_with(minus)) {
            text.remove_prefix(minus.size());
            number.negative = true;
            break;
        }
    }
    number.integer = TakeDigits(text);
    if (number.integer.empty()) {
        return std::nullopt;
    }
    // Groups of three only after a first group of at most three: "1 000",
    // never "1000 000".
    const bool shortFirstGroup = number.integer.size() <= 3;
    bool grouped = false;
    while (TakeDigitGroup(text, number.integer)) {
        grouped = true;
    }
    if (grouped && !shortFirstGroup) {
        return std::nullopt;
    }
    if (text.starts_with(',') || text.starts_with('.')) {
        number.mark = text.front();
        text.remove_prefix(1);
        number.fraction = TakeDigits(text);
        if (number.fraction.empty()) {
            return std::nullopt;
        }
    }
    const std::string_view unit = WithoutSpacesAround(text);
    if (!unit.empty()) {
        if (!CouldBeUnit(unit)) {
            return std::nullopt;
        }
        number.unit = UnitOf(unit);
        number.unitText = std::string(unit);
    }
    return number;
}
