#include "analysis/prize.h"

#include "history/draw.h"
#include "history/games.h"

#include <gtest/gtest.h>

namespace {

struct TierCase
{
    const char *name;
    loto6::Ticket ticket;
    int hits;
    loto6::Tier tier;
};

void PrintTo(const TierCase &c, std::ostream *os)
{
    *os << c.name;
}

class TierTable : public testing::TestWithParam<TierCase>
{
};

// Main numbers 1 to 6, bonus 7.
const loto6::Draw kDraw{{4, 1, 6, 2, 5, 3}, {7}};

TEST_P(TierTable, HitsAndTier)
{
    EXPECT_EQ(loto6::countHits(GetParam().ticket, kDraw), GetParam().hits);
    EXPECT_EQ(loto6::tierOf(loto6::loto6Game(), GetParam().ticket, kDraw), GetParam().tier);
}

INSTANTIATE_TEST_SUITE_P(
    Tickets, TierTable,
    testing::Values(TierCase{"SixHits", {1, 2, 3, 4, 5, 6}, 6, loto6::Tier::First},
                    TierCase{"SixHitsInAnyOrder", {6, 5, 4, 3, 2, 1}, 6, loto6::Tier::First},
                    TierCase{"FiveHitsAndTheBonus", {1, 2, 3, 4, 5, 7}, 5, loto6::Tier::Second},
                    TierCase{"FiveHitsWithoutTheBonus", {1, 2, 3, 4, 5, 43}, 5, loto6::Tier::Third},
                    TierCase{"FourHitsAndTheBonus", {1, 2, 3, 4, 7, 43}, 4, loto6::Tier::Fourth},
                    TierCase{"FourHits", {1, 2, 3, 4, 42, 43}, 4, loto6::Tier::Fourth},
                    TierCase{"ThreeHits", {1, 2, 3, 41, 42, 43}, 3, loto6::Tier::Fifth},
                    TierCase{"TwoHitsAndTheBonus", {1, 2, 7, 41, 42, 43}, 2, loto6::Tier::None},
                    TierCase{"NoHits", {7, 8, 9, 10, 11, 12}, 0, loto6::Tier::None}),
    [](const testing::TestParamInfo<TierCase> &info) { return std::string(info.param.name); });

} // namespace
