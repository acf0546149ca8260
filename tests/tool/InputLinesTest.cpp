// The two line-break rules of the tool's input: a roster's lines end at LF
// (a CR before it, or at the very end, belongs to the break), a check file's
// at CR, LF or CR LF.
#include "InputLines.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string> Lines(std::string_view text, LineBreaks breaks) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        lines.emplace_back(TakeLine(text, breaks));
    }
    return lines;
}

struct LineCase {
    std::string_view text;
    std::vector<std::string> roster;    // LineBreaks::LineFeed
    std::vector<std::string> checkFile; // LineBreaks::AnyLineBreak
};

TEST(InputLines, RostersAndCheckFilesSplitAsTheirFormatsSay) {
    const std::vector<LineCase> cases = {
        {"a\nb\n", {"a", "b"}, {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}, {"a", "b"}},
        {"a\nb", {"a", "b"}, {"a", "b"}},
        {"a\r", {"a"}, {"a"}},
        // A lone CR stays in a roster's line, where it is refused as a line
        // end inside a name; a spreadsheet may end its lines with it.
        {"a\rb\n", {"a\rb"}, {"a", "b"}},
        {"a\r\r\nb", {"a\r", "b"}, {"a", "", "b"}},
        {"\n\r\n", {"", ""}, {"", ""}},
        {"a\n\rb", {"a", "\rb"}, {"a", "", "b"}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        EXPECT_EQ(Lines(c.text, LineBreaks::LineFeed), c.roster);
        EXPECT_EQ(Lines(c.text, LineBreaks::AnyLineBreak), c.checkFile);
    }
}

} // namespace
