// The readings tool accepted a line break or a TAB as the decimal separator;
// the grid, whose cells are TAB-separated rows, then came out with extra
// lines or cells. Any character that splits a line or a cell must be refused.
#include "CommandLine.h"
#include "ToolErrors.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class LayoutBreakingSeparator : public testing::TestWithParam<std::string> {};

TEST_P(LayoutBreakingSeparator, IsRefused) {
    EXPECT_THROW(ParseCommandLine({"--separator=" + GetParam(), "Ab"}), UsageError);
    EXPECT_THROW(ParseCommandLine({"--separator", GetParam(), "Ab"}), UsageError);
}

INSTANTIATE_TEST_SUITE_P(ControlCharacters, LayoutBreakingSeparator,
                         testing::Values("\t", "\n", "\r"),
                         [](const testing::TestParamInfo<std::string>& test) {
                             return "byte" + std::to_string(static_cast<int>(test.param[0]));
                         });

} // namespace
