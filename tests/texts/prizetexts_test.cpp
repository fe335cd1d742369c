#include "texts/prizetexts.h"

#include "history/games.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

namespace {

using loto6::Tier;

struct YenCase
{
    long long yen;
    std::string grouped; // for the windows
    std::string plain;   // for the command line
};

void PrintTo(const YenCase &c, std::ostream *out)
{
    *out << c.yen;
}

class Yen : public testing::TestWithParam<YenCase>
{
};

TEST_P(Yen, GroupsThousandsForTheWindowsAndNotForTheCommandLine)
{
    EXPECT_EQ(loto6::yenText(GetParam().yen), GetParam().grouped);
    EXPECT_EQ(loto6::plainYenText(GetParam().yen), GetParam().plain);
}

INSTANTIATE_TEST_SUITE_P(Amounts, Yen,
                         testing::Values(YenCase{0, "0円", "0円"}, YenCase{999, "999円", "999円"},
                                         YenCase{8100, "8,100円", "8100円"},
                                         YenCase{600000000, "600,000,000円", "600000000円"},
                                         YenCase{-1200, "-1,200円", "-1200円"},
                                         YenCase{-1234567, "-1,234,567円", "-1234567円"},
                                         YenCase{std::numeric_limits<long long>::min(),
                                                 "-9,223,372,036,854,775,808円",
                                                 "-9223372036854775808円"}));

TEST(Payout, PaidUnknownOrNothing)
{
    EXPECT_EQ(loto6::payoutText({loto6::Payout::Kind::Paid, 8100}), "8,100円");
    EXPECT_EQ(loto6::payoutText({loto6::Payout::Kind::Unknown, 0}), "賞金不明");
    EXPECT_EQ(loto6::payoutText({}), "");
}

TEST(TierName, TheGamesNamesAndNoPrize)
{
    const loto6::Game &game = loto6::loto6Game();
    EXPECT_EQ(loto6::tierName(game, Tier::First), "1等");
    EXPECT_EQ(loto6::tierName(game, Tier::Fifth), "5等");
    EXPECT_EQ(loto6::tierName(game, Tier::None), "はずれ");
    EXPECT_EQ(loto6::tierName(loto6::loto7Game(), Tier::Sixth), "6等");
}

} // namespace
