/*
 * Pins the exact text of the cells that BuildReadings and WriteHeaderColumn put into a table
 * indexed by column first, then row. Most tests go through FirstPress, which starts a generator at
 * seed 1, takes the readings for a name and formats them, so the drawn digits are the same in each
 * such test and only the name's part changes. Other tests keep one generator across several calls
 * to check how many values a call consumes, or try NameSum and BaseReading on their own. Names are
 * byte strings, not UTF-8.
 */
#include "ReadingsTable.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Row = std::vector<std::string>;

// Columns 1 to 5 of one row.
Row RowOf(const ReadingsTable& table, int row) {
    // Starts at 1 because column 0 belongs to the row labels, which BuildReadings leaves alone.
    Row cells;
    for (int column = 1; column < kReadingsColumns; ++column) {
        cells.push_back(table[column][row]);
    }
    return cells;
}

// The generator is local, so each call begins at the same state and two calls differ only by name
// and separator.
ReadingsTable FirstPress(std::string_view name, std::string_view separator = ",") {
    RandomGenerator generator(1);
    ReadingsTable table;
    BuildReadings(TakeReadings(name, generator), table, separator);
    return table;
}

// "Петров Николай" in Windows-1251.
constexpr std::string_view kExampleName = "\xcf\xe5\xf2\xf0\xee\xe2 \xcd\xe8\xea\xee\xeb\xe0\xe9";

} // namespace

TEST(ReadingsTable, EmptyName) {
    const ReadingsTable table = FirstPress("");
    // The column numbers are padded with five spaces, the values below them with three.
    EXPECT_EQ(RowOf(table, 0), (Row{"     1", "     2", "     3", "     4", "     5"}));
    EXPECT_EQ(RowOf(table, 1), (Row{"   0,4", "   0,1", "   0,7", "   0,7", "   0,4"}));
    // Draws alternate between length and diameter, column by column: 4 2, 1 1, 7 0, 7 7, 4 4. The
    // third diameter draw is 0, which leaves the bare integer without a separator.
    EXPECT_EQ(RowOf(table, 2), (Row{"   0,02", "   0,01", "   0", "   0,07", "   0,04"}));
    // The parentheses matter: they make five equal cells, where braces would ask for a list of
    // cells.
    EXPECT_EQ(RowOf(table, 3), (Row(5, "   8,9")));
}

TEST(ReadingsTable, ExampleNameOfTheNameWindow) {
    EXPECT_EQ(NameSum(kExampleName), -313);
    const ReadingsTable table = FirstPress(kExampleName);
    // The sum -313 gives a base of 31, and the drawn tenths are added to it: 31 and 4 make 31,4.
    EXPECT_EQ(RowOf(table, 1), (Row{"   31,4", "   31,1", "   31,7", "   31,7", "   31,4"}));
    EXPECT_EQ(RowOf(table, 2), (Row{"   31,02", "   31,01", "   31", "   31,07", "   31,04"}));
}

TEST(ReadingsTable, FullStopSeparatorLeavesTheDensityAlone) {
    const ReadingsTable table = FirstPress(kExampleName, ".");
    EXPECT_EQ(RowOf(table, 1), (Row{"   31.4", "   31.1", "   31.7", "   31.7", "   31.4"}));
    EXPECT_EQ(RowOf(table, 2), (Row{"   31.02", "   31.01", "   31", "   31.07", "   31.04"}));
    // The density cell keeps its comma even when the readings are written with a full stop.
    EXPECT_EQ(RowOf(table, 3), (Row(5, "   8,9")));
}

TEST(ReadingsTable, WritesOnlyColumnsOneToFive) {
    RandomGenerator generator(1);
    ReadingsTable table;
    // A marker in each cell makes a stray write to column 0 visible, which an empty string would
    // not do for an empty write.
    for (auto& column : table) {
        column.fill("untouched");
    }
    BuildReadings(TakeReadings("x", generator), table, ",");
    for (int row = 0; row < kReadingsRows; ++row) {
        EXPECT_EQ(table[0][row], "untouched") << "row " << row;
    }

    WriteHeaderColumn(table);
    // The corner cell stays as it was even after the labels are written; they start at row 1.
    EXPECT_EQ(table[0][0], "untouched");
    EXPECT_EQ(table[0][1], "ДЛИНА ЦИЛИНДРА h, мм)");
    EXPECT_EQ(table[0][2], "ДИАМЕТР ЦИЛИНДРА d,(мм)");
    EXPECT_EQ(table[0][3], "ПЛОТНОСТЬ МАТЕРИАЛА р, г/см3 ");
}

