/*
 * Does signed integer arithmetic on a sign and a vector of 32-bit limbs, least significant limb
 * first. The operators settle the sign and leave the magnitudes to helpers that know nothing of
 * signs, then join the two in withSign. That function keeps the form the rest relies on: no zero
 * limb at the top, and zero as an empty vector that is not negative. Comparison, bit counting and
 * the tests for zero read sizes alone and would go wrong without it. Text is read and written
 * through the same arithmetic, and the square root is built from shifts and FloorDivide.
 */
#include "BigInteger.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The largest power of ten that fits a limb. A remainder below it, shifted up by 32 bits and
// joined with a limb, stays under 2^62.
constexpr std::uint32_t kDecimalChunk = 1'000'000'000; // nine digits at a time

// Counts 32 bits for each limb below the top one and then the bits of the top one, so {0, 1} gives
// 33. The limbs must be trimmed, since a zero at the top would make the limb below count as full.
unsigned BitLength(const std::vector<std::uint32_t>& limbs) {
    if (limbs.empty()) {
        return 0;
    }
    unsigned bits = 32 * static_cast<unsigned>(limbs.size() - 1);
    for (std::uint32_t top = limbs.back(); top != 0; top >>= 1) {
        ++bits;
    }
    return bits;
}

} // namespace

BigInteger::BigInteger(std::int64_t value) {
    negative = value < 0;
    // Through unsigned arithmetic, so that the most negative value has a magnitude too.
    std::uint64_t rest =
        negative ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    // The low half goes first: 2^32 + 5 becomes {5, 1}. Zero adds no limb and so starts out in the
    // trimmed form.
    while (rest != 0) {
        limbs.push_back(static_cast<std::uint32_t>(rest));
        rest >>= 32;
    }
}

BigInteger BigInteger::fromDigits(std::string_view digits) {
    const bool minus = digits.starts_with('-');
    if (minus) {
        digits.remove_prefix(1);
    }
    // The test for empty text is needed because all_of accepts an empty range; it also turns away
    // a lone "-".
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        throw std::invalid_argument("not decimal digits");
    }
    BigInteger value;
    // Each digit multiplies what came before by ten: "305" passes through 3, 30 and 305. The sign
    // is applied last, and "-0" comes out as plain zero because withSign drops it.
    for (const char digit : digits) {
        value = value * BigInteger(10) + BigInteger(digit - '0');
    }
    return minus ? -value : value;
}

BigInteger BigInteger::powerOfTen(int exponent) {
    if (exponent < 0) {
        throw std::invalid_argument("a negative power of ten");
    }
    BigInteger power(1);
    for (int i = 0; i < exponent; ++i) {
        power = power * BigInteger(10);
    }
    return power;
}

BigInteger BigInteger::magnitude() const {
    return withSign(false, limbs);
}

std::string BigInteger::digits() const {
    if (limbs.empty()) {
        return "0";
    }
    std::vector<std::uint32_t> chunks; // of nine digits, least significant first
    Limbs rest = limbs;
    // Each pass divides the whole number by 10^9 and keeps the remainder as the next nine digits.
    // It works from the top limb down, since the remainder of a higher limb belongs in front of
    // the next lower one.
    while (!rest.empty()) {
        std::uint64_t remainder = 0;
        for (auto limb = rest.rbegin(); limb != rest.rend(); ++limb) {
            const std::uint64_t current = (remainder << 32) | *limb;
            *limb = static_cast<std::uint32_t>(current / kDecimalChunk);
            remainder = current % kDecimalChunk;
        }
        // Lets the loop end: the quotient's top limbs turn to zero, and rest becomes empty only
        // when they are removed.
        trim(rest);
        chunks.push_back(static_cast<std::uint32_t>(remainder));
    }
    std::string text = negative ? "-" : "";
    text += std::to_string(chunks.back());
    // Chunks below the first need their leading zeros back: 5000000012 splits into 12 and 5, and
    // is written as "5" followed by "000000012".
    for (auto chunk = chunks.rbegin() + 1; chunk != chunks.rend(); ++chunk) {
        const std::string part = std::to_string(*chunk);
        text += std::string(9 - part.size(), '0') + part;
    }
    return text;
}

BigInteger BigInteger::operator-() const {
    return withSign(!negative, limbs);
}

