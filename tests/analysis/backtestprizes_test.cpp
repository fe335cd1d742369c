// The back-test in yen on made-up chances and amounts, worked out by hand.
#include "analysis/backtestprizes.h"

#include "history/games.h"

#include <gtest/gtest.h>

namespace {

loto6::TargetChances target(int drawNumber, const std::array<double, loto6::kMostTiers> &tiers)
{
    loto6::TargetChances chances;
    chances.drawNumber = drawNumber;
    chances.tiers = tiers;
    return chances;
}

// Draw 2: 1等 nobody won (0), 2等 10,000,000, …, 5等 1,000. Draw 3: no details.
// Draw 4: 1等 200,000,000, …
loto6::PrizeTable table()
{
    loto6::PrizeTable prizes(4);
    prizes[1] = std::array<double, loto6::kMostTiers>{0, 10000000, 300000, 8000, 1000};
    prizes[3] = std::array<double, loto6::kMostTiers>{200000000, 5000000, 200000, 6000, 1000};
    return prizes;
}

loto6::RowResult row()
{
    loto6::RowResult result;
    // A method that, in draw 2, wins 1等 for sure (which nobody won, so 0)
    // and in draw 4 wins 4等 half of the time and 5等 the other half.
    result.perTarget = {target(2, {1, 0, 0, 0, 0}), target(3, {0, 0, 0, 1, 0}),
                        target(4, {0, 0, 0, 0.5, 0.5})};
    result.targets = 3;
    return result;
}

} // namespace

TEST(BacktestPrizes, TheRowsExpectedPrizeOverTheTargetsWithDetails)
{
    const loto6::PrizeFigures figures = loto6::rowPrizes(loto6::loto6Game(), row(), table());
    EXPECT_EQ(figures.targets, 2); // draw 3 has no details
    EXPECT_DOUBLE_EQ(figures.prizeSum, 0 + 0.5 * 6000 + 0.5 * 1000);
    EXPECT_DOUBLE_EQ(figures.meanPrize(), 3500.0 / 2);
    EXPECT_DOUBLE_EQ(figures.returnRate(), 1750.0 / 200);
}

TEST(BacktestPrizes, ChanceOverTheSameTargets)
{
    const double all = 6096454.0;
    const double draw2 = (6 * 10000000.0 + 216 * 300000.0 + 9990 * 8000.0 + 155400 * 1000.0) / all;
    const double draw4 =
        (200000000.0 + 6 * 5000000.0 + 216 * 200000.0 + 9990 * 6000.0 + 155400 * 1000.0) / all;
    const loto6::PrizeFigures figures = loto6::chancePrizes(loto6::loto6Game(), row(), table());
    EXPECT_EQ(figures.targets, 2);
    EXPECT_NEAR(figures.meanPrize(), (draw2 + draw4) / 2, 1e-9);
}

TEST(BacktestPrizes, TheBalanceRunsOverTheTargetsWithDetails)
{
    const std::vector<loto6::BalancePoint> points =
        loto6::balanceOver(loto6::loto6Game(), row(), table(), false);
    ASSERT_EQ(points.size(), 2U);
    EXPECT_EQ(points[0].drawNumber, 2);
    EXPECT_DOUBLE_EQ(points[0].balance, -200);
    EXPECT_EQ(points[1].drawNumber, 4);
    EXPECT_DOUBLE_EQ(points[1].balance, -200 + 3500 - 200);
}

TEST(BacktestPrizes, NoDetailsNoFigures)
{
    EXPECT_FALSE(loto6::rowPrizes(loto6::loto6Game(), row(), {}).known());
    EXPECT_TRUE(loto6::balanceOver(loto6::loto6Game(), row(), {}, true).empty());
}

TEST(BacktestPrizes, TableFromTheDetailsCountsNoWinnerAsZero)
{
    loto6::DetailsByDraw details(2);
    loto6::DrawDetails one;
    one.drawNumber = 2;
    one.winners = {0, 4, 261, 12217, 202554};
    one.prizes = {0, 21894400, 362300, 8100, 1000};
    details[1] = one;
    const loto6::PrizeTable prizes = loto6::prizeTableOf(loto6::loto6Game(), details);
    ASSERT_EQ(prizes.size(), 2U);
    EXPECT_FALSE(prizes[0]);
    ASSERT_TRUE(prizes[1]);
    EXPECT_EQ(*prizes[1], (std::array<double, loto6::kMostTiers>{0, 21894400, 362300, 8100, 1000}));
}
