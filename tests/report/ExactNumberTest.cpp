/*
 * Tests exact arithmetic from the bottom up: first BigInteger's products, floor division and
 * square root, then rounding, leading powers and comparison of values made of a fraction, square
 * roots and a factor of pi. Inputs and most expected results are digit strings, so no double can
 * blur them. Many cases come in pairs or triples, on a boundary and a tiny step such as 10^-40
 * beside it, where an approximate method would give the same answer for both.
 */
#include "ExactNumber.h"

#include <gtest/gtest.h>
#include <string>

// The arithmetic that keeps the report exact: integers past 128 bits, and
// rounding that never goes the wrong way at a half, where a double would.

namespace {

// The value is units divided by 10^decimals: Of("25", 2) is 0.25 and Of("015625", 6) is 0.015625.
// Leading zeros and a minus sign may be given.
Fraction Of(const char* units, int decimals) {
    return Fraction::fromDecimal(BigInteger::fromDigits(units), decimals);
}

TEST(BigInteger, PastOneHundredTwentyEightBits) {
    const BigInteger big = BigInteger::fromDigits("100000000000000000001"); // 10^20 + 1
    // The cube is 10^60 + 3·10^40 + 3·10^20 + 1, so 19 zeros stand between its four nonzero
    // digits, and a lost carry would show among them.
    EXPECT_EQ((big * big * big).digits(), "1" + std::string(19, '0') + "3" + std::string(19, '0') +
                                              "3" + std::string(19, '0') + "1");
    EXPECT_EQ((big - BigInteger::powerOfTen(21)).digits(), "-899999999999999999999");
    // The magnitude of INT64_MIN does not fit in a signed 64-bit integer, so plain negation would
    // overflow.
    EXPECT_EQ(BigInteger(INT64_MIN).digits(), "-9223372036854775808");
}

TEST(BigInteger, DivisionRoundsTowardsMinusInfinity) {
    EXPECT_EQ(FloorDivide(BigInteger(7), BigInteger(2)).digits(), "3");
    // The built-in division truncates -3.5 to -3; here it must go down to -4. The exact -8 / 2
    // below must not be lowered any further.
    EXPECT_EQ(FloorDivide(BigInteger(-7), BigInteger(2)).digits(), "-4");
    EXPECT_EQ(FloorDivide(BigInteger(7), BigInteger(-2)).digits(), "-4");
    EXPECT_EQ(FloorDivide(BigInteger(-8), BigInteger(2)).digits(), "-4");
    const BigInteger big = BigInteger::fromDigits("123456789012345678901234567890");
    // The remainder is 5, smaller than the divisor, so the quotient is big itself.
    EXPECT_EQ(FloorDivide(big * big + BigInteger(5), big).digits(), big.digits());
}

// Dividends and divisors about the limbs' 32-bit edges, by one limb and by
// several, each quotient worked by Python's integers; the remainder then
// lies between zero and the divisor, on its side.
struct DivisionCase {
    const char* dividend;
    const char* divisor;
    const char* quotient;
};

// Several rows sit on powers of two: (2^64 - 1) / (2^32 - 1) is 2^32 + 1, and (2^96 - 1) / 2^96 is
// 0. The last row divides by a larger negative number, about -0.36, which rounds down to -1.
const DivisionCase kDivisionCases[] = {
    {"0", "7", "0"},
    {"6", "7", "0"},
    {"7", "7", "1"},
    {"4294967295", "4294967295", "1"},
    {"4294967296", "4294967295", "1"},
    {"18446744073709551615", "4294967295", "4294967297"},
    {"18446744073709551616", "4294967296", "4294967296"},
    {"340282366920938463463374607431768211455", "4294967291", "79228162606498058069465890941"},
    {"340282366920938463463374607431768211455", "18446744073709551557", "18446744073709551675"},
    {"79228162514264337593543950335", "79228162514264337593543950336", "0"},
    {"123456789012345678901234567890123456789", "987654321987654321", "124999998748437501153"},
    {"-123456789012345678901234567890123456789", "4294967311", "-28744523548795335383458188069"},
    {"123456789012345678901234567890123456789", "-340282366920938463463374607431768211297", "-1"},
};

TEST(BigInteger, DivisionByOneLimbAndBySeveral) {
    for (const DivisionCase& c : kDivisionCases) {
        const BigInteger a = BigInteger::fromDigits(c.dividend);
        const BigInteger b = BigInteger::fromDigits(c.divisor);
        const BigInteger q = FloorDivide(a, b);
        EXPECT_EQ(q.digits(), c.quotient) << c.dividend << " / " << c.divisor;
        const BigInteger r = a - q * b;
        // Only the floor quotient leaves a remainder in this range. In the last row r is a + b,
        // which is negative but still above b.
        EXPECT_TRUE(b.isNegative() ? (r <= BigInteger() && r > b) : (r >= BigInteger() && r < b))
            << c.dividend << " / " << c.divisor << " leaves " << r.digits();
    }
}

TEST(BigInteger, SquareRootFloorAroundASquare) {
    const BigInteger root = BigInteger::fromDigits("31415926535897932384626433832795");
    const BigInteger square = root * root;
    EXPECT_EQ(square.squareRootFloor(), root);
    EXPECT_EQ((square - BigInteger(1)).squareRootFloor(), root - BigInteger(1));
    // square + 2·root is (root + 1)² - 1, the largest integer whose root still rounds down to
    // root.
    EXPECT_EQ((square + root + root).squareRootFloor(), root);
}

// Here units is the expected result counted in steps of 10^-decimals, so "4" at one decimal stands
// for 0.4.
struct RoundingCase {
    const char* name;
    RootSum value;
    int decimals;
    const char* units;
};

class ExactRounding : public testing::TestWithParam<RoundingCase> {};

TEST_P(ExactRounding, HalfAwayFromZero) {
    const RoundingCase& c = GetParam();
    EXPECT_EQ(RoundedUnits(ExactValue(c.value), c.decimals).digits(), c.units);
}

// In the two-root rows 0.25 + 0.125 is 0.375, which gives 38 hundredths; taking 10^-40 from one
// radicand must turn that into 37. Negative decimals round to the left of the point: 60.46 at -1
// is 6 tens.
const std::vector<RoundingCase> kRoundingCases = {
    // 0,1 + 0,25 is 0,35 exactly; in doubles it is 0,34999999999999997...
    {"FractionAtAHalf", {Of("1", 1) + Of("25", 2), {}}, 1, "4"},
    {"NegativeAtAHalf", {Of("-35", 2), {}}, 1, "-4"},
    {"RootAtAHalf", RootSum::rootOf(Of("015625", 6)), 2, "13"}, // √0,015625 = 0,125
    {"RootJustBelowAHalf", RootSum::rootOf(Of("015625", 6) - Of("1", 40)), 2, "12"},
    {"RootJustAboveAHalf", RootSum::rootOf(Of("015625", 6) + Of("1", 40)), 2, "13"},
    // 0,0125 + √0,000625 = 0,0375: the linear sum of a rational S and Δпр.
    {"RationalAndRootAtAHalf", {Of("125", 4), {Of("625", 6)}}, 3, "38"},
    // √0,0625 + √0,015625 = 0,375, a half at two decimals.
    {"TwoRootsAtAHalf", {Fraction(), {Of("625", 4), Of("015625", 6)}}, 2, "38"},
    {"TwoRootsJustBelowAHalf",
     {Fraction(), {Of("625", 4), Of("015625", 6) - Of("1", 40)}},
     2,
     "37"},
    {"ToTens", {Of("6046", 2), {}}, -1, "6"},
};

// The names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(ExactNumber, ExactRounding, testing::ValuesIn(kRoundingCases),
                         [](const testing::TestParamInfo<RoundingCase>& test) {
                             return std::string(test.param.name);
                         });

