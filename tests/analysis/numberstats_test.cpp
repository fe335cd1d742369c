#include "analysis/numberstats.h"

#include "analysis/chisquare.h"

#include "history/draw.h"
#include "history/games.h"
#include "history/history.h"
#include "history/historylisting.h"
#include "support/records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <random>
#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace {

using loto6::FrequencyBand;
using loto6::NumberFigures;
using loto6::NumberStatistics;

// Five draws, oldest first, small enough to count by hand. 43 and 7 are never
// main numbers (only bonus numbers); 1 and 8 are drawn three times each.
const std::vector<std::string> kFiveDraws = {
    recordLine({1, 2, 3, 4, 5, 6, 7}),     recordLine({1, 8, 9, 10, 11, 12, 13}),
    recordLine({2, 8, 14, 15, 16, 17, 1}), recordLine({1, 18, 19, 20, 21, 22, 43}),
    recordLine({3, 8, 23, 24, 25, 26, 2}),
};

// The figures from the draws, after checking that the history's lines as
// they stand in the file give the very same.
NumberStatistics statisticsOf(const std::vector<std::string> &lines, int span)
{
    std::vector<loto6::Draw> draws;
    for (const std::string &line : lines) {
        draws.push_back(loto6::drawFromLine(line, loto6::loto6Game()));
    }
    const NumberStatistics fromDraws = loto6::numberStatistics(loto6::loto6Game(), draws, span);
    std::string file;
    for (const std::string &line : lines) {
        file += line + "\r\n";
    }
    const NumberStatistics fromFile = loto6::numberStatistics(
        loto6::loto6Game(),
        loto6::History::of(loto6::HistoryListing(std::move(file)), loto6::loto6Game()).draws(),
        span);
    EXPECT_EQ(fromFile.span, fromDraws.span);
    EXPECT_EQ(fromFile.chiSquare, fromDraws.chiSquare);
    for (int n = 1; n <= loto6::loto6Game().highestNumber; ++n) {
        const NumberFigures &a = fromFile.of(n);
        const NumberFigures &b = fromDraws.of(n);
        EXPECT_EQ(std::tie(a.mainCount, a.bonusCount, a.drawsSinceLast, a.longestGap),
                  std::tie(b.mainCount, b.bonusCount, b.drawsSinceLast, b.longestGap))
            << "number " << n;
    }
    return fromDraws;
}

struct FiguresCase
{
    const char *name;
    int span;
    NumberFigures figures;
};

// number, main, bonus, since last, longest gap
const FiguresCase kFiguresCases[] = {
    {"three_times_and_a_bonus", loto6::kWholeHistory, {1, 3, 1, 1, 1}},
    {"in_the_newest_draw", loto6::kWholeHistory, {8, 3, 0, 0, 1}},
    {"first_and_newest_draw", loto6::kWholeHistory, {3, 2, 0, 0, 3}},
    {"gap_at_the_end_is_the_longest", loto6::kWholeHistory, {2, 2, 1, 2, 2}},
    {"only_in_the_newest_draw", loto6::kWholeHistory, {26, 1, 0, 0, 4}},
    {"gap_before_is_the_longest", loto6::kWholeHistory, {22, 1, 0, 1, 3}},
    {"never_drawn_but_as_bonus", loto6::kWholeHistory, {43, 0, 1, 5, 5}},
    {"never_drawn_at_all", loto6::kWholeHistory, {42, 0, 0, 5, 5}},
    {"span_longer_than_the_history", 50, {3, 2, 0, 0, 3}},
    {"newest_three_only", 3, {1, 1, 1, 1, 1}},
    {"newest_three_cut_the_first_draw", 3, {3, 1, 0, 0, 2}},
    {"newest_three_never_drawn", 3, {43, 0, 1, 3, 3}},
    {"newest_three_lose_a_bonus", 3, {7, 0, 0, 3, 3}},
};

class NumberFiguresTest : public testing::TestWithParam<FiguresCase>
{
};

TEST_P(NumberFiguresTest, CountedByHand)
{
    const FiguresCase &c = GetParam();
    const NumberFigures got = statisticsOf(kFiveDraws, c.span).of(c.figures.number);
    EXPECT_EQ(got.mainCount, c.figures.mainCount);
    EXPECT_EQ(got.bonusCount, c.figures.bonusCount);
    EXPECT_EQ(got.drawsSinceLast, c.figures.drawsSinceLast);
    EXPECT_EQ(got.longestGap, c.figures.longestGap);
}