BigInteger operator+(const BigInteger& a, const BigInteger& b) {
    if (a.negative == b.negative) {
        return BigInteger::withSign(a.negative, BigInteger::addMagnitudes(a.limbs, b.limbs));
    }
    // With different signs the smaller magnitude is taken from the larger, as subtractMagnitudes
    // requires, and the larger one gives the sign: 3 + (-5) becomes -(5 - 3).
    if (BigInteger::compareMagnitudes(a.limbs, b.limbs) >= 0) {
        return BigInteger::withSign(a.negative, BigInteger::subtractMagnitudes(a.limbs, b.limbs));
    }
    return BigInteger::withSign(b.negative, BigInteger::subtractMagnitudes(b.limbs, a.limbs));
}

BigInteger operator-(const BigInteger& a, const BigInteger& b) {
    return a + (-b);
}

BigInteger operator*(const BigInteger& a, const BigInteger& b) {
    return BigInteger::withSign(a.negative != b.negative,
                                BigInteger::multiplyMagnitudes(a.limbs, b.limbs));
}

BigInteger FloorDivide(const BigInteger& a, const BigInteger& b) {
    if (b.isZero()) {
        throw std::domain_error("division by zero");
    }
    BigInteger::Limbs quotient;
    BigInteger::Limbs remainder;
    BigInteger::divideMagnitudes(a.limbs, b.limbs, quotient, remainder);
    BigInteger result = BigInteger::withSign(a.negative != b.negative, std::move(quotient));
    // Truncated towards zero so far: one less when the signs differ and something remained.
    if (a.negative != b.negative && !remainder.empty()) {
        // -7 / 2 has quotient 3 and remainder 1, so -3 is lowered to -4, while -6 / 2 stays -3.
        // The test looks at the operands' signs because a zero quotient has lost its own: -1 / 2
        // must still give -1.
        result = result - BigInteger(1);
    }
    return result;
}

BigInteger BigInteger::shiftedLeft(unsigned bits) const {
    Limbs shifted(bits / 32, 0);
    const unsigned within = bits % 32;
    std::uint32_t carry = 0;
    for (const std::uint32_t limb : limbs) {
        // A shift by a multiple of 32 moves whole limbs only. It is handled apart because shifting
        // a 32-bit value right by 32 is undefined.
        shifted.push_back(within == 0 ? limb : (limb << within) | carry);
        carry = within == 0 ? 0 : limb >> (32 - within);
    }
    if (carry != 0) {
        shifted.push_back(carry);
    }
    return withSign(negative, std::move(shifted));
}

// Different signs settle the order at once, which is sound because zero is never marked negative.
// For two negative numbers the larger magnitude is the smaller number.
std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    if (a.negative != b.negative) {
        return a.negative ? std::strong_ordering::less : std::strong_ordering::greater;
    }
    const int magnitudes = BigInteger::compareMagnitudes(a.limbs, b.limbs);
    const int order = a.negative ? -magnitudes : magnitudes;
    return order <=> 0;
}

BigInteger BigInteger::squareRootFloor() const {
    if (negative) {
        throw std::domain_error("the square root of a negative number");
    }
    if (limbs.empty()) {
        return {};
    }
    // Newton's iteration from above: a start of at least the root, then
    // x -> (x + n / x) / 2 decreases until it stops at the floor of the root.
    BigInteger root = BigInteger(1).shiftedLeft((BitLength(limbs) + 1) / 2);
    // For 10, four bits long, the start is 4; the next value is (4 + 2) / 2 = 3, then (3 + 3) / 2
    // = 3 again, and 3 is returned. The test is >= because the value after the floor can rise
    // again instead of repeating.
    for (;;) {
        const BigInteger next = FloorDivide(root + FloorDivide(*this, root), BigInteger(2));
        if (next >= root) {
            return root;
        }
        root = next;
    }
}

// More limbs means a larger number only when both are trimmed. At equal length the highest limb
// that differs decides.
int BigInteger::compareMagnitudes(const Limbs& a, const Limbs& b) {
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i]) {
            return a[i] < b[i] ? -1 : 1;
        }
    }
    return 0;
}

BigInteger::Limbs BigInteger::addMagnitudes(const Limbs& a, const Limbs& b) {
    Limbs sum;
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        // carry holds the whole column sum for a moment: its low half is the limb, its high half
        // the carry into the next column.
        carry += (i < a.size() ? a[i] : 0ULL) + (i < b.size() ? b[i] : 0ULL);
        sum.push_back(static_cast<std::uint32_t>(carry));
        carry >>= 32;
    }
    if (carry != 0) {
        sum.push_back(static_cast<std::uint32_t>(carry));
    }
    return sum;
}