TEST(ReadingsTable, DrawsTenValuesPerCallAndASecondCallContinues) {
    RandomGenerator generator(1);
    ReadingsTable first, second;
    BuildReadings(TakeReadings("", generator), first, ",");

    // A second generator from the same seed, moved on by hand past the ten draws of one call: five
    // columns with two draws each.
    RandomGenerator expected(1);
    for (int i = 0; i < 10; ++i) {
        expected.Next();
    }
    // A copy, so the second call starts where the first one stopped.
    RandomGenerator next = generator;
    for (int draw = 11; draw <= 14; ++draw) {
        EXPECT_EQ(next.Next(), expected.Next()) << "draw " << draw;
    }

    // The original generator is still at draw 11 here, because the loop above advanced only the
    // copy.
    BuildReadings(TakeReadings("", generator), second, ",");
    EXPECT_NE(RowOf(first, 1), RowOf(second, 1));
}

// Bytes from 0x80 up count as their value minus 256, so 0xc0 adds 192 - 256 = -64 and 0xff adds
// -1.
TEST(NameSum, BytesCountAsSigned) {
    struct Case {
        std::string bytes;
        std::int64_t sum;
    };
    const Case cases[] = {
        {"", 0},
        {"Ab", 65 + 98},
        {"   ", 96},           // spaces are not trimmed
        {"\xa8", -88},         // Ё
        {"\xb8", -72},         // ё
        {"\xc0\xff", -64 - 1}, // А, я
        {"\x7f\x80", 127 - 128},
        {std::string(3, '\0'), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NameSum(c.bytes), c.sum) << testing::PrintToString(c.bytes);
    }
}

// The sign is dropped and the division truncates, so -316 gives 31, neither -31 nor a rounded 32.
TEST(BaseReading, TruncatedTenthOfTheMagnitude) {
    const std::pair<std::int64_t, std::int64_t> cases[] = {
        {0, 0},    {9, 0},     {-9, 0},    {30, 3},   {-30, 3},
        {163, 16}, {-163, 16}, {-316, 31}, {319, 31}, {-313, 31}};
    for (const auto& [sum, base] : cases) {
        EXPECT_EQ(BaseReading(sum), base) << "S = " << sum;
    }
}

TEST(ReadingsTable, SameFractionsForEveryNameOnTheFirstPress) {
    // The sum is 65 + 98 = 163, hence the base 16; the fractions are those of the empty name.
    const ReadingsTable a = FirstPress("Ab");
    EXPECT_EQ(RowOf(a, 1), (Row{"   16,4", "   16,1", "   16,7", "   16,7", "   16,4"}));
    EXPECT_EQ(RowOf(a, 2), (Row{"   16,02", "   16,01", "   16", "   16,07", "   16,04"}));
}

TEST(ReadingsTable, LastDigitIsNeverNine) {
    // Across many generator states, not just the first press.
    RandomGenerator generator(1);
    // The empty name keeps the base at 0, so a 9 at the end could only come from a draw. Draws are
    // taken modulo 9 and stop at 8.
    for (int call = 0; call < 2000; ++call) {
        ReadingsTable table;
        BuildReadings(TakeReadings("", generator), table, ",");
        for (int column = 1; column < kReadingsColumns; ++column) {
            for (int row : {1, 2}) {
                const std::string& text = table[column][row];
                ASSERT_NE(text.back(), '9') << text;
            }
        }
    }
}

TEST(ReadingsTable, LongNamesDoNotOverflow) {
    // 20 million bytes of -128 sum past the 32-bit range.
    const std::string name(20'000'000, '\x80');
    EXPECT_EQ(NameSum(name), -2'560'000'000LL);
    EXPECT_EQ(BaseReading(NameSum(name)), 256'000'000);
    const ReadingsTable table = FirstPress(name);
    EXPECT_EQ(table[1][1], "   256000000,4");
    // The third diameter draw is 0, so this cell shows the base alone.
    EXPECT_EQ(table[3][2], "   256000000");
}
