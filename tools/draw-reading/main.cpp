// Writes a reading drawn on its instrument, as the reading window draws it,
// to standard output as SVG:
//
//   cylinder-lab-draw-reading --caliper=VALUE [--zero=Z] [--closed] [--hint] WIDTH HEIGHT
//   cylinder-lab-draw-reading --micrometer=VALUE [--zero=Z] [--closed] [--hint] WIDTH HEIGHT
//   cylinder-lab-draw-reading NAME ROW MEASUREMENT WIDTH HEIGHT [hint]
//
// VALUE is what the drawn scales read, in mm with a point or a comma and no
// more decimals than the instrument reads (0,1 mm on the caliper, 0,01 mm on
// the micrometer). --closed draws the instrument closed, with nothing
// between its jaws: VALUE is then its zero reading. --zero=Z draws it on the
// cylinder as an instrument whose zero reading is Z, which its drawing does
// not show. The third form draws one of a student's readings: ROW is 1 for a
// length (the caliper) or 2 for a diameter (the micrometer), MEASUREMENT 1
// to 5. WIDTH and HEIGHT are in pixels. The web page's tests check its
// drawings against these.

#include "NameBytes.h"
#include "ReadingPicture.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

namespace {

constexpr const char* kUsage =
    "usage: cylinder-lab-draw-reading --caliper=VALUE [--zero=Z] [--closed] [--hint] WIDTH "
    "HEIGHT\n"
    "       cylinder-lab-draw-reading --micrometer=VALUE [--zero=Z] [--closed] [--hint] WIDTH "
    "HEIGHT\n"
    "       cylinder-lab-draw-reading NAME ROW(1|2) MEASUREMENT(1-5) WIDTH HEIGHT [hint]\n"
    "VALUE and Z in mm, with a point or a comma, to 0,1 mm on the caliper and 0,01 mm on the\n"
    "micrometer.\n";

int Usage() {
    std::fputs(kUsage, stderr);
    return 2;
}

bool ParseSize(std::string_view text, double& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value > 0;
}

// Millimetres as the instrument reads them: an optional minus, digits, and
// after a point or a comma at most `decimals` digits.
std::optional<Decimal> ParseMillimetres(std::string_view text, int decimals) {
    const bool negative = text.starts_with('-');
    if (negative) {
        text.remove_prefix(1);
    }
    const std::size_t separator = text.find_first_of(".,");
    const std::string_view whole = text.substr(0, separator);
    const std::string_view fraction =
        separator == std::string_view::npos ? std::string_view() : text.substr(separator + 1);
    const auto digitsOnly = [](std::string_view digits) {
        return digits.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (whole.empty() || whole.size() > 12 || !digitsOnly(whole) || !digitsOnly(fraction) ||
        static_cast<int>(fraction.size()) > decimals ||
        (separator != std::string_view::npos && fraction.empty())) {
        return std::nullopt;
    }
    std::int64_t units = 0;
    std::from_chars(whole.data(), whole.data() + whole.size(), units);
    for (int i = 0; i < decimals; ++i) {
        units = units * 10 + (i < static_cast<int>(fraction.size()) ? fraction[i] - '0' : 0);
    }
    return Decimal{negative ? -units : units, decimals};
}

bool StartsWith(std::string_view text, std::string_view prefix, std::string_view& rest) {
    if (!text.starts_with(prefix)) {
        return false;
    }
    rest = text.substr(prefix.size());
    return true;
}

int Write(const std::string& svg) {
    std::fwrite(svg.data(), 1, svg.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

// The first two forms.
int DrawValue(int argc, char** argv) {
    std::optional<Instrument> instrument;
    std::string_view value;
    std::optional<std::string_view> zero;
    bool closed = false;
    bool hint = false;
    std::string_view size[2];
    int sizes = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::string_view rest;
        if (!instrument && StartsWith(arg, "--caliper=", rest)) {
            instrument = Instrument::Caliper;
            value = rest;
        } else if (!instrument && StartsWith(arg, "--micrometer=", rest)) {
            instrument = Instrument::Micrometer;
            value = rest;
        } else if (!zero && StartsWith(arg, "--zero=", rest)) {
            zero = rest;
        } else if (!closed && arg == "--closed") {
            closed = true;
        } else if (!hint && arg == "--hint") {
            hint = true;
        } else if (!arg.starts_with("--") && sizes < 2) {
            size[sizes++] = arg;
        } else {
            return Usage();
        }
    }
    double width = 0;
    double height = 0;
    if (!instrument || sizes != 2 || !ParseSize(size[0], width) || !ParseSize(size[1], height)) {
        return Usage();
    }
    const int decimals = InstrumentDecimals(*instrument);
    const auto reading = ParseMillimetres(value, decimals);
    if (!reading || !InstrumentHolds(*instrument, *reading)) {
        return Usage();
    }
    if (zero) {
        // A zero error is less than the smallest division of the main scale
        // (the sleeve's half millimetre), and read on the closed instrument.
        const auto z = ParseMillimetres(*zero, decimals);
        const std::int64_t limit = *instrument == Instrument::Caliper ? 10 : 50;
        if (!z || z->units <= -limit || z->units >= limit || (closed && !(*z == *reading))) {
            return Usage();
        }
    }
    return Write(ReadingSvg(*instrument, *reading, width, height, hint,
                            closed ? Jaws::Closed : Jaws::OnCylinder));
}

// The student's-name form.
int DrawStudentsReading(int argc, char** argv) {
    int row = 0;
    int measurement = 0;
    double width = 0;
    double height = 0;
    const bool hint = argc == 7 && std::strcmp(argv[6], "hint") == 0;
    if ((argc != 6 && !hint) || std::sscanf(argv[2], "%d", &row) != 1 ||
        std::sscanf(argv[3], "%d", &measurement) != 1 || !InstrumentOfGridRow(row) ||
        measurement < 1 || measurement > kMeasurements || !ParseSize(argv[4], width) ||
        !ParseSize(argv[5], height)) {
        return Usage();
    }
    RandomGenerator generator(kProgramSeed);
    const Readings readings = ReadingsOfName(std::string_view(argv[1]), generator);
    const auto index = static_cast<std::size_t>(measurement - 1);
    const Instrument instrument = *InstrumentOfGridRow(row);
    const Decimal reading =
        instrument == Instrument::Caliper ? readings.lengths[index] : readings.diameters[index];
    return Write(ReadingSvg(instrument, reading, width, height, hint));
}

} // namespace

int main(int argc, char** argv) {
    // A name never starts with an option's dashes in the lab's rosters.
    if (argc > 1 && std::string_view(argv[1]).starts_with("--")) {
        return DrawValue(argc, argv);
    }
    return DrawStudentsReading(argc, argv);
}
