/*
 * Starts a probe program under chosen locale variables and compares what it prints with the
 * expected decimal separator. Each SeparatorCase supplies the variables and the answer, and the
 * probe's exit code is checked before its output.
 */
#include "RunProcess.h"

#include <gtest/gtest.h>

// The system locale is read once per process, so each case runs the probe
// in a process of its own.
struct SeparatorCase {
    std::map<std::string, std::string> environment;
    std::string separator;
};

void PrintTo(const SeparatorCase& c, std::ostream* os) {
    if (c.environment.empty()) {
        *os << "no locale variable ";
    }
    for (const auto& [name, value] : c.environment) {
        *os << name << "=" << value << " ";
    }
    *os << "gives \"" << c.separator << "\"";
}

class DecimalSeparatorCases : public testing::TestWithParam<SeparatorCase> {};

TEST_P(DecimalSeparatorCases, FollowsTheLocaleVariables) {
    // Naming all four variables keeps the tester's own locale out of the result; a case then
    // replaces the entries it sets.
    std::map<std::string, std::string> environment = {
        {"LC_ALL", kUnset}, {"LC_NUMERIC", kUnset}, {"LANG", kUnset}, {"LANGUAGE", kUnset}};
    for (const auto& [name, value] : GetParam().environment) {
        environment[name] = value;
    }
    const ProcessResult result = RunProcess(SEPARATOR_PROBE, {}, {}, environment);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, GetParam().separator);
}

// The mixed cases fix the precedence: LC_NUMERIC de_DE beats LANG en_US and gives a comma, while
// LC_ALL C beats LC_NUMERIC ru_RU and gives a point.
INSTANTIATE_TEST_SUITE_P(
    DecimalSeparator, DecimalSeparatorCases,
    testing::Values(SeparatorCase{{}, "."}, SeparatorCase{{{"LANG", "C"}}, "."},
                    SeparatorCase{{{"LANG", "ru_RU.UTF-8"}}, ","},
                    SeparatorCase{{{"LANG", "en_US.UTF-8"}}, "."},
                    SeparatorCase{{{"LANG", "en_US.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}}, ","},
                    SeparatorCase{{{"LC_ALL", "C"}, {"LC_NUMERIC", "ru_RU.UTF-8"}}, "."},
                    SeparatorCase{{{"LANG", "ar_EG.UTF-8"}}, "\u066b"},
                    SeparatorCase{{{"LANG", "C.UTF-8"}}, "."}));