INSTANTIATE_TEST_SUITE_P(FiveDraws, NumberFiguresTest, testing::ValuesIn(kFiguresCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(NumberStatistics, SpanAndExpectedCount)
{
    const NumberStatistics whole = statisticsOf(kFiveDraws, loto6::kWholeHistory);
    EXPECT_EQ(whole.span, 5);
    EXPECT_DOUBLE_EQ(whole.expectedCount, 30.0 / 43.0);
    EXPECT_EQ(statisticsOf(kFiveDraws, 601).span, 5);
    EXPECT_EQ(statisticsOf(kFiveDraws, 3).span, 3);
}

// X² = Σ c² · 43 / (6n) − 6n over the counts c: 46 · 43 / 30 − 30 for all
// five draws, 20 · 43 / 18 − 18 for the newest three; the statistic tested is
// X² · 42/37, and p is Q(21, X² · 42/37 / 2) worked out with an
// arbitrary-precision library.
TEST(NumberStatistics, ChiSquareAndPValue)
{
    const NumberStatistics whole = statisticsOf(kFiveDraws, loto6::kWholeHistory);
    EXPECT_NEAR(whole.pearson, 46.0 * 43.0 / 30.0 - 30.0, 1e-9);
    EXPECT_NEAR(whole.chiSquare, (46.0 * 43.0 / 30.0 - 30.0) * 42.0 / 37.0, 1e-9);
    EXPECT_NEAR(whole.pValue, 0.524083636716453, 1e-12);
    const NumberStatistics newest = statisticsOf(kFiveDraws, 3);
    EXPECT_NEAR(newest.pearson, 20.0 * 43.0 / 18.0 - 18.0, 1e-9);
    EXPECT_NEAR(newest.chiSquare, (20.0 * 43.0 / 18.0 - 18.0) * 42.0 / 37.0, 1e-9);
    EXPECT_NEAR(newest.pValue, 0.812273775225901, 1e-12);
}

// Fair draws: six different numbers, each six equally likely, and a bonus.
std::vector<loto6::Draw> fairDraws(std::mt19937_64 &engine, int count)
{
    std::vector<loto6::Draw> draws(static_cast<std::size_t>(count));
    std::array<int, 43> numbers{};
    for (loto6::Draw &draw : draws) {
        std::iota(numbers.begin(), numbers.end(), 1);
        for (int i = 0; i < 7; ++i) { // a partial Fisher-Yates shuffle
            std::uniform_int_distribution<int> pick(i, 42);
            std::swap(numbers[i], numbers[pick(engine)]);
        }
        draw.main.assign(std::span<const int>(numbers).first(6));
        draw.bonus = {numbers[6]};
    }
    return draws;
}

// Over histories of fair draws the p-values must be uniform: a share of
// about 5 % below 0.05 and a tenth in every tenth of the range. Pearson's
// X² alone read against 42 degrees of freedom gives far fewer small p-values.
class FairDrawsPValues : public testing::TestWithParam<int>
{
};

TEST_P(FairDrawsPValues, AreUniform)
{
    const int drawsPerHistory = GetParam();
    constexpr int kHistories = 4000;
    std::mt19937_64 engine(20261220 + drawsPerHistory);
    std::array<int, 10> tenths{};
    int below5 = 0;
    int uncorrectedBelow5 = 0;
    for (int h = 0; h < kHistories; ++h) {
        const NumberStatistics s =
            loto6::numberStatistics(loto6::loto6Game(), fairDraws(engine, drawsPerHistory));
        ++tenths[static_cast<std::size_t>(std::min(9, static_cast<int>(s.pValue * 10)))];
        below5 += s.pValue < 0.05 ? 1 : 0;
        uncorrectedBelow5 += loto6::chiSquarePValue(s.pearson, 42) < 0.05 ? 1 : 0;
    }
    const double share = static_cast<double>(below5) / kHistories;
    const double error = std::sqrt(0.05 * 0.95 / kHistories); // 0.0034
    std::printf("%d draws: share of p < 0.05 is %.4f (X² alone: %.4f), tenths", drawsPerHistory,
                share, static_cast<double>(uncorrectedBelow5) / kHistories);
    for (const int count : tenths) {
        std::printf(" %d", count);
    }
    std::printf("\n");
    EXPECT_NEAR(share, 0.05, 4 * error);
    // Pearson's statistic over the ten tenths, against 9 degrees of freedom.
    double pearson = 0;
    for (const int count : tenths) {
        pearson += (count - kHistories / 10.0) * (count - kHistories / 10.0) / (kHistories / 10.0);
    }
    EXPECT_GT(loto6::chiSquarePValue(pearson, 9), 0.001) << "the p-values are not uniform";
}

INSTANTIATE_TEST_SUITE_P(Spans, FairDrawsPValues, testing::Values(50, 601));

// Mini Loto: 31 numbers, five a draw. Two draws of 1 to 5 and 6 to 10: 21 numbers
// never came; each is expected 2 × 5/31 times.
TEST(NumberStatistics, SizedAndScaledByTheGame)
{
    const loto6::Game &mini = loto6::miniLotoGame();
    const std::vector<loto6::Draw> draws{{{1, 2, 3, 4, 5}, {6}}, {{6, 7, 8, 9, 10}, {31}}};
    const NumberStatistics s = loto6::numberStatistics(mini, draws);
    ASSERT_EQ(s.numbers.size(), 31U);
    EXPECT_EQ(s.of(31).bonusCount, 1);
    EXPECT_EQ(s.degreesOfFreedom, 30);
    const double expected = 2.0 * 5.0 / 31.0;
    const double pearson = 10 * (1 - expected) * (1 - expected) / expected + 21 * expected;
    EXPECT_NEAR(s.pearson, pearson, 1e-9);
    EXPECT_NEAR(s.chiSquare, pearson * 30.0 / 26.0, 1e-9);
    EXPECT_EQ(loto6::frequencyBands(s).size(), 31U);
}

TEST(NumberStatistics, EmptyHistoryHasNothingToTest)
{
    const NumberStatistics none = statisticsOf({}, loto6::kWholeHistory);
    EXPECT_EQ(none.span, 0);
    EXPECT_EQ(none.of(1).longestGap, 0);
    EXPECT_EQ(none.of(43).drawsSinceLast, 0);
    EXPECT_EQ(none.chiSquare, 0.0);
    EXPECT_EQ(none.pValue, 1.0);
}

// A hand-edited file may hold a number twice in a line, or a blank line.
TEST(NumberStatistics, HandEditedLinesCountEachNumberOncePerDraw)
{
    const NumberStatistics s =
        statisticsOf({recordLine({5, 5, 6, 7, 8, 9, 5}), "", recordLine({1, 2, 3, 4, 10, 11, 12})},
                     loto6::kWholeHistory);
    EXPECT_EQ(s.span, 3);
    EXPECT_EQ(s.of(5).mainCount, 1);
    EXPECT_EQ(s.of(5).bonusCount, 1);
    EXPECT_EQ(s.of(5).drawsSinceLast, 2);
    EXPECT_EQ(s.of(5).longestGap, 2);
    EXPECT_EQ(s.of(1).longestGap, 2);
}

TEST(SpanFromText, OfferedSpansOnly)
{
    EXPECT_EQ(loto6::spanFromText("50"), 50);
    EXPECT_EQ(loto6::spanFromText("100"), 100);
    EXPECT_EQ(loto6::spanFromText("601"), 601);
    EXPECT_EQ(loto6::spanFromText("all"), loto6::kWholeHistory);
    for (const char *refused : {"", "0", "60", "-50", "050", "ALL", "50 "}) {
        EXPECT_EQ(loto6::spanFromText(refused), std::nullopt) << '"' << refused << '"';
    }
}

TEST(FrequencyBands, TenMostAndTenLeastTiesToTheSmallerNumber)
{
    const auto bands = loto6::frequencyBands(statisticsOf(kFiveDraws, loto6::kWholeHistory));
    std::vector<int> most;
    std::vector<int> least;
    for (int n = 1; n <= 43; ++n) {
        if (bands[n - 1] == FrequencyBand::Most) {
            most.push_back(n);
        } else if (bands[n - 1] == FrequencyBand::Least) {
            least.push_back(n);
        }
    }
    // Counts 3: 1, 8; 2: 2, 3; then the numbers drawn once, smallest first.
    EXPECT_EQ(most, (std::vector<int>{1, 2, 3, 4, 5, 6, 8, 9, 10, 11}));
    // Never drawn as main numbers: 7, 13 and 27 to 43; the largest ten of them.
    EXPECT_EQ(least, (std::vector<int>{34, 35, 36, 37, 38, 39, 40, 41, 42, 43}));
}

} // namespace
