#include "ReadingAnswer.h"

#include <QString>
#include <algorithm>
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

bool IsAsciiDigit(QChar ch) {
    return ch >= u'0' && ch <= u'9';
}

std::optional<Digits> ParseAnswer(QStringView answer) {
    QStringView text = answer.trimmed();
    if (text.endsWith(u"мм", Qt::CaseInsensitive)) {
        text.chop(2);
        text = text.trimmed();
    }
    std::string integer;
    std::string fraction;
    std::string* part = &integer;
    for (const QChar ch : text) {
        if (IsAsciiDigit(ch)) {
            part->push_back(static_cast<char>(ch.unicode()));
        } else if ((ch == u',' || ch == u'.') && part == &integer) {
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

bool AnswerMatchesReading(QStringView answer, Decimal reading) {
    const std::optional<Digits> typed = ParseAnswer(answer);
    return typed && *typed == DigitsOf(reading);
}
