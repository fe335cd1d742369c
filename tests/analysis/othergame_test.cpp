// The prize tiers, the chances of chance alone, the ticket rules and the
// checks run on the other games' descriptions: nothing in analysis/ may take
// Loto 6's figures for granted.
#include "analysis/baseline.h"
#include "analysis/prize.h"
#include "analysis/seededrandom.h"
#include "analysis/targetchances.h"
#include "analysis/targetdraw.h"
#include "analysis/ticketcheck.h"
#include "analysis/ticketdrawer.h"
#include "analysis/ticketrules.h"
#include "analysis/wheel.h"
#include "history/draw.h"
#include "history/game.h"
#include "history/games.h"
#include "predict/randomsource.h"
#include "texts/prizetexts.h"
#include "texts/ticketchecktexts.h"
#include "texts/tickettexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <span>
#include <string>
#include <vector>

namespace {

using loto6::BonusRule;
using loto6::Tier;

// Loto 7: 7 of 1 to 37 and two bonus numbers, six tiers, the last one asking
// for a bonus number. Mini Loto: 5 of 1 to 31 and one bonus number, four tiers.
const loto6::Game &kSevenOf37 = loto6::loto7Game();
const loto6::Game &kFiveOf31 = loto6::miniLotoGame();

// Main numbers 1 to 7, bonus numbers 8 and 9.
const loto6::Draw kSevenDraw{{5, 1, 7, 2, 6, 3, 4}, {8, 9}};

struct TierCase
{
    const char *name;
    loto6::Ticket ticket;
    Tier tier;
};

class SevenOf37Tiers : public testing::TestWithParam<TierCase>
{
};

TEST_P(SevenOf37Tiers, EachTicketWinsItsTier)
{
    EXPECT_EQ(loto6::tierOf(kSevenOf37, GetParam().ticket, kSevenDraw), GetParam().tier);
    const loto6::DrawCheck check =
        loto6::checkAgainstDraw(kSevenOf37, GetParam().ticket, kSevenDraw);
    EXPECT_EQ(check.tier, GetParam().tier);
}

INSTANTIATE_TEST_SUITE_P(
    Tickets, SevenOf37Tiers,
    testing::Values(TierCase{"SevenHits", {1, 2, 3, 4, 5, 6, 7}, Tier::First},
                    TierCase{"SixAndTheFirstBonus", {1, 2, 3, 4, 5, 6, 8}, Tier::Second},
                    TierCase{"SixAndTheSecondBonus", {1, 2, 3, 4, 5, 6, 9}, Tier::Second},
                    TierCase{"SixWithoutABonus", {1, 2, 3, 4, 5, 6, 37}, Tier::Third},
                    TierCase{"FiveAndBothBonus", {1, 2, 3, 4, 5, 8, 9}, Tier::Fourth},
                    TierCase{"Four", {1, 2, 3, 4, 35, 36, 37}, Tier::Fifth},
                    TierCase{"ThreeAndABonus", {1, 2, 3, 9, 35, 36, 37}, Tier::Sixth},
                    TierCase{"ThreeWithoutABonus", {1, 2, 3, 34, 35, 36, 37}, Tier::None},
                    TierCase{"TwoAndBothBonus", {1, 2, 8, 9, 35, 36, 37}, Tier::None}),
    [](const testing::TestParamInfo<TierCase> &info) { return std::string(info.param.name); });

TEST(OtherGames, TierNamesAndCountsComeFromTheDescription)
{
    EXPECT_EQ(loto6::prizeTiers(kSevenOf37).size(), 6U);
    EXPECT_EQ(loto6::tierName(kSevenOf37, Tier::Sixth), "6等");
    EXPECT_EQ(loto6::prizeTiers(kFiveOf31).size(), 4U);
    EXPECT_EQ(loto6::tierName(kFiveOf31, Tier::Fourth), "4等");
    // C(37, 7) tickets; 2等 asks for one of the two bonus numbers among the
    // ticket's seventh: 7 × (C(30, 1) − C(28, 1)); 6等: 35 × (C(30, 4) − C(28, 4)).
    EXPECT_EQ(loto6::ticketCount(kSevenOf37), 10295472);
    const std::array<long long, 6> seven{1, 14, 196, 9135, 142100, 242550};
    long long winning = 0;
    for (std::size_t i = 0; i < seven.size(); ++i) {
        EXPECT_EQ(loto6::ticketsInTier(kSevenOf37, loto6::tierAt(i)), seven[i]) << i + 1 << "等";
        winning += seven[i];
    }
    EXPECT_EQ(loto6::ticketsInTier(kSevenOf37, Tier::None), 10295472 - winning);
    // C(31, 5); 2等 5 × 1, 3等 5 × 25, 4等 10 × C(26, 2).
    EXPECT_EQ(loto6::ticketCount(kFiveOf31), 169911);
    const std::array<long long, 4> five{1, 5, 125, 3250};
    for (std::size_t i = 0; i < five.size(); ++i) {
        EXPECT_EQ(loto6::ticketsInTier(kFiveOf31, loto6::tierAt(i)), five[i]) << i + 1 << "等";
    }
}

// Every ticket of the game checked one by one wins each tier as often as
// the counting says.
TEST(OtherGames, EveryTicketOfFiveOf31AgreesWithTheCounts)
{
    const loto6::Draw draw{{3, 9, 14, 22, 30}, {17}};
    std::array<long long, loto6::kMostTiers + 1> wins{};
    std::vector<int> chosen(31, 0);
    std::fill(chosen.end() - 5, chosen.end(), 1);
    do {
        loto6::Ticket ticket;
        for (int n = 1; n <= 31; ++n) {
            if (chosen[static_cast<std::size_t>(n - 1)] != 0) {
                ticket.push_back(n);
            }
        }
        ++wins[static_cast<std::size_t>(loto6::tierOf(kFiveOf31, ticket, draw))];
    } while (std::next_permutation(chosen.begin(), chosen.end()));
    EXPECT_EQ(wins[0], loto6::ticketsInTier(kFiveOf31, Tier::None));
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(wins[i + 1], loto6::ticketsInTier(kFiveOf31, loto6::tierAt(i))) << i + 1;
    }
    EXPECT_EQ(wins[5], 0);
}

