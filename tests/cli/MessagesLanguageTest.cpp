// The tool speaks the language of the locale's messages: Russian under a
// Russian locale, English otherwise. Every message having both is
// check_translations.sh's.
#include "RunProcess.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// One run of the tool. The environment here is laid over the one the test clears, so a case lists
// just the variables it is about.
struct LanguageCase {
    const char* what;
    std::map<std::string, std::string> environment;
    std::vector<std::string> arguments;
    std::string input;
    // Looked for as a substring, so the rest of the help or error text can change without touching
    // the case.
    std::string expected; // in standard output, or else in the error
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LanguageCase. It keeps failure output to the case's name.
void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.what;
}

// gettext needs the locale generated; it is built on the spot into a
// folder of the test's own, since a machine need not have it.
class MessagesLanguage : public testing::TestWithParam<LanguageCase> {
protected:
    // Runs once before the first case, as building a locale for each would be slow. The process id
    // keeps test processes running at the same time out of each other's folder.
    static void SetUpTestSuite() {
        locales_ = std::filesystem::temp_directory_path() /
                   ("messages-locale-" + std::to_string(getpid()));
        std::filesystem::create_directories(locales_);
        const std::string localedef = LOCALEDEF;
        // The output path contains a slash, which makes localedef write a folder there instead of
        // adding to the system's locale archive.
        const ProcessResult made =
            localedef.empty() ? ProcessResult{}
                              : RunProcess(localedef, {"-i", "ru_RU", "-f", "UTF-8",
                                                       (locales_ / "ru_RU.UTF-8").string()});
        built_ = made.exitCode == 0;
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(locales_); }

    // Static because the suite's set-up is, and because each case gets a fixture object of its
    // own.
    static std::filesystem::path locales_;
    static bool built_;
};

std::filesystem::path MessagesLanguage::locales_;
bool MessagesLanguage::built_ = false;

TEST_P(MessagesLanguage, FollowsTheLocale) {
    // Skipped here rather than failed: without the built locale the tool could not be expected to
    // answer in Russian.
    if (!built_) {
        GTEST_SKIP() << "no locale sources to build ru_RU.UTF-8 from";
    }
    const LanguageCase& c = GetParam();
    // LOCPATH sends the C library to the folder built above. LC_ALL outranks LC_MESSAGES, which
    // outranks LANG, and LANGUAGE can override the language gettext would choose from them, so a
    // value inherited from the machine would decide the result.
    std::map<std::string, std::string> environment = {{"LOCPATH", locales_.string()},
                                                      {"LC_ALL", kUnset},
                                                      {"LC_MESSAGES", kUnset},
                                                      {"LANGUAGE", kUnset},
                                                      {"LANG", kUnset}};
    // Assignment, not insert, which would keep the kUnset entry already there. For
    // MessagesCategoryWins, LANG and LC_MESSAGES are replaced while LC_ALL stays kUnset.
    for (const auto& [name, value] : c.environment) {
        environment[name] = value;
    }
    const ProcessResult result = RunProcess(READINGS_TOOL, c.arguments, c.input, environment);
    // The exit code picks the stream: help ends with 0 and is read from standard output, an
    // unknown option fails and is read from standard error.
    const std::string& text = result.exitCode == 0 ? result.out : result.err;
    EXPECT_NE(text.find(c.expected), std::string::npos) << text;
}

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
