#include "FixedPointText.h"

std::string FixedPointText(std::string digits, int decimals, std::string_view decimalSeparator) {
    const auto fraction = static_cast<std::size_t>(decimals);
    // Guarantees a digit before the separator: "7" at 2 decimals becomes "007", then "0" and "07"
    // around it.
    if (digits.size() <= fraction) {
        digits.insert(0, fraction + 1 - digits.size(), '0');
    }
    if (fraction > 0) {
        digits.insert(digits.size() - fraction, decimalSeparator);
    }
    return digits;
}
