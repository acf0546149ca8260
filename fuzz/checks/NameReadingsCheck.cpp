#include "NameReadingsCheck.h"

#include "NameBytes.h"
#include "ReadingsTable.h"
#include "StrictUtf8.h"
#include "Windows1251Reference.h"

#include <QList>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// One- to four-byte separators, so that no code assumes a one-byte comma.
constexpr std::array<std::string_view, 5> kSeparators = {",", ".", "\u066b", "\u2e31",
                                                         "\U00010101"};

std::string Hex(unsigned value) {
    constexpr char digits[] = "0123456789abcdef";
    std::string text;
    do {
        text.insert(text.begin(), digits[value % 16]);
        value /= 16;
    } while (value != 0);
    return "0x" + text;
}

std::string CellName(int column, int row) {
    return "cell [" + std::to_string(column) + "][" + std::to_string(row) + "]";
}

Problem CheckBytes(const QString& name, const std::string& bytes) {
    // toUcs4 turns each unpaired surrogate into one U+FFFD: still one code point.
    const QList<uint> codePoints = name.normalized(QString::NormalizationForm_C).toUcs4();
    if (bytes.size() != static_cast<std::size_t>(codePoints.size())) {
        return std::to_string(bytes.size()) + " bytes for " + std::to_string(codePoints.size()) +
               " code points after NFC";
    }
    for (qsizetype i = 0; i < codePoints.size(); ++i) {
        const char expected = Windows1251ByteOf(codePoints[i]);
        if (bytes[static_cast<std::size_t>(i)] != expected) {
            return "code point " + Hex(codePoints[i]) + " became byte " +
                   Hex(static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)])) +
                   ", iconv says " + Hex(static_cast<unsigned char>(expected));
        }
    }
    return std::nullopt;
}

// "   a" and, unless the drawn digit is 0, the separator and the digit in the
// tenths (lengths) or hundredths (diameters) place.
std::string ExpectedReading(std::int64_t a, int digit, bool hundredths,
                            std::string_view separator) {
    std::string text = "   " + std::to_string(a);
    if (digit != 0) {
        text += separator;
        text += hundredths ? "0" : "";
        text += std::to_string(digit);
    }
    return text;
}

Problem CheckTable(const std::string& bytes, std::string_view separator) {
    std::int64_t sum = 0;
    for (const char byte : bytes) {
        sum += static_cast<signed char>(byte);
    }
    const std::int64_t a = (sum < 0 ? -sum : sum) / 10;
    if (NameSum(bytes) != sum) {
        return "NameSum gave " + std::to_string(NameSum(bytes)) + ", not " + std::to_string(sum);
    }
    if (BaseReading(sum) != a) {
        return "BaseReading gave " + std::to_string(BaseReading(sum)) + ", not " +
               std::to_string(a);
    }

    RandomGenerator generator(1);
    const Readings readings = TakeReadings(bytes, generator);
    if (readings.nameSum != sum || readings.baseReading != a) {
        return "TakeReadings gave S = " + std::to_string(readings.nameSum) +
               ", a = " + std::to_string(readings.baseReading);
    }
    ReadingsTable table;
    for (int column = 0; column < kReadingsColumns; ++column) {
        for (int row = 0; row < kReadingsRows; ++row) {
            table[column][row] = "left over " + CellName(column, row);
        }
    }
    BuildReadings(readings, table, separator);

    // The lab window draws length then diameter for each column in turn.
    RandomGenerator reference(1);
    for (int column = 0; column < kReadingsColumns; ++column) {
        std::array<std::string, kReadingsRows> expected;
        if (column == 0) {
            for (int row = 0; row < kReadingsRows; ++row) {
                expected[row] = "left over " + CellName(column, row);
            }
        } else {
            const int lengthDigit = reference.Next() % 9;
            const int diameterDigit = reference.Next() % 9;
            const auto measurement = static_cast<std::size_t>(column - 1);
            if (readings.lengths[measurement] != Decimal{a * 10 + lengthDigit, 1} ||
                readings.diameters[measurement] != Decimal{a * 100 + diameterDigit, 2}) {
                return "measurement " + std::to_string(column) + " holds other numbers";
            }
            expected[0] = "     " + std::to_string(column);
            expected[1] = ExpectedReading(a, lengthDigit, false, separator);
            expected[2] = ExpectedReading(a, diameterDigit, true, separator);
            expected[3] = "   8,9";
        }
        for (int row = 0; row < kReadingsRows; ++row) {
            if (table[column][row] != expected[row]) {
                return CellName(column, row) + " is '" + table[column][row] + "', expected '" +
                       expected[row] + "'";
            }
        }
    }
    if (generator.State() != reference.State()) {
        return "TakeReadings did not draw exactly ten values";
    }
    return std::nullopt;
}

} // namespace

Problem CheckNameReadings(const QString& name, std::string_view decimalSeparator) {
    const std::string bytes = NameToWindows1251(name);
    if (Problem problem = CheckBytes(name, bytes)) {
        return problem;
    }
    // The path the lab window and the tool take: the same numbers.
    RandomGenerator fromName(1), fromBytes(1);
    if (ReadingsOfName(name, fromName) != TakeReadings(bytes, fromBytes)) {
        return "ReadingsOfName differs from TakeReadings of NameToWindows1251";
    }
    return CheckTable(bytes, decimalSeparator);
}

Problem CheckNameReadingsInput(std::string_view input) {
    std::string_view separator = kSeparators[0];
    if (!input.empty()) {
        separator = kSeparators[static_cast<unsigned char>(input.front()) % kSeparators.size()];
        input.remove_prefix(1);
    }

    const QString utf8Name = QString::fromUtf8(input.data(), static_cast<qsizetype>(input.size()));
    if (Problem problem = CheckNameReadings(utf8Name, separator)) {
        return "as UTF-8: " + *problem;
    }
    // The tool's way in, for the valid UTF-8 it hands over: the bytes
    // themselves, added up where they allow it.
    RandomGenerator fromText(1), fromBytes(1);
    if (IsWellFormedUtf8(input) &&
        ReadingsOfName(utf8Name, fromText) != ReadingsOfName(input, fromBytes)) {
        return "ReadingsOfName of the UTF-8 bytes differs from that of their text";
    }

    // memcpy rather than a cast: the bytes need not be aligned for char16_t.
    std::vector<char16_t> units(input.size() / 2);
    if (!units.empty()) {
        std::memcpy(units.data(), input.data(), units.size() * sizeof(char16_t));
    }
    const QString utf16Name(reinterpret_cast<const QChar*>(units.data()),
                            static_cast<qsizetype>(units.size()));
    if (Problem problem = CheckNameReadings(utf16Name, separator)) {
        return "as UTF-16: " + *problem;
    }
    return std::nullopt;
}
