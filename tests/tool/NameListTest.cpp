// The names that share a student's readings, as a note or a workbook's cell
// shows them: three at most, the rest counted, and never past a cell's
// limit, counted in UTF-16 units as the spreadsheets count.
#include "CodePoints.h"
#include "SharedReadings.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string Repeat(std::string_view text, std::size_t times) {
    std::string repeated;
    for (std::size_t i = 0; i < times; ++i) {
        repeated += text;
    }
    return repeated;
}

TEST(NameList, ThreeNamesAtMostAndNeverPastTheLimit) {
    const std::string longA = Repeat("а", 20);
    const std::string longB = Repeat("б", 20);
    const std::string faces = Repeat("\U0001f600", 10); // two units each
    const struct {
        const char* what;
        std::vector<std::string_view> names;
        std::size_t total;
        std::size_t maxUnits;
        std::string list;
    } cases[] = {
        {"one", {"Петров Николай"}, 1, SIZE_MAX, "Петров Николай"},
        {"three", {"А", "Б", "В"}, 3, SIZE_MAX, "А, Б, В"},
        {"three of five", {"А", "Б", "В"}, 5, SIZE_MAX, "А, Б, В и ещё 2"},
        {"all that fit", {"А", "Б", "В"}, 3, 7, "А, Б, В"},
        {"the third counted", {"А", "Б", "Ввввввв"}, 3, 12, "А, Б и ещё 1"},
        {"a long second counted", {longA, longB}, 2, 30, longA + " и ещё 1"},
        {"a long first cut short", {longA, longB}, 2, 15, Repeat("а", 6) + "… и ещё 1"},
        {"cut between code points", {faces}, 1, 7, Repeat("\U0001f600", 3) + "…"},
    };
    for (const auto& c : cases) {
        const std::string list = NameList(c.names, c.total, c.maxUnits);
        EXPECT_EQ(list, c.list) << c.what;
        if (c.maxUnits != SIZE_MAX) {
            EXPECT_LE(Utf16Units(list), c.maxUnits) << c.what;
        }
    }
}

} // namespace
