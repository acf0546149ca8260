/*
 * Recomputes by independent means what the name path produces and reports the first difference in
 * words. The input's first byte picks a separator and the rest becomes a name twice, once as UTF-8
 * and once as UTF-16 units. For each, the converted bytes are compared with a reference
 * conversion, the direct route from the name with the route through its bytes, and then the sum,
 * the drawn numbers and the table's texts with values worked out here. Later steps build on the
 * bytes checked first, so an early problem ends the check.
 */
#include "NameReadingsCheck.h"

#include "CodePoints.h"
#include "NameBytes.h"
#include "QtNfc.h"
#include "ReadingsTable.h"
#include "Windows1251Reference.h"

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
    // The loop body runs before the test so that 0 gives "0x0" rather than a bare "0x".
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

Problem CheckBytes(std::u32string_view name, const std::string& bytes) {
    if (QtMiscomposes(name)) {
        return std::nullopt; // Qt's NFC is no reference for these
    }
    const std::u32string codePoints = QtNfc(name);
    // Must come before the loop, which indexes both strings with one counter.
    if (bytes.size() != codePoints.size()) {
        return std::to_string(bytes.size()) + " bytes for " + std::to_string(codePoints.size()) +
               " code points after NFC";
    }
    for (std::size_t i = 0; i < codePoints.size(); ++i) {
        const char expected = Windows1251ByteOf(codePoints[i]);
        if (bytes[i] != expected) {
            // The casts to unsigned char keep a byte such as 0xe0 from being sign-extended to
            // 0xffffffe0 where char is signed.
            return "code point " + Hex(codePoints[i]) + " became byte " +
                   Hex(static_cast<unsigned char>(bytes[i])) + ", iconv says " +
                   Hex(static_cast<unsigned char>(expected));
        }
    }
    return std::nullopt;
}

// "   a" and, unless the drawn digit is 0, the separator and the digit in the
// tenths (lengths) or hundredths (diameters) place.
std::string ExpectedReading(std::int64_t a, int digit, bool hundredths,
                            std::string_view separator) {
    // With a = 5, digit 3 and a "." separator this gives "   5.3" for a length and "   5.03" for a
    // diameter; digit 0 gives "   5" for both.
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
        // Bytes from 0x80 up count as negative whatever the platform's char is: 0xc0 and 0xe0 add
        // -64 and -32, so the sum is -96 and a is 9.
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

    RandomGenerator generator(kProgramSeed);
    const Readings readings = TakeReadings(bytes, generator);
    if (readings.nameSum != sum || readings.baseReading != a) {
        return "TakeReadings gave S = " + std::to_string(readings.nameSum) +
               ", a = " + std::to_string(readings.baseReading);
    }
    ReadingsTable table;
    for (int column = 0; column < kReadingsColumns; ++column) {
        for (int row = 0; row < kReadingsRows; ++row) {
            // Filling every cell beforehand shows both a cell BuildReadings failed to write and
            // one it should have left alone, as it must the whole of column 0.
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
            // The two draws stay separate statements because their order matters: the length takes
            // the first number and the diameter the second. Each digit is 0 to 8.
            const int lengthDigit = reference.Next() % 9;
            const int diameterDigit = reference.Next() % 9;
            const auto measurement = static_cast<std::size_t>(column - 1);
            // The numbers are held as scaled integers: a = 5 with digit 3 is 53 with one decimal
            // for the length and 503 with two for the diameter.
            if (readings.lengths[measurement] != Decimal{a * 10 + lengthDigit, 1} ||
                readings.diameters[measurement] != Decimal{a * 100 + diameterDigit, 2}) {
                return "measurement " + std::to_string(column) + " holds other numbers";
            }
            expected[0] = "     " + std::to_string(column);
            expected[1] = ExpectedReading(a, lengthDigit, false, separator);
            expected[2] = ExpectedReading(a, diameterDigit, true, separator);
            // This row is the same in each measurement column and keeps its comma whichever
            // separator was picked.
            expected[3] = "   8,9";
        }
        for (int row = 0; row < kReadingsRows; ++row) {
            if (table[column][row] != expected[row]) {
                return CellName(column, row) + " is '" + table[column][row] + "', expected '" +
                       expected[row] + "'";
            }
        }
    }
    // Both stand at the same place of the sequence when their next draws agree.
    for (int draw = 0; draw < 4; ++draw) {
        // Several draws are compared because a single one could agree by chance.
        if (generator.Next() != reference.Next()) {
            return "TakeReadings did not draw exactly ten values";
        }
    }
    return std::nullopt;
}

// The type of the name selects the conversion under test, while codePoints must spell the same
// name for the reference side.
template <typename Name>
Problem CheckNameReadings(Name name, std::u32string_view codePoints,
                          std::string_view decimalSeparator) {
    const std::string bytes = NameToWindows1251(name);
    if (Problem problem = CheckBytes(codePoints, bytes)) {
        return problem;
    }
    // Two generators with equal seeds, since a shared one would give the second call later numbers
    // and so other readings.
    RandomGenerator fromName(1), fromBytes(1);
    if (ReadingsOfName(name, fromName) != TakeReadings(bytes, fromBytes)) {
        return "ReadingsOfName differs from TakeReadings of NameToWindows1251";
    }
    return CheckTable(bytes, decimalSeparator);
}

} // namespace

Problem CheckNameReadingsInput(std::string_view input) {
    std::string_view separator = kSeparators[0];
    if (!input.empty()) {
        // The remainder keeps the index in range for each byte value; 44, for instance, picks the
        // fifth separator. Empty input keeps the comma and is checked as an empty name.
        separator = kSeparators[static_cast<unsigned char>(input.front()) % kSeparators.size()];
        input.remove_prefix(1);
    }

    if (Problem problem = CheckNameReadings(input, CodePointsOfUtf8(input), separator)) {
        return "as UTF-8: " + *problem;
    }

    // memcpy rather than a cast: the bytes need not be aligned for char16_t.
    std::u16string units(input.size() / 2, u'\0');
    // Halving the size leaves out an odd last byte: five bytes make two units, and the fifth is
    // not copied.
    if (!units.empty()) {
        std::memcpy(units.data(), input.data(), units.size() * sizeof(char16_t));
    }
    const std::u16string_view utf16 = units;
    if (Problem problem = CheckNameReadings(utf16, CodePointsOfUtf16(utf16), separator)) {
        return "as UTF-16: " + *problem;
    }
    return std::nullopt;
}
