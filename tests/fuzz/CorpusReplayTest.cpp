// Every committed fuzz input through the same checks the fuzz targets make,
// so the invariants hold in builds without clang's libFuzzer too.
#include "JpegDecodingCheck.h"
#include "NameReadingsCheck.h"
#include "ReadingsToolCheck.h"
#include "ResultCheckCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Check = std::function<Problem(const std::string&)>;

// Keyed by the fuzz target's name, which is also its corpus folder's.
const std::map<std::string, Check>& Checks() {
    static const std::map<std::string, Check> checks = {
        {"fuzz_jpeg_decoder",
         [](const std::string& bytes) { return CheckJpegDecoding(QByteArrayView(bytes)); }},
        {"fuzz_name_readings",
         [](const std::string& bytes) { return CheckNameReadingsInput(bytes); }},
        {"fuzz_readings_tool", [](const std::string& bytes) { return CheckReadingsTool(bytes); }},
        {"fuzz_result_check", [](const std::string& bytes) { return CheckResultCheck(bytes); }},
    };
    return checks;
}

// One target's inputs in one folder: <root>/<target>/.
struct InputFolder {
    std::string target;
    fs::path folder;
};

// Every target that has a folder under `root`. The files themselves are
// listed when the test runs, so one added later needs no rebuild.
std::vector<InputFolder> FoldersUnder(const fs::path& root) {
    std::vector<InputFolder> folders;
    for (const auto& [target, check] : Checks()) {
        if (fs::is_directory(root / target)) {
            folders.push_back({target, root / target});
        }
    }
    return folders;
}

std::vector<fs::path> SortedFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

void PrintTo(const InputFolder& input, std::ostream* os) {
    *os << input.folder.string();
}

class FuzzInputReplay : public testing::TestWithParam<InputFolder> {};

TEST_P(FuzzInputReplay, EveryInputPassesTheTargetsChecks) {
    const InputFolder& input = GetParam();
    for (const fs::path& file : SortedFiles(input.folder)) {
        const Problem problem = Checks().at(input.target)(ReadBytes(file));
        EXPECT_FALSE(problem) << file.filename() << ": " << problem.value_or("");
    }
}

std::string TargetName(const testing::TestParamInfo<InputFolder>& test) {
    return test.param.target;
}

INSTANTIATE_TEST_SUITE_P(SeedCorpus, FuzzInputReplay,
                         testing::ValuesIn(FoldersUnder(FUZZ_CORPUS_DIR)), TargetName);
INSTANTIATE_TEST_SUITE_P(FoundByFuzzing, FuzzInputReplay,
                         testing::ValuesIn(FoldersUnder(FUZZ_REGRESSIONS_DIR)), TargetName);

// A wrong path would make the replay above pass by running nothing.
TEST(FuzzCorpus, EveryTargetHasSeeds) {
    for (const auto& [target, check] : Checks()) {
        const fs::path folder = fs::path(FUZZ_CORPUS_DIR) / target;
        ASSERT_TRUE(fs::is_directory(folder)) << folder;
        EXPECT_FALSE(fs::is_empty(folder)) << folder;
    }
}

} // namespace
