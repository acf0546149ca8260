#pragma once

#include <cstdint>
#include <string>

// The mass of the answer key computed another way than the tool does: pi
// from Machin's formula in plain integers, the rounding in integers, and a
// check that the error left cannot change it (it fails the test otherwise).

// 8.9 * pi * d^2 * h / 4 in g for d in thousandths and h in hundredths of a
// mm, in units of 10^-decimals g, rounded a half away from zero; digits with
// '-' first when negative.
std::string ReferenceMassUnits(std::int64_t diameterThousandths, std::int64_t lengthHundredths,
                               int decimals);
