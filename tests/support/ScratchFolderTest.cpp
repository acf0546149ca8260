#include "ScratchFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>

namespace fs = std::filesystem;

namespace {

// The fixture as GoogleTest makes and ends it, inside this test.
class Probe : public ScratchFolderTest {
public:
    using ScratchFolderTest::folder_;
    void TestBody() override {}
};

} // namespace

TEST(ScratchFolder, IsEmptyAndOwnAndGoesWithAllItHolds) {
    auto first = std::make_unique<Probe>();
    auto second = std::make_unique<Probe>();
    const fs::path folder = first->folder_;
    ASSERT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_NE(second->folder_, folder);
    EXPECT_EQ(folder.parent_path(), fs::path(testing::TempDir()).parent_path());
    EXPECT_NE(folder.filename().string().find("ScratchFolder"), std::string::npos) << folder;

    fs::create_directories(folder / "sub" / "deeper");
    std::ofstream(folder / "sub" / "deeper" / "file") << "text";
    fs::create_symlink(second->folder_, folder / "link");
    first.reset();
    EXPECT_FALSE(fs::exists(folder));
    // Only its own folder: what a link in it points at stays.
    EXPECT_TRUE(fs::is_directory(second->folder_));
}
