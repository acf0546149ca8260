// Writes one of a student's readings drawn on its instrument, as the reading
// window draws it, to standard output as SVG:
//
//   cylinder-lab-draw-reading NAME ROW MEASUREMENT WIDTH HEIGHT [hint]
//
// ROW is 1 for a length (the caliper) or 2 for a diameter (the micrometer),
// MEASUREMENT 1 to 5, WIDTH and HEIGHT in pixels. The web page's tests check
// its drawings against these.

#include "NameBytes.h"
#include "ReadingPicture.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

bool ParseNumber(std::string_view text, double& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value > 0;
}

} // namespace

int main(int argc, char** argv) {
    int row = 0;
    int measurement = 0;
    double width = 0;
    double height = 0;
    const bool hint = argc == 7 && std::strcmp(argv[6], "hint") == 0;
    if ((argc != 6 && !hint) || std::sscanf(argv[2], "%d", &row) != 1 ||
        std::sscanf(argv[3], "%d", &measurement) != 1 || (row != 1 && row != 2) ||
        measurement < 1 || measurement > kMeasurements || !ParseNumber(argv[4], width) ||
        !ParseNumber(argv[5], height)) {
        std::fputs("usage: cylinder-lab-draw-reading NAME ROW(1|2) MEASUREMENT(1-5) WIDTH HEIGHT "
                   "[hint]\n",
                   stderr);
        return 2;
    }
    RandomGenerator generator(kProgramSeed);
    const Readings readings = ReadingsOfName(std::string_view(argv[1]), generator);
    const auto index = static_cast<std::size_t>(measurement - 1);
    const std::string svg =
        row == 1
            ? ReadingSvg(Instrument::Caliper, readings.lengths[index], width, height, hint)
            : ReadingSvg(Instrument::Micrometer, readings.diameters[index], width, height, hint);
    std::fwrite(svg.data(), 1, svg.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
