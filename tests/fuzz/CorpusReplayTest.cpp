// Every committed fuzz input through the same checks the fuzz targets make,
// so the invariants hold in builds without clang's libFuzzer too.
#include "JpegDecodingCheck.h"
#include "NameReadingsCheck.h"
#include "ReadingsToolCheck.h"

#include <algorithm>
#include <cctype>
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
    };
    return checks;
}

struct FuzzInput {
    std::string target;
    fs::path file;
};

// The files under <root>/<target>/ for every target, in a stable order.
std::vector<FuzzInput> InputsUnder(const fs::path& root) {
    std::vector<FuzzInput> inputs;
    for (const auto& [target, check] : Checks()) {
        if (!fs::is_directory(root / target)) {
            continue;
        }
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(root / target)) {
            files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            inputs.push_back({target, file});
        }
    }
    return inputs;
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

std::string TestName(const testing::TestParamInfo<FuzzInput>& info) {
    std::string name = info.param.target + "_" + info.param.file.filename().string();
    std::replace_if(
        name.begin(), name.end(),
        [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

class FuzzInputReplay : public testing::TestWithParam<FuzzInput> {};

TEST_P(FuzzInputReplay, PassesTheTargetsChecks) {
    const FuzzInput& input = GetParam();
    const std::string bytes = ReadBytes(input.file);
    const Problem problem = Checks().at(input.target)(bytes);
    EXPECT_FALSE(problem) << input.file << ": " << problem.value_or("");
}

INSTANTIATE_TEST_SUITE_P(SeedCorpus, FuzzInputReplay,
                         testing::ValuesIn(InputsUnder(FUZZ_CORPUS_DIR)), TestName);
INSTANTIATE_TEST_SUITE_P(FoundByFuzzing, FuzzInputReplay,
                         testing::ValuesIn(InputsUnder(FUZZ_REGRESSIONS_DIR)), TestName);

// A wrong path would make the replay above pass by running nothing.
TEST(FuzzCorpus, EveryTargetHasSeeds) {
    for (const auto& [target, check] : Checks()) {
        const fs::path folder = fs::path(FUZZ_CORPUS_DIR) / target;
        ASSERT_TRUE(fs::is_directory(folder)) << folder;
        EXPECT_FALSE(fs::is_empty(folder)) << folder;
    }
}

} // namespace