// Needs a to be at least b, since a borrow left after the top limb is dropped.
BigInteger::Limbs BigInteger::subtractMagnitudes(const Limbs& a, const Limbs& b) {
    Limbs difference;
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::int64_t current = static_cast<std::int64_t>(a[i]) - borrow -
                               (i < b.size() ? static_cast<std::int64_t>(b[i]) : 0);
        // The lowest possible value is 0 - 1 - (2^32 - 1) = -2^32, so adding 2^32 once is enough
        // and a borrow of 1 covers it.
        borrow = current < 0 ? 1 : 0;
        if (current < 0) {
            current += std::int64_t{1} << 32;
        }
        difference.push_back(static_cast<std::uint32_t>(current));
    }
    trim(difference);
    return difference;
}

BigInteger::Limbs BigInteger::multiplyMagnitudes(const Limbs& a, const Limbs& b) {
    if (a.empty() || b.empty()) {
        return {};
    }
    Limbs product(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.size(); ++j) {
            // Cannot overflow: (2^32 - 1)² plus two more values of 2^32 - 1 is exactly 2^64 - 1.
            const std::uint64_t current =
                static_cast<std::uint64_t>(a[i]) * b[j] + product[i + j] + carry;
            product[i + j] = static_cast<std::uint32_t>(current);
            carry = current >> 32;
        }
        // Assigned, not added, because earlier rows reach only the limb below this one.
        product[i + b.size()] = static_cast<std::uint32_t>(carry);
    }
    trim(product);
    return product;
}

// Long division a bit at a time: slow for huge numbers, but the report's
// have a few hundred bits.
void BigInteger::divideMagnitudes(const Limbs& a, const Limbs& b, Limbs& quotient,
                                  Limbs& remainder) {
    // The outputs are reset before a and b are read, so they must be other vectors than the
    // inputs. The caller must also rule out an empty b.
    quotient.assign(a.size(), 0);
    remainder.clear();
    if (b.size() == 1) {
        // By one limb: a limb at a time, the rest always below the divisor,
        // so that the rest and the next limb fit 64 bits.
        std::uint64_t rest = 0;
        for (std::size_t i = a.size(); i-- > 0;) {
            const std::uint64_t current = (rest << 32) | a[i];
            quotient[i] = static_cast<std::uint32_t>(current / b[0]);
            rest = current % b[0];
        }
        if (rest != 0) {
            remainder.push_back(static_cast<std::uint32_t>(rest));
        }
        trim(quotient);
        return;
    }
    // A bit at a time, the remainder shifted and reduced in place: the
    // processing divides often, and a copy per bit was most of its time.
    remainder.reserve(b.size() + 1);
    for (unsigned bit = BitLength(a); bit-- > 0;) {
        // The next bit of a enters as the carry into the lowest limb. While the remainder is empty
        // a 0 bit leaves it empty and a 1 bit becomes its first limb, so it stays trimmed.
        std::uint32_t carry = (a[bit / 32] >> (bit % 32)) & 1U;
        for (std::uint32_t& limb : remainder) {
            const std::uint32_t out = limb >> 31;
            limb = (limb << 1) | carry;
            carry = out;
        }
        if (carry != 0) {
            remainder.push_back(carry);
        }
        // The remainder was below b before it was doubled, so it is now below 2b and one
        // subtraction brings it back.
        if (compareMagnitudes(remainder, b) >= 0) {
            std::uint64_t borrow = 0;
            for (std::size_t i = 0; i < remainder.size(); ++i) {
                const std::uint64_t subtrahend = (i < b.size() ? b[i] : 0ULL) + borrow;
                borrow = remainder[i] < subtrahend ? 1 : 0;
                remainder[i] = static_cast<std::uint32_t>(remainder[i] - subtrahend);
            }
            // Needed before the next round, because compareMagnitudes looks at the sizes first.
            trim(remainder);
            quotient[bit / 32] |= 1U << (bit % 32);
        }
    }
    trim(quotient);
}

void BigInteger::trim(Limbs& limbs) {
    while (!limbs.empty() && limbs.back() == 0) {
        limbs.pop_back();
    }
}

BigInteger BigInteger::withSign(bool negative, Limbs limbs) {
    BigInteger value;
    // Trimming comes before the sign is set, since an empty vector is how zero is recognised.
    trim(limbs);
    value.limbs = std::move(limbs);
    value.negative = negative && !value.limbs.empty();
    return value;
}