TEST(ExactNumber, MultiplesOfPiToAnyPlace) {
    // The last argument is the power of pi that multiplies the sum, so this is 1·π.
    const ExactValue pi(RootSum{Fraction(BigInteger(1)), {}}, 1);
    EXPECT_EQ(RoundedUnits(pi, 10).digits(), "31415926536");
    // The digits go on ...83279 50288, so the thirtieth place rounds up and carries: 279 becomes
    // 280.
    EXPECT_EQ(RoundedUnits(pi, 30).digits(), "3141592653589793238462643383280");
    // π · 10^20 needs π to some 70 bits past what the first bounds give.
    EXPECT_EQ(RoundedUnits(pi.scaled(Fraction(BigInteger::powerOfTen(20))), 0).digits(),
              "314159265358979323846");
    // Zero is the one rational multiple of pi that is itself rational, and so the one that can lie
    // exactly on a rounding step.
    EXPECT_EQ(RoundedUnits(ExactValue(RootSum{Fraction(), {}}, 1), 3).digits(), "0");
}

// The expected power is the p for which 10^p <= |value| < 10^(p+1).
struct PowerCase {
    const char* name;
    ExactValue value;
    int power;
};

class LeadingPowers : public testing::TestWithParam<PowerCase> {};

TEST_P(LeadingPowers, OfTheFirstSignificantDigit) {
    EXPECT_EQ(LeadingPower(GetParam().value), GetParam().power);
}

// An exact power of ten belongs to the higher side: √0.01 is 0.1 and gives -1, while the root of a
// radicand 10^-40 smaller gives -2. The sign is ignored, so -2.259 gives 0. With the factor of pi,
// 3π is about 9.42 and gives 0, and 4π is about 12.57 and gives 1.
const std::vector<PowerCase> kPowerCases = {
    {"Hundredths", Of("345", 4), -2},
    {"ExactlyOne", Of("1", 0), 0},
    {"ExactlyTen", Of("10", 0), 1},
    {"Negative", Of("-2259", 3), 0},
    {"RootExactlyATenth", RootSum::rootOf(Of("1", 2)), -1},
    {"RootJustBelowATenth", RootSum::rootOf(Of("1", 2) - Of("1", 40)), -2},
    {"PiOverTen", ExactValue(RootSum{Of("1", 1), {}}, 1), -1},
    {"PiTimesThree", ExactValue(RootSum{Of("3", 0), {}}, 1), 0},
    {"PiTimesFour", ExactValue(RootSum{Of("4", 0), {}}, 1), 1},
};

INSTANTIATE_TEST_SUITE_P(ExactNumber, LeadingPowers, testing::ValuesIn(kPowerCases),
                         [](const testing::TestParamInfo<PowerCase>& test) {
                             return std::string(test.param.name);
                         });

TEST(ExactNumber, TwoRootsComparedExactly) {
    // √(1/4) + √(9/4) is 2 exactly, and √2 + √3 just above 3,146 (3,14626...).
    const RootSum two{Fraction(), {Of("25", 2), Of("225", 2)}};
    EXPECT_EQ(Compare(two, Of("2", 0)), 0);
    // Compare gives the sign of the first value minus the second; a difference of 10^-50 must
    // still count, though a double near 2 could not hold it.
    EXPECT_EQ(Compare(two, Of("2", 0) + Of("1", 50)), -1);
    const RootSum rootsOfTwoAndThree{Fraction(), {Of("2", 0), Of("3", 0)}};
    EXPECT_EQ(Compare(rootsOfTwoAndThree, Of("3146", 3)), 1);
    EXPECT_EQ(Compare(rootsOfTwoAndThree, Of("3147", 3)), -1);
}

} // namespace
