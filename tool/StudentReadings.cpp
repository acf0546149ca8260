#include "StudentReadings.h"

#include "KeyArithmetic.h"
#include "NameBytes.h"
#include "ToolErrors.h"
#include "Translation.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace {

__extension__ using Int128 = __int128;

// Whether every name of `utf8Bytes` UTF-8 bytes has a key in 64-bit units.
// The name's Windows-1251 bytes are the code points of its NFC, which has no
// more than its canonical decomposition, and no code point decomposes into
// more than 3/2 code points per UTF-8 byte (Ǖ, two bytes, is U, ̈ and ̄; the
// cli tests check every code point). Each Windows-1251 byte adds at most 128
// to |S|, so |S| <= 192 * utf8Bytes, and a = |S| / 10. The means are then at
// most 100a + 80 hundredths and 1000a + 80 thousandths of a mm (five drawn
// digits of at most 8, doubled by the division by five). The mass in
// hundredths of a g, 89 * pi * d^2 * h / (4 * 10^10), is below
// 89 * 31416 * d^2 * h / (4 * 10^14), which must stay below the largest units
// less one, so that its rounding up fits too.
constexpr bool KeyAlwaysFits(std::uint64_t utf8Bytes) {
    const Int128 a = static_cast<Int128>(utf8Bytes) * 192 / 10;
    const Int128 length = 100 * a + 80;
    const Int128 diameter = 1000 * a + 80;
    const Int128 largest = std::numeric_limits<std::int64_t>::max() - 1;
    return Int128{89} * 31416 * diameter * diameter * length <= largest * 400'000'000'000'000;
}

constexpr std::size_t LongestNameAlwaysInRange() {
    std::uint64_t fits = 0;
    std::uint64_t doesNot = 1'000'000; // far beyond the range
    while (doesNot - fits > 1) {
        const std::uint64_t middle = fits + (doesNot - fits) / 2;
        (KeyAlwaysFits(middle) ? fits : doesNot) = middle;
    }
    return fits;
}

constexpr std::size_t kLongestNameAlwaysInRange = LongestNameAlwaysInRange();
static_assert(KeyAlwaysFits(kLongestNameAlwaysInRange) &&
              !KeyAlwaysFits(kLongestNameAlwaysInRange + 1));

// At most this many characters of a name go into a message.
constexpr std::size_t kNameCharactersShown = 40;

// The start of `utf8`, cut at a character boundary, marked when cut.
std::string ShortName(std::string_view utf8) {
    std::size_t end = 0;
    for (std::size_t characters = 0; end < utf8.size() && characters < kNameCharactersShown;
         ++characters) {
        ++end;
        while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) {
            ++end;
        }
    }
    std::string shown(utf8.substr(0, end));
    if (end < utf8.size()) {
        shown += "…";
    }
    return shown;
}

} // namespace

const std::size_t kNameBytesAlwaysInKeyRange = kLongestNameAlwaysInRange + 1;

AnswerKey ComputeAnswerKey(const Readings& readings) {
    try {
        AnswerKey key;
        key.meanLength = MeanOf(readings.lengths, kMeanLengthDecimals);
        key.meanDiameter = MeanOf(readings.diameters, kMeanDiameterDecimals);
        const std::string mass =
            MassUnits(kDensity, key.meanDiameter, key.meanLength, kMassDecimals);
        std::int64_t units = 0;
        const auto [end, error] = std::from_chars(mass.data(), mass.data() + mass.size(), units);
        if (error != std::errc() || end != mass.data() + mass.size()) {
            throw std::overflow_error("the mass does not fit in 64 bits");
        }
        key.mass = {units, kMassDecimals};
        return key;
    } catch (const std::overflow_error&) {
        throw InputError("the answer key is beyond the exact range");
    }
}

StudentReadings ComputeStudentReadings(std::string_view utf8, bool withKey) {
    RandomGenerator generator(kProgramSeed);
    StudentReadings result{utf8, ReadingsOfName(utf8, generator), {}, {}, {}};
    if (withKey) {
        try {
            result.key = ComputeAnswerKey(result.readings);
        } catch (const InputError&) {
            throw InputError(Format(Tr("the name \"%s\" (%s bytes) is too long for an exact "
                                       "answer key"),
                                    {ShortName(utf8), std::to_string(utf8.size())}));
        }
    }
    return result;
}
