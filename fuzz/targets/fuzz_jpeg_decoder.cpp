// Arbitrary bytes into the lab picture's JPEG decoder.
#include "AbortOnProblem.h"
#include "JpegDecodingCheck.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    AbortOnProblem(CheckJpegDecoding(QByteArrayView(data, static_cast<qsizetype>(size))));
    return 0;
}