// A pick at random against a draw: the exact chances are the counts' shares.
TEST(OtherGames, RandomPickChancesAreTheTierShares)
{
    for (const loto6::Game *game : {&kSevenOf37, &kFiveOf31}) {
        loto6::Draw draw = loto6::Draw::ofGame(*game);
        std::iota(draw.main.begin(), draw.main.end(), 1);
        std::iota(draw.bonus.begin(), draw.bonus.end(), game->mainNumbers + 1);
        const loto6::TargetDraw target(*game, draw);
        const loto6::TargetChances chances = loto6::randomPickChances(target);
        double hits = 0;
        for (int h = 0; h <= game->mainNumbers; ++h) {
            EXPECT_NEAR(chances.hits[static_cast<std::size_t>(h)], loto6::hitChance(*game, h),
                        1e-15)
                << game->key << " " << h;
            hits += h * chances.hits[static_cast<std::size_t>(h)];
        }
        EXPECT_NEAR(hits, loto6::meanHits(*game), 1e-12) << game->key;
        for (std::size_t i = 0; i < loto6::kMostTiers; ++i) {
            const double expected =
                i < game->tiers().size() ? loto6::tierChance(*game, loto6::tierAt(i)) : 0.0;
            EXPECT_NEAR(chances.tiers[i], expected, 1e-15) << game->key << " " << i + 1 << "等";
        }
        EXPECT_NEAR(chances.deviation, 0.0, 1e-12) << game->key;
    }
}

TEST(OtherGames, TicketRulesSpanTheGamesOwnRange)
{
    const loto6::TicketRules rules(kFiveOf31);
    EXPECT_EQ(rules.sum, (loto6::CountRange{15, 145})); // 1 + … + 5 and 27 + … + 31
    EXPECT_EQ(rules.odd, (loto6::CountRange{0, 5}));
    EXPECT_EQ(rules.maxRun, 5);
    EXPECT_EQ(loto6::TicketFilter(kFiveOf31, rules, {}).count(), 169911U);
    EXPECT_EQ(loto6::TicketFilter(kSevenOf37, loto6::TicketRules(kSevenOf37), {}).count(),
              10295472U);
    EXPECT_EQ(loto6::rulesConflictText(kFiveOf31, loto6::rulesConflict(kFiveOf31,
                                                                       [] {
                                                                           loto6::TicketRules r(
                                                                               kFiveOf31);
                                                                           r.exclude = {32};
                                                                           return r;
                                                                       }())),
              "32 は1から31の間にありません");
    EXPECT_EQ(loto6::remainingText(kFiveOf31, 169911), "169,911 / 169,911（100.00%）");
}

