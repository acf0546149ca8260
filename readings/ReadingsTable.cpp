#include "ReadingsTable.h"

#include "NumberText.h"

namespace {

// A draw of the generator gives one of the nine last digits 0 to 8.
int DrawDigit(RandomGenerator& generator) {
    return generator.Next() % 9;
}

} // namespace

void WriteHeaderColumn(ReadingsTable& table) {
    table[0][1] = kLengthHeader;
    table[0][2] = kDiameterHeader;
    table[0][3] = kDensityHeader;
}

std::int64_t NameSum(std::string_view windows1251Name) {
    std::int64_t sum = 0;
    for (const char byte : windows1251Name) {
        sum += static_cast<signed char>(byte);
    }
    return sum;
}

std::int64_t BaseReading(std::int64_t nameSum) {
    // |S| / 10 in integers: no name length can overflow it, and it equals the
    // truncated S * 0.1 for every sum a name box can produce.
    const std::int64_t magnitude = nameSum < 0 ? -nameSum : nameSum;
    return magnitude / 10;
}

void BuildReadings(std::string_view windows1251Name, RandomGenerator& generator,
                   ReadingsTable& table, std::string_view decimalSeparator) {
    const auto base = static_cast<double>(BaseReading(NameSum(windows1251Name)));
    for (int column = 1; column < kReadingsColumns; ++column) {
        auto& cells = table[column];
        cells[0] = "     " + IntegerText(column);
        const double length = DrawDigit(generator) * 0.1 + base;
        cells[1] = "   " + NumberText(length, decimalSeparator);
        const double diameter = DrawDigit(generator) * 0.01 + base;
        cells[2] = "   " + NumberText(diameter, decimalSeparator);
        cells[3] = "   8,9";
    }
}
