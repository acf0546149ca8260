#pragma once

#include <filesystem>
#include <gtest/gtest.h>

// A test with an empty folder of its own, under GoogleTest's temporary
// folder, that goes with everything in it when the test ends: tests that
// run side by side never see each other's files, and a failed test leaves
// nothing behind.
class ScratchFolderTest : public testing::Test {
protected:
    ScratchFolderTest();
    ~ScratchFolderTest() override;

    const std::filesystem::path folder_;
};
