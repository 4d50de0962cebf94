// The mathematics behind the function keys: factorials, combinations and
// permutations to the nearest double of the exact integer, and rounding
// halves away from zero as the number reads. References are Python's exact
// integers (math.factorial, math.comb, math.perm) converted by float().
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "Combinatorics.h"
#include "NumberText.h"

namespace cambist {
namespace {

TEST(Combinatorics, FactorialsAreTheNearestDoubleOfTheExactInteger) {
    EXPECT_EQ(factorial(0), 1.0);
    EXPECT_EQ(factorial(20), 2432902008176640000.0);
    EXPECT_EQ(factorial(100), 9.332621544394415e+157);
    EXPECT_EQ(factorial(170), 7.257415615307999e+306);
    for (const double refused : {171.0, -1.0, 2.5, double(NAN), double(INFINITY)}) EXPECT_FALSE(factorial(refused)) << refused;
}

TEST(Combinatorics, CombinationsAndPermutations) {
    struct Case {
        double n, r, nCr, nPr;
    };
    // 52 nCr 5 and 8 nPr 3 are the guidebook's; the rest Python's.
    const Case cases[] = {
        {52, 5, 2598960, 311875200},
        {8, 3, 56, 336},
        {10, 0, 1, 1},
        {10, 10, 1, 3628800},
        {1e15, 3, 1.6666666666666617e+44, 9.99999999999997e+44},
        {1029, 514, 1.429820686498904e+308, NAN},
        {9007199254740992, 20, 5.077743827924281e+300, NAN},
        {9007199254740992, 2, 4.0564819207303336e+31, 8.112963841460667e+31},
    };
    for (const Case& c : cases) {
        const CountResult nCr = combinations(c.n, c.r);
        EXPECT_EQ(nCr.refusal, CountRefusal::None) << c.n << " nCr " << c.r;
        EXPECT_EQ(nCr.value, c.nCr) << c.n << " nCr " << c.r;
        if (std::isnan(c.nPr)) continue;
        const CountResult nPr = permutations(c.n, c.r);
        EXPECT_EQ(nPr.refusal, CountRefusal::None) << c.n << " nPr " << c.r;
        EXPECT_EQ(nPr.value, c.nPr) << c.n << " nPr " << c.r;
    }
}

TEST(Combinatorics, RefusalsSayWhy) {
    EXPECT_EQ(combinations(1030, 515).refusal, CountRefusal::TooLarge);  // 2.86e308
    EXPECT_EQ(permutations(200, 171).refusal, CountRefusal::TooLarge);
    EXPECT_EQ(combinations(3, 5).refusal, CountRefusal::RBeyondN);
    EXPECT_EQ(permutations(5.5, 2).refusal, CountRefusal::NotWhole);
    EXPECT_EQ(combinations(-4, 2).refusal, CountRefusal::NotWhole);
    EXPECT_EQ(combinations(1e16, 2).refusal, CountRefusal::NotWhole);  // past 2^53 not every whole number is held
    EXPECT_EQ(combinations(NAN, 1).refusal, CountRefusal::NotWhole);
}

TEST(Rounding, HalvesAwayFromZeroAsTheNumberReads) {
    struct Case {
        double x;
        int decimals;
        double rounded;
    };
    const Case cases[] = {
        {2.0 / 3, 2, 0.67},   {0.125, 2, 0.13},  {-0.125, 2, -0.13}, {1.005, 2, 1.01},
        {2.675, 2, 2.68},     {9.995, 2, 10.0},  {-9.995, 2, -10.0}, {0.5, 0, 1.0},
        {-0.5, 0, -1.0},      {1234.5678, 0, 1235.0}, {1.23, 5, 1.23}, {-0.001, 2, 0.0},
        {1e300, 2, 1e300},    {123456789.123456789, 9, 123456789.12345679},
        {0.1 + 0.2, 1, 0.3},  {5e-324, 9, 0.0},
    };
    for (const Case& c : cases) {
        const double got = roundedHalfAwayFromZero(c.x, c.decimals);
        EXPECT_EQ(got, c.rounded) << c.x << " to " << c.decimals;
        EXPECT_FALSE(std::signbit(got) && got == 0) << c.x;
    }
    EXPECT_TRUE(std::isnan(roundedHalfAwayFromZero(NAN, 2)));
    // The same under a locale whose decimal sign is the comma (the window
    // runs under the user's).
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr) {
        EXPECT_EQ(roundedHalfAwayFromZero(5.315420274447699, 2), 5.32);
        std::setlocale(LC_NUMERIC, "C");
    }
    EXPECT_EQ(roundedHalfAwayFromZero(INFINITY, 2), INFINITY);
}

}  // namespace
}  // namespace cambist