// The fast count against a plain reading of the rules on every ticket of 5
// of 31, with rules that cut at every level.
TEST(OtherGames, RuleCountEqualsDirectEnumeration)
{
    loto6::TicketRules rules(kFiveOf31);
    rules.keep = {7};
    rules.exclude = {13};
    rules.sum = {60, 90};
    rules.odd = {1, 3};
    rules.high = {1, 4}; // 16 to 31
    rules.maxRun = 2;
    rules.maxSameDigit = 1;
    const loto6::TicketFilter filter(kFiveOf31, rules, {});
    std::uint64_t expected = 0;
    std::vector<int> chosen(31, 0);
    std::fill(chosen.end() - 5, chosen.end(), 1);
    do {
        std::vector<int> t;
        for (int n = 1; n <= 31; ++n) {
            if (chosen[static_cast<std::size_t>(n - 1)] != 0) {
                t.push_back(n);
            }
        }
        const int sum = std::accumulate(t.begin(), t.end(), 0);
        const auto odd = std::count_if(t.begin(), t.end(), [](int n) { return n % 2 == 1; });
        const auto high = std::count_if(t.begin(), t.end(), [](int n) { return n >= 16; });
        int run = 1;
        int longest = 1;
        std::array<int, 10> digits{};
        for (std::size_t i = 0; i < t.size(); ++i) {
            run = i > 0 && t[i] == t[i - 1] + 1 ? run + 1 : 1;
            longest = std::max(longest, run);
            ++digits[static_cast<std::size_t>(t[i] % 10)];
        }
        const bool obeys = std::find(t.begin(), t.end(), 7) != t.end() &&
                           std::find(t.begin(), t.end(), 13) == t.end() && sum >= 60 && sum <= 90 &&
                           odd >= 1 && odd <= 3 && high >= 1 && high <= 4 && longest <= 2 &&
                           *std::max_element(digits.begin(), digits.end()) <= 1;
        expected += obeys ? 1 : 0;
        EXPECT_EQ(filter.passes(loto6::Ticket(std::span<const int>(t))), obeys);
    } while (std::next_permutation(chosen.begin(), chosen.end()));
    EXPECT_GT(expected, 0U);
    EXPECT_EQ(filter.count(), expected);
}

TEST(OtherGames, RandomTicketsHaveTheGamesSize)
{
    loto6::SeededRandom random(7, 1, 1);
    for (int i = 0; i < 200; ++i) {
        const loto6::Ticket ticket = loto6::randomCombination(kSevenOf37, random);
        ASSERT_EQ(ticket.size(), 7U);
        EXPECT_TRUE(std::is_sorted(ticket.begin(), ticket.end()));
        EXPECT_EQ(std::adjacent_find(ticket.begin(), ticket.end()), ticket.end());
        EXPECT_GE(ticket.front(), 1);
        EXPECT_LE(ticket.back(), 37);
    }
}

TEST(OtherGames, AllDrawsCheckCostsTheGamesPrice)
{
    const std::vector<loto6::Draw> draws{kSevenDraw, {{10, 11, 12, 13, 14, 15, 16}, {1, 2}}};
    const loto6::AllDrawsCheck check =
        loto6::checkAgainstAllDraws(kSevenOf37, {1, 2, 3, 9, 35, 36, 37}, draws);
    EXPECT_EQ(check.winsOf(Tier::Sixth), 1);
    EXPECT_EQ(check.bestTier, Tier::Sixth);
    EXPECT_EQ(check.cost(), 600);
    const std::string line = loto6::allDrawsCheckLine(kSevenOf37, check);
    EXPECT_NE(line.find("\t6等 1\t"), std::string::npos) << line;
}

// At least 4 of the 7 drawn among 12 chosen of 37:
// Σ C(12, j) C(25, 7 − j) for j of 4 to 7 over C(37, 7), in lowest terms.
TEST(OtherGames, WheelGuaranteeChanceDrawsTheGamesNumbers)
{
    const loto6::Fraction chance =
        loto6::guaranteeChance(kSevenOf37, loto6::wheelCell(kSevenOf37, 12, 3, 4));
    EXPECT_EQ(chance.numerator, 5303);
    EXPECT_EQ(chance.denominator, 38998);
    EXPECT_EQ(loto6::chosenNumbersProblem(kFiveOf31, {1, 2, 3, 4, 5, 6, 32}),
              (loto6::WheelProblem{loto6::WheelFault::OutOfRange, 1, 31}));
}

} // namespace
