// What the tool reads is bounded: a roster or --check file over kInputCap is
// refused before it is all read, and memory that runs out is reported.
#include "BoundedInput.h"
#include "CommandLine.h"
#include "RunProcess.h"
#include "ScratchFolder.h"
#include "ToolErrors.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// An AddressSanitizer build reserves terabytes of address space for its
// shadow memory, which a `ulimit -v` forbids.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

const std::string kCapMessage = "is larger than 256 MiB, the most the tool reads";

class InputCap : public ScratchFolderTest {
protected:
    void SetUp() override { report_ = folder_ / "report"; }

    // `script` under sh, $0 the tool and $1 the report's path.
    ProcessResult shell(const std::string& script) const {
        return RunProcess("/bin/sh", {"-c", script, READINGS_TOOL, report_.string()});
    }

    fs::path report_;
};

TEST_F(InputCap, EndlessCheckFileIsRefused) {
    const ProcessResult result =
        RunProcess(READINGS_TOOL, {"--check=/dev/zero", "--output=" + report_.string()});
    EXPECT_EQ(result.exitCode, 2) << result.err;
    EXPECT_NE(result.err.find("/dev/zero " + kCapMessage), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(report_));
}

TEST_F(InputCap, EndlessCheckOnStandardInputIsRefused) {
    const ProcessResult result = shell("exec \"$0\" --check=- --output=\"$1\" < /dev/zero");
    EXPECT_EQ(result.exitCode, 2) << result.err;
    EXPECT_NE(result.err.find("standard input " + kCapMessage), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(report_));
}

TEST_F(InputCap, RosterOverTheCapIsRefused) {
    // One byte over, and a stream that never ends.
    for (const std::string source : {"head -c 268435457 /dev/zero", "yes Петров"}) {
        SCOPED_TRACE(source);
        const ProcessResult result = shell(source + " | \"$0\" --output=\"$1\"");
        EXPECT_EQ(result.exitCode, 2) << result.err;
        EXPECT_NE(result.err.find("standard input " + kCapMessage), std::string::npos)
            << result.err;
        EXPECT_FALSE(fs::exists(report_));
    }
}

TEST_F(InputCap, RunningOutOfMemoryIsReported) {
    if (kAddressSanitizer) {
        GTEST_SKIP() << "AddressSanitizer needs more address space than the limit allows";
    }
    // The tool takes about 60 MB of address space to start; a roster of
    // 200 MiB needs twice that and more. Under the same limit a short one is
    // fine.
    const std::string limit = "ulimit -v 262144; ";
    const ProcessResult small = shell(limit + "echo Петров | \"$0\" --output=\"$1\"");
    ASSERT_EQ(small.exitCode, 0) << small.err;
    fs::remove(report_);
    const ProcessResult result =
        shell(limit + "yes Студент | head -c 209715200 | \"$0\" --output=\"$1\"");
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_EQ(result.err, "cylinder-lab-readings: out of memory\n");
    EXPECT_FALSE(fs::exists(report_));
}

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File Stream(std::string& bytes) {
    return File(fmemopen(bytes.data(), bytes.size(), "r"), &std::fclose);
}

TEST(ReadBounded, TakesUpToTheCapAndReadsOneByteMoreAtMost) {
    std::string ten(10, 'a');
    const File exact = Stream(ten);
    EXPECT_EQ(ReadBounded(exact.get(), "it", 10), ten);

    std::string hundred(100, 'b');
    const File longer = Stream(hundred);
    try {
        ReadBounded(longer.get(), "the roster", 10);
        ADD_FAILURE() << "no error";
    } catch (const InputError& error) {
        EXPECT_STREQ(error.what(), "the roster is larger than 10 bytes, the most the tool reads");
    }
    EXPECT_EQ(std::ftell(longer.get()), 11);

    std::string empty;
    const File none(std::fopen("/dev/null", "rb"), &std::fclose);
    EXPECT_EQ(ReadBounded(none.get(), "it", 10), empty);
}

TEST(ReadBounded, CapInWords) {
    EXPECT_EQ(InputCapText(), "256 MiB");
    EXPECT_EQ(kInputCap, 268435456u);
    EXPECT_EQ(InputCapText(1), "1 byte");
}

} // namespace
