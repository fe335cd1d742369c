#include "analysis/ticketcheck.h"

#include "history/draw.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct DrawCase
{
    const char *name;
    loto6::Ticket ticket;
    loto6::Tier tier;
    std::string line;
};

void PrintTo(const DrawCase &c, std::ostream *out)
{
    *out << c.name;
}

class AgainstOneDraw : public testing::TestWithParam<DrawCase>
{
};

// Main numbers in the order they were drawn, bonus 7.
const loto6::Draw kDraw{{35, 3, 43, 19, 11, 27}, 7};

TEST_P(AgainstOneDraw, MatchesTierAndLine)
{
    const loto6::DrawCheck check = loto6::checkAgainstDraw(GetParam().ticket, kDraw);
    EXPECT_EQ(check.tier, GetParam().tier);
    EXPECT_EQ(loto6::drawCheckLine(check, 1234), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Tickets, AgainstOneDraw,
    testing::Values(DrawCase{"Six",
                             {3, 11, 19, 27, 35, 43},
                             loto6::Tier::First,
                             "03,11,19,27,35,43\t第1234回\t一致 6\t1等\t03,11,19,27,35,43"},
                    DrawCase{"FiveAndTheBonus",
                             {7, 35, 27, 19, 11, 3},
                             loto6::Tier::Second,
                             "03,07,11,19,27,35\t第1234回\t一致 5\t2等\t03,11,19,27,35"},
                    DrawCase{"FiveWithoutTheBonus",
                             {3, 11, 19, 27, 35, 8},
                             loto6::Tier::Third,
                             "03,08,11,19,27,35\t第1234回\t一致 5\t3等\t03,11,19,27,35"},
                    DrawCase{"FourAndTheBonus",
                             {3, 11, 19, 27, 7, 8},
                             loto6::Tier::Fourth,
                             "03,07,08,11,19,27\t第1234回\t一致 4\t4等\t03,11,19,27"},
                    DrawCase{"Three",
                             {1, 2, 43, 11, 19, 40},
                             loto6::Tier::Fifth,
                             "01,02,11,19,40,43\t第1234回\t一致 3\t5等\t11,19,43"},
                    DrawCase{"TwoAndTheBonus",
                             {1, 2, 3, 7, 43, 40},
                             loto6::Tier::None,
                             "01,02,03,07,40,43\t第1234回\t一致 2\tはずれ\t03,43"},
                    DrawCase{"None",
                             {1, 2, 4, 5, 6, 8},
                             loto6::Tier::None,
                             "01,02,04,05,06,08\t第1234回\t一致 0\tはずれ\t"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AgainstOneDraw, TellsWhetherTheTicketHoldsTheBonus)
{
    EXPECT_TRUE(loto6::checkAgainstDraw({1, 2, 4, 5, 6, 7}, kDraw).bonusMatched);
    EXPECT_FALSE(loto6::checkAgainstDraw({1, 2, 4, 5, 6, 8}, kDraw).bonusMatched);
}

// For the ticket 1 to 6: 5等, 2等, 1等, 4等, 1等, nothing, 3等.
const std::vector<loto6::Draw> kHistory{{{1, 2, 3, 10, 11, 12}, 13}, {{7, 1, 2, 3, 4, 5}, 6},
                                        {{6, 5, 4, 3, 2, 1}, 7},     {{1, 2, 3, 4, 20, 21}, 5},
                                        {{1, 2, 3, 4, 5, 6}, 8},     {{38, 39, 40, 41, 42, 43}, 1},
                                        {{1, 2, 3, 4, 5, 43}, 42}};

TEST(AgainstAllDraws, CountsEveryTierAndNamesTheBestDraws)
{
    const loto6::AllDrawsCheck check = loto6::checkAgainstAllDraws({6, 5, 4, 3, 2, 1}, kHistory);
    EXPECT_EQ(loto6::allDrawsCheckLine(check),
              "01,02,03,04,05,06\t1等 2\t2等 1\t3等 1\t4等 1\t5等 1");
    EXPECT_EQ(check.bestTier, loto6::Tier::First);
    EXPECT_EQ(check.bestDraws, (std::vector<int>{3, 5}));
}

TEST(AgainstAllDraws, BestOfAFewSmallWins)
{
    const loto6::AllDrawsCheck check = loto6::checkAgainstAllDraws({1, 2, 3, 30, 31, 32}, kHistory);
    EXPECT_EQ(loto6::allDrawsCheckLine(check),
              "01,02,03,30,31,32\t1等 0\t2等 0\t3等 0\t4等 0\t5等 6");
    EXPECT_EQ(check.bestTier, loto6::Tier::Fifth);
    EXPECT_EQ(check.bestDraws, (std::vector<int>{1, 2, 3, 4, 5, 7}));
}

TEST(AgainstAllDraws, NeverWon)
{
    const loto6::AllDrawsCheck check =
        loto6::checkAgainstAllDraws({30, 31, 32, 33, 34, 35}, kHistory);
    EXPECT_EQ(loto6::allDrawsCheckLine(check),
              "30,31,32,33,34,35\t1等 0\t2等 0\t3等 0\t4等 0\t5等 0");
    EXPECT_EQ(check.bestTier, loto6::Tier::None);
    EXPECT_TRUE(check.bestDraws.empty());
}

} // namespace
