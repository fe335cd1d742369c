#include "analysis/chisquare.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct GammaCase
{
    const char *name;
    double a;
    double x;
    double q;
};

// Q(1/2, x) = erfc(√x) and Q(1, x) = e^(−x) in closed form; the others were
// worked out to 30 digits with an arbitrary-precision library. Each a is met
// on both sides of x = a + 1, where the series gives way to the fraction.
const GammaCase kGammaCases[] = {
    {"half_series", 0.5, 0.1, std::erfc(std::sqrt(0.1))},
    {"half_fraction", 0.5, 5.0, std::erfc(std::sqrt(5.0))},
    {"one_series", 1.0, 0.3, std::exp(-0.3)},
    {"one_fraction", 1.0, 7.0, std::exp(-7.0)},
    {"three_and_a_half_series", 3.5, 2.0, 0.779777408475715920928238399919},
    {"three_and_a_half_fraction", 3.5, 9.0, 0.011970002354029551305170643191},
    {"twenty_one_series", 21.0, 10.0, 0.998411739338141951839698714108},
    {"twenty_one_fraction", 21.0, 30.0, 0.0352846184542286430144989897211},
    {"far_tail", 21.0, 50.0, 1.23518722187100168238404808556e-06},
};

class RegularizedGammaQ : public testing::TestWithParam<GammaCase>
{
};

TEST_P(RegularizedGammaQ, MatchesReferenceToTwelveDigits)
{
    const GammaCase &c = GetParam();
    EXPECT_NEAR(loto6::regularizedGammaQ(c.a, c.x), c.q, c.q * 1e-12);
}

INSTANTIATE_TEST_SUITE_P(KnownValues, RegularizedGammaQ, testing::ValuesIn(kGammaCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ChiSquarePValue, MatchesPrintedTableOfCriticalValues)
{
    // Upper-tail critical values as printed in chi-square tables (three decimals).
    EXPECT_NEAR(loto6::chiSquarePValue(3.841, 1), 0.05, 1e-4);
    EXPECT_NEAR(loto6::chiSquarePValue(5.991, 2), 0.05, 1e-4);
    EXPECT_NEAR(loto6::chiSquarePValue(28.144, 42), 0.95, 1e-4);
    EXPECT_NEAR(loto6::chiSquarePValue(41.335, 42), 0.50, 1e-4);
    EXPECT_NEAR(loto6::chiSquarePValue(58.124, 42), 0.05, 1e-5);
    EXPECT_NEAR(loto6::chiSquarePValue(66.206, 42), 0.01, 1e-5);
}

TEST(ChiSquarePValue, IsOneAtZeroAndVanishesFarOut)
{
    EXPECT_EQ(loto6::chiSquarePValue(0.0, 42), 1.0);
    EXPECT_NEAR(loto6::chiSquarePValue(400.0, 42), 0.0, 1e-40);
    EXPECT_GT(loto6::chiSquarePValue(400.0, 42), 0.0);
}

} // namespace
