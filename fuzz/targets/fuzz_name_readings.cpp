// Arbitrary bytes as a student's name, through the code page to the readings.
#include "AbortOnProblem.h"
#include "NameReadingsCheck.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    AbortOnProblem(
        CheckNameReadingsInput(std::string_view(reinterpret_cast<const char*>(data), size)));
    return 0;
}
