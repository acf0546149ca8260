// The tool speaks the language of the locale's messages: Russian under a
// Russian locale, English otherwise. Every message having both is
// check_translations.sh's.
#include "RunProcess.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One run of the tool and a piece of the text it must print.
struct LanguageCase {
    const char* what;
    // Laid over the cleared locale variables of the test, so an empty map means no locale at all.
    std::map<std::string, std::string> environment;
    std::vector<std::string> arguments;
    std::string input;
    std::string expected; // in standard output, or else in the error
};

// Shows a failing case by its name alone, not as a dump of the struct's bytes.
void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.what;
}

class MessagesLanguage : public testing::TestWithParam<LanguageCase> {};

// The expected text is a fragment, searched for rather than compared whole, so the rest of the
// help may change without touching these cases.
TEST_P(MessagesLanguage, FollowsTheLocale) {
    const LanguageCase& c = GetParam();
    // gettext needs the locale generated: the build makes ru_RU.UTF-8 for
    // the Russian manual page, since a machine need not have it.
    std::map<std::string, std::string> environment = {{"LOCPATH", RUSSIAN_LOCALES},
                                                      {"LC_ALL", kUnset},
                                                      {"LC_MESSAGES", kUnset},
                                                      {"LANGUAGE", kUnset},
                                                      {"LANG", kUnset}};
    // Assignment, not insert: a case's value has to replace the kUnset already stored under that
    // name. For MessagesCategoryWins, LANG and LC_MESSAGES are replaced while LC_ALL and LANGUAGE
    // stay unset; either of those two, left over from the caller's environment, could otherwise
    // choose the language.
    for (const auto& [name, value] : c.environment) {
        environment[name] = value;
    }
    const ProcessResult result = RunProcess(READINGS_TOOL, c.arguments, c.input, environment);
    // The exit code picks the stream: help ends with 0 and is looked for in standard output, a
    // refusal in standard error.
    const std::string& text = result.exitCode == 0 ? result.out : result.err;
    EXPECT_NE(text.find(c.expected), std::string::npos) << text;
}

// LANG is the weakest of the locale variables, so these two decide the language only while LC_ALL
// and LC_MESSAGES are unset.
const std::map<std::string, std::string> kRussian = {{"LANG", "ru_RU.UTF-8"}};
const std::map<std::string, std::string> kEnglish = {{"LANG", "C.UTF-8"}};

INSTANTIATE_TEST_SUITE_P(
    ReadingsTool, MessagesLanguage,
    testing::Values(
        LanguageCase{"RussianHelp",
                     kRussian,
                     {"--help"},
                     {},
                     "Использование: cylinder-lab-readings [ПАРАМЕТР ...]"},
        LanguageCase{"RussianHelpKeepsTheTitles",
                     kRussian,
                     {"--help"},
                     {},
                     "на листе «Показания» под русскими"},
        LanguageCase{
            "EnglishHelp", kEnglish, {"--help"}, {}, "Usage: cylinder-lab-readings [OPTION ...]"},
        LanguageCase{"NoLocaleIsEnglish", {}, {"--help"}, {}, "Usage: cylinder-lab-readings"},
        LanguageCase{"RussianError",
                     kRussian,
                     {"--bogus"},
                     {},
                     "cylinder-lab-readings: неизвестный параметр «--bogus»\nПодробнее: "
                     "«cylinder-lab-readings --help»."},
        LanguageCase{"EnglishError",
                     kEnglish,
                     {"--bogus"},
                     {},
                     "cylinder-lab-readings: unknown option '--bogus'\nTry "
                     "'cylinder-lab-readings --help'."},
        LanguageCase{"MessagesCategoryWins",
                     {{"LANG", "ru_RU.UTF-8"}, {"LC_MESSAGES", "C.UTF-8"}},
                     {"--bogus"},
                     {},
                     "unknown option '--bogus'"},
        LanguageCase{"AllCategoriesWin",
                     {{"LANG", "C.UTF-8"}, {"LC_ALL", "ru_RU.UTF-8"}},
                     {"--bogus"},
                     {},
                     "неизвестный параметр «--bogus»"},
        LanguageCase{"RussianValuesInOrder",
                     kRussian,
                     {"--input-encoding=windows-1251"},
                     "Петров\n\x98\n",
                     "стандартный ввод, строка 2: не текст в кодировке "
                     "windows-1251"},
        LanguageCase{"RussianCheckFile",
                     kRussian,
                     {"--check=-"},
                     "name;Группа\n",
                     "строка 1 проверяемого файла: неизвестный заголовок столбца «Группа»"}),
    [](const testing::TestParamInfo<LanguageCase>& test) { return std::string(test.param.what); });

} // namespace
