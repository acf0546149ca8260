/*
 * Gives each test a temporary folder: the constructor turns the running suite's name into a path
 * pattern and has mkdtemp create the folder, and the destructor deletes the whole tree. A test
 * must be running at construction, because current_test_info() is null otherwise.
 */
#include "ScratchFolder.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

namespace {

// Named after the test's suite, to tell whose folder one is.
std::filesystem::path MakeScratchFolder() {
    std::string suite = testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
    for (char& c : suite) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            c = '-';
        }
    }
    std::string pattern =
        (std::filesystem::path(testing::TempDir()) / ("cylinder-lab-" + suite + "-XXXXXX"))
            .string();
    // mkdtemp replaces the six X in place, so pattern then holds the real path.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a folder " + pattern + ": " + std::strerror(errno));
    }
    return pattern;
}

} // namespace

ScratchFolderTest::ScratchFolderTest()
    : folder_(MakeScratchFolder()) {}

ScratchFolderTest::~ScratchFolderTest() {
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
    if (error) {
        ADD_FAILURE() << "cannot remove " << folder_ << ": " << error.message();
    }
}
