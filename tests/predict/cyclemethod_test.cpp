#include "predict/cyclemethod.h"

#include "history/drawhistory.h"
#include "history/games.h"
#include "predict/pool.h"
#include "support/records.h"
#include "support/scriptedrandom.h"

#include <gtest/gtest.h>

#include <algorithm>

using loto6::CycleOutcome;

namespace {

const loto6::Game &game()
{
    return loto6::loto6Game();
}

constexpr std::size_t kReferenceDraws = 2 * loto6::kSwapRounds; // p and q per exchange
constexpr std::size_t kCountDraw = kReferenceDraws;
constexpr std::size_t kPoolDraws = kCountDraw + 1;

struct ScriptedCase
{
    const char *name;
    const char *reference;
    std::vector<std::pair<std::size_t, double>> script; // draw index, value; all others 0
    loto6::CycleCandidates expected;
};

void PrintTo(const ScriptedCase &c, std::ostream *os)
{
    *os << c.name;
}

class CycleScriptedTest : public testing::TestWithParam<ScriptedCase>
{
};

// The reference is the draw `period` before the next one: with three stored
// draws and period 2, the second line.
TEST_P(CycleScriptedTest, GivesExactlyTheseCandidates)
{
    const ScriptedCase &c = GetParam();
    const auto history = historyOf({"43,42,41,40,39,38,37,", c.reference, "43,42,41,40,39,38,37,"});
    ScriptedRandom random;
    for (const auto &[index, value] : c.script) {
        random.set(index, value);
    }
    const loto6::CycleResult result = loto6::cyclePick(history.window(), game(), 2, random);
    ASSERT_EQ(result.outcome, CycleOutcome::Picked);
    EXPECT_EQ(result.candidates, c.expected);
    EXPECT_EQ(random.drawn(), kPoolDraws + 2 * loto6::kSwapRounds);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, CycleScriptedTest,
    testing::Values(
        // Nothing moves: 5 and 32 are carried, the pool front is 1 2 3 4 and
        // the 43 that took 5's place.
        ScriptedCase{"NoExchanges", "05,32,11,40,07,23,18,", {}, {1, 2, 3, 4, 5, 32, 43}},
        // 1 goes to the tail, is met again there and moves one place on, so 41
        // (not 42) takes 2's place at the front.
        ScriptedCase{
            "SecondMoveOfACarriedNumber", "01,02,03,04,05,06,07,", {}, {1, 2, 3, 4, 5, 41, 43}},
        // Reference positions 1 and 6 exchanged, four numbers carried: 5 18 11 40.
        ScriptedCase{"ReferenceExchangeAndFourCarried",
                     "05,32,11,40,07,23,18,",
                     {{0, valueFor(1, 6)}, {1, valueFor(6, 6)}, {kCountDraw, valueFor(3, 3)}},
                     {1, 2, 3, 5, 11, 18, 40}},
        // The pool is shuffled after the count is drawn: exchange 1 and 10.
        ScriptedCase{"PoolExchange",
                     "05,32,11,40,07,23,18,",
                     {{kPoolDraws, valueFor(1, 43)}, {kPoolDraws + 1, valueFor(10, 43)}},
                     {2, 3, 4, 5, 10, 32, 43}},
        // A blank line carries two zeros, which match nothing and sort first.
        ScriptedCase{"BlankReference", "", {}, {0, 0, 1, 2, 3, 4, 5}},
        // Malformed references are carried as the file says: a 0 or a number
        // above 43 matches nothing in the pool, so the pool front fills up
        // from 1; a repeated number is carried twice.
        ScriptedCase{"ZeroInTheReference", "00,32,11,40,07,23,18,", {}, {0, 1, 2, 3, 4, 5, 32}},
        ScriptedCase{"NumberAboveFortyThree", "99,32,11,40,07,23,18,", {}, {1, 2, 3, 4, 5, 32, 99}},
        ScriptedCase{"RepeatedNumber", "05,05,11,40,07,23,18,", {}, {1, 2, 3, 4, 5, 5, 43}}),
    [](const testing::TestParamInfo<ScriptedCase> &info) { return std::string(info.param.name); });

TEST(CycleMethod, NoPeriodDrawsNothing)
{
    const auto history = historyOf(wellFormedLines(10, 1));
    ScriptedRandom random;
    EXPECT_EQ(loto6::cyclePick(history.window(), game(), 0, random).outcome,
              CycleOutcome::NoPeriod);
    EXPECT_EQ(random.drawn(), 0u);
}

TEST(CycleMethod, PeriodLongerThanTheHistoryDrawsNothing)
{
    ScriptedRandom random;
    EXPECT_EQ(
        loto6::cyclePick(historyOf(wellFormedLines(5, 1)).window(), game(), 20, random).outcome,
        CycleOutcome::PeriodTooLong);
    EXPECT_EQ(loto6::cyclePick({}, game(), 2, random).outcome, CycleOutcome::PeriodTooLong);
    EXPECT_EQ(random.drawn(), 0u);
}

TEST(CycleMethod, PeriodEqualToTheHistoryTakesTheFirstDraw)
{
    const auto history = historyOf({"01,02,03,04,05,06,07,", "43,42,41,40,39,38,37,"});
    ScriptedRandom random;
    const auto result = loto6::cyclePick(history.window(), game(), 2, random);
    ASSERT_EQ(result.outcome, CycleOutcome::Picked);
    EXPECT_EQ(result.candidates, (loto6::CycleCandidates{1, 2, 3, 4, 5, 41, 43}));
}

class CyclePropertyTest : public testing::TestWithParam<int>
{
};

TEST_P(CyclePropertyTest, HoldsForAnySequence)
{
    const int period = GetParam();
    const auto lines = wellFormedLines(60, 7);
    const auto history = historyOf(lines);
    const std::string &reference = lines[lines.size() - period];
    std::vector<int> referenceNumbers;
    for (int k = 0; k < 7; ++k) {
        referenceNumbers.push_back(loto6::fieldValue(reference, k));
    }
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        loto6::ClockSeededRandom random(seed * 1000 + period);
        const auto c = loto6::cyclePick(history.window(), game(), period, random).candidates;
        EXPECT_TRUE(std::is_sorted(c.begin(), c.end()));
        EXPECT_TRUE(std::adjacent_find(c.begin(), c.end()) == c.end()) << "distinct";
        EXPECT_TRUE(std::all_of(c.begin(), c.end(), [](int n) { return n >= 1 && n <= 43; }));
        EXPECT_NE(std::find(c.begin(), c.end(), referenceNumbers[0]), c.end());
        const auto carried = std::count_if(c.begin(), c.end(), [&](int n) {
            return std::find(referenceNumbers.begin(), referenceNumbers.end(), n) !=
                   referenceNumbers.end();
        });
        EXPECT_GE(carried, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Periods, CyclePropertyTest, testing::Range(2, 21));

TEST(CycleMethod, TwoRunsGiveTwoPicks)
{
    const auto history = historyOf(wellFormedLines(30, 3));
    loto6::ClockSeededRandom random(99);
    const auto first = loto6::cyclePick(history.window(), game(), 5, random).candidates;
    const auto second = loto6::cyclePick(history.window(), game(), 5, random).candidates;
    EXPECT_NE(first, second);
}

} // namespace
