// --separator takes one visible punctuation mark or symbol: anything else
// would read as part of a number (12e4), as an operation, or not be seen.
#include "CommandLine.h"
#include "ToolErrors.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Feeds one --separator value at a time to ParseCommandLine and checks whether it is taken or
// refused, and for what reason. Each row of the table at the end becomes a test of its own, whose
// single body handles both outcomes: a normal return must belong to a row without a refusal, a
// UsageError to a row whose refusal text occurs in the message.
struct SeparatorCase {
    // Ends the test's name as well as labelling failures, so it must be unique in the table and
    // hold no spaces or punctuation.
    const char* what;
    std::string separator;
    // Matched as a part of the message, so the wording around it may change freely.
    const char* refusal; // nullptr when accepted
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SeparatorCase.
void PrintTo(const SeparatorCase& c, std::ostream* os) {
    *os << c.what;
}

class Separator : public testing::TestWithParam<SeparatorCase> {};

TEST_P(Separator, AcceptedOrRefusedWithItsKind) {
    const SeparatorCase& c = GetParam();
    try {
        const CommandLine commandLine = ParseCommandLine({"--separator=" + c.separator, "A"});
        // Reached only when nothing was thrown, so a row that expects a refusal fails here.
        EXPECT_EQ(c.refusal, nullptr) << "accepted";
        EXPECT_EQ(commandLine.separator, c.separator);
    } catch (const UsageError& error) {
        // Must be an ASSERT: it leaves the test before find() below is handed a null pointer.
        ASSERT_NE(c.refusal, nullptr) << error.what();
        EXPECT_NE(std::string(error.what()).find(c.refusal), std::string::npos) << error.what();
    }
}

// Length is counted in characters, not bytes: the euro sign passes with three bytes in UTF-8,
// while "e" with a combining acute is refused as two characters, though it shows as one letter.
// U+FEFF alone is a format character, but before a comma it breaks the length rule instead.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, Separator,
    testing::Values(
        SeparatorCase{"FullStop", ".", nullptr}, SeparatorCase{"Comma", ",", nullptr},
        SeparatorCase{"Semicolon", ";", nullptr}, SeparatorCase{"Colon", ":", nullptr},
        SeparatorCase{"Underscore", "_", nullptr}, SeparatorCase{"Slash", "/", nullptr},
        SeparatorCase{"Apostrophe", "'", nullptr}, SeparatorCase{"Quote", "\"", nullptr},
        SeparatorCase{"ArabicDecimalSeparator", "\u066b", nullptr},
        SeparatorCase{"MiddleDot", "\u00b7", nullptr}, SeparatorCase{"Euro", "\u20ac", nullptr},
        SeparatorCase{"Degree", "\u00b0", nullptr}, SeparatorCase{"Caret", "^", nullptr},
        SeparatorCase{"EnDash", "\u2013", nullptr}, SeparatorCase{"CloseParenthesis", ")", nullptr},
        SeparatorCase{"LatinLetter", "e", "(a letter)"},
        SeparatorCase{"CapitalLetter", "E", "(a letter)"},
        SeparatorCase{"CyrillicLetter", "\u0431", "(a letter)"},
        SeparatorCase{"ModifierLetter", "\u02bc", "(a letter)"},
        SeparatorCase{"Digit", "7", "(a digit)"},
        SeparatorCase{"ArabicIndicDigit", "\u0663", "(a digit)"},
        SeparatorCase{"Superscript", "\u00b2", "(a digit)"},
        SeparatorCase{"RomanNumeral", "\u2160", "(a digit)"},
        SeparatorCase{"Space", " ", "(a space)"},
        SeparatorCase{"NoBreakSpace", "\u00a0", "(a space)"},
        SeparatorCase{"LineSeparator", "\u2028", "(a space)"},
        SeparatorCase{"Tab", "\t", "(a control character)"},
        SeparatorCase{"LineFeed", "\n", "(a control character)"},
        SeparatorCase{"Delete", "\x7f", "(a control character)"},
        SeparatorCase{"NextLine", "\u0085", "(a control character)"},
        SeparatorCase{"ZeroWidthSpace", "\u200b", "(a format character)"},
        SeparatorCase{"SoftHyphen", "\u00ad", "(a format character)"},
        SeparatorCase{"ByteOrderMarkAlone", "\ufeff", "(a format character)"},
        SeparatorCase{"CombiningAcute", "\u0301", "(a combining mark)"},
        SeparatorCase{"CombiningBreve", "\u0306", "(a combining mark)"},
        SeparatorCase{"Plus", "+", "(a sign)"}, SeparatorCase{"HyphenMinus", "-", "(a sign)"},
        SeparatorCase{"MinusSign", "\u2212", "(a sign)"},
        SeparatorCase{"PrivateUse", "\ue000", "(not a character in use)"},
        SeparatorCase{"Unassigned", "\U000e0fff", "(not a character in use)"},
        SeparatorCase{"Empty", "", "exactly one character"},
        SeparatorCase{"TwoCharacters", ".,", "exactly one character"},
        SeparatorCase{"LetterAndAccent", "e\u0301", "exactly one character"},
        SeparatorCase{"MarkBeforeComma", "\ufeff,", "exactly one character"}),
    [](const testing::TestParamInfo<SeparatorCase>& test) { return std::string(test.param.what); });

} // namespace
