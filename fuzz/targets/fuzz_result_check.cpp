// Arbitrary bytes as a check file of a class's submitted results.
#include "AbortOnProblem.h"
#include "ResultCheckCheck.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    AbortOnProblem(CheckResultCheck(std::string_view(reinterpret_cast<const char*>(data), size)));
    return 0;
}
