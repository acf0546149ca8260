// Arbitrary bytes as a command line and roster of the instructor's tool.
#include "AbortOnProblem.h"
#include "ReadingsToolCheck.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    AbortOnProblem(CheckReadingsTool(std::string_view(reinterpret_cast<const char*>(data), size)));
    return 0;
}
