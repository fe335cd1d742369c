#include "analysis/backtest.h"

#include "analysis/backtestreport.h"
#include "analysis/baseline.h"
#include "analysis/seededrandom.h"
#include "history/draw.h"
#include "history/drawhistory.h"
#include "predict/eliminationmethod.h"
#include "support/records.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

std::vector<std::string> realLines(std::size_t count)
{
    const auto read = loto6::readHistoryLines(LOTO6_DATA_DIR "/loto6-real-2097.dat");
    if (read.status != loto6::ReadStatus::Ok || read.lines.size() < count) {
        ADD_FAILURE() << "the real draws are missing from " LOTO6_DATA_DIR;
        return {};
    }
    return {read.lines.begin(), read.lines.begin() + static_cast<std::ptrdiff_t>(count)};
}

TEST(Baseline, ChancesSumToOneWithTheMeanAndVarianceOfTheHits)
{
    double total = 0;
    double mean = 0;
    double square = 0;
    for (int k = 0; k <= 6; ++k) {
        total += loto6::hitChance(k);
        mean += k * loto6::hitChance(k);
        square += k * k * loto6::hitChance(k);
    }
    EXPECT_NEAR(total, 1.0, 1e-12);
    EXPECT_NEAR(mean, 36.0 / 43.0, 1e-12);
    EXPECT_NEAR(loto6::meanHits(), 36.0 / 43.0, 1e-15);
    EXPECT_NEAR(square - mean * mean, loto6::hitVariance(), 1e-12);
    EXPECT_NEAR(loto6::hitVariance(), 0.635, 0.0005);
}

TEST(Baseline, TierChancesOutOfAllTickets)
{
    EXPECT_EQ(loto6::ticketCount(), 6096454);
    const std::array<long long, 5> tickets{1, 6, 216, 9990, 155400};
    long long total = loto6::ticketsInTier(loto6::Tier::None);
    for (std::size_t i = 0; i < tickets.size(); ++i) {
        EXPECT_EQ(loto6::ticketsInTier(loto6::kPrizeTiers[i]), tickets[i]) << i + 1 << "等";
        total += loto6::ticketsInTier(loto6::kPrizeTiers[i]);
    }
    EXPECT_EQ(total, loto6::ticketCount());
}

// Proposes draw t's own numbers: it reads the draw that comes after the
// table it is shown, so it hits six only when the targets are aligned.
class KnowsTheAnswer final : public loto6::ProposalMethod
{
public:
    explicit KnowsTheAnswer(std::vector<std::string> lines) : m_lines(std::move(lines)) {}
    std::string name() const override { return "答え"; }
    std::optional<loto6::Ticket> propose(const loto6::Moment &moment,
                                         loto6::RandomSource &) const override
    {
        return loto6::drawFromLine(m_lines[moment.table.fileLineCount]).main;
    }

private:
    std::vector<std::string> m_lines;
};

TEST(Backtest, AMethodHandedTheAnswerHitsSixEveryTime)
{
    const auto lines = realLines(40);
    loto6::BacktestOptions options;
    options.methods = {std::make_shared<KnowsTheAnswer>(lines)};
    options.threads = 3;
    const auto result = loto6::runBacktest(lines, options);
    ASSERT_TRUE(result);
    ASSERT_EQ(result->rows.size(), 1u);
    const loto6::RowResult &row = result->rows.front();
    EXPECT_EQ(row.targets, 39);
    EXPECT_EQ(row.hitCounts[6], 39);
    EXPECT_EQ(row.tierCounts[0], 39);
    EXPECT_EQ(row.meanHits(), 6.0);
}

// Proposes only when its moment is the main window's table before the draw:
// the newest 601 earlier draws, header 第t回, the rest of the slots empty.
class ChecksItsTable final : public loto6::ProposalMethod
{
public:
    explicit ChecksItsTable(std::vector<std::string> lines) : m_lines(std::move(lines)) {}
    std::string name() const override { return "表"; }
    std::optional<loto6::Ticket> propose(const loto6::Moment &moment,
                                         loto6::RandomSource &) const override
    {
        const loto6::DrawTable &table = moment.table;
        const int before = table.fileLineCount;
        const int kept = std::min(before, loto6::kTableSlots);
        bool right = table.drawCount == kept && table.nextDrawNumber() == before + 1 &&
                     moment.fields.size() == static_cast<std::size_t>(kept) + 1;
        for (int slot = 0; right && slot < loto6::kTableSlots; ++slot) {
            right = table.drawLines[slot] == (slot < kept ? m_lines[before - kept + slot] : "");
        }
        if (!right || moment.fields[0][0] != loto6::fieldValue(table.drawLines[0], 0)) {
            return std::nullopt;
        }
        return loto6::Ticket{1, 2, 3, 4, 5, 6};
    }

private:
    std::vector<std::string> m_lines;
};

TEST(Backtest, TargetsAfterTheSixHundredAndSecondSeeTheNewest601Draws)
{
    const auto lines = realLines(700);
    loto6::BacktestOptions options;
    options.methods = {std::make_shared<ChecksItsTable>(lines)};
    const auto result = loto6::runBacktest(lines, options);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->rows.front().targets, 699);
}

TEST(Backtest, EliminationRowsEqualTheMethodRunOnEachTargetsTable)
{
    const auto lines = realLines(45);
    const loto6::MethodList all = loto6::standardMethods();
    loto6::BacktestOptions options;
    options.methods = {all.begin() + 1, all.begin() + 4};
    const auto result = loto6::runBacktest(lines, options);
    ASSERT_TRUE(result);

    std::array<loto6::RowResult, 3> expected{};
    for (std::size_t t = 1; t < lines.size(); ++t) {
        const loto6::DrawTable table = tableOf({lines.begin(), lines.begin() + t});
        const loto6::Draw draw = loto6::drawFromLine(lines[t]);
        const std::array<int, 3> depths{1, 5, table.drawCount - 1};
        for (std::size_t row = 0; row < depths.size(); ++row) {
            const auto picks = loto6::runElimination(table, depths[row])->picks;
            loto6::RowResult &e = expected[row];
            ++e.targets;
            ++e.hitCounts[loto6::countHits(picks, draw)];
            const loto6::Tier tier = loto6::tierOf(picks, draw);
            if (tier != loto6::Tier::None) {
                ++e.tierCounts[static_cast<int>(tier) - 1];
            }
        }
    }
    for (std::size_t row = 0; row < expected.size(); ++row) {
        SCOPED_TRACE(result->rows[row].name);
        EXPECT_EQ(result->rows[row].targets, expected[row].targets);
        EXPECT_EQ(result->rows[row].hitCounts, expected[row].hitCounts);
        EXPECT_EQ(result->rows[row].tierCounts, expected[row].tierCounts);
    }
}

TEST(Backtest, SameResultOnAnyNumberOfThreadsWithProgressAndCancel)
{
    const auto lines = realLines(70);
    loto6::BacktestOptions options;
    options.seed = 7;
    options.threads = 1;
    loto6::BacktestProgress progress;
    const auto one = loto6::runBacktest(lines, options, &progress);
    ASSERT_TRUE(one);
    EXPECT_EQ(progress.targetsDone, 69);
    ASSERT_EQ(one->rows.size(), 23u);
    EXPECT_EQ(one->rows[4].targets, 68) << "周期法 2 needs two earlier draws";
    EXPECT_EQ(one->rows[22].targets, 50) << "周期法 20 needs twenty";
    for (const int threads : {2, 5, 16}) {
        options.threads = threads;
        const auto many = loto6::runBacktest(lines, options);
        ASSERT_TRUE(many);
        EXPECT_EQ(loto6::reportText(*many), loto6::reportText(*one)) << threads << " threads";
    }

    loto6::BacktestProgress cancelled;
    cancelled.cancelRequested = true;
    EXPECT_FALSE(loto6::runBacktest(lines, options, &cancelled));
    EXPECT_LT(cancelled.targetsDone, 69);
}

// The shuffles draw through fill in chunks, the rest through next: both must
// give one and the same sequence, whatever the chunks.
TEST(SeededRandom, FillGivesTheSequenceOfNext)
{
    loto6::SeededRandom one(5, 3, 700);
    std::vector<double> expected(3000);
    for (double &value : expected) {
        value = one.next();
        ASSERT_TRUE(value >= 0.0 && value < 1.0) << value;
    }
    loto6::SeededRandom bulk(5, 3, 700);
    std::vector<double> drawn;
    for (const std::size_t chunk : {1, 7, 256, 1024, 300, 1, 255, 512, 644}) {
        std::vector<double> part(chunk);
        bulk.fill(part);
        drawn.insert(drawn.end(), part.begin(), part.end());
    }
    EXPECT_EQ(drawn, expected);

    loto6::SeededRandom otherTarget(5, 3, 701);
    loto6::SeededRandom otherRow(5, 4, 700);
    loto6::SeededRandom otherSeed(6, 3, 700);
    EXPECT_NE(otherTarget.next(), expected[0]);
    EXPECT_NE(otherRow.next(), expected[0]);
    EXPECT_NE(otherSeed.next(), expected[0]);
}

TEST(BacktestReport, Verdicts)
{
    EXPECT_EQ(loto6::verdictText(0.0), "偶然と区別できません");
    EXPECT_EQ(loto6::verdictText(1.999), "偶然と区別できません");
    EXPECT_EQ(loto6::verdictText(-1.999), "偶然と区別できません");
    EXPECT_EQ(loto6::verdictText(2.4), "偶然より良い (z = 2.4)");
    EXPECT_EQ(loto6::verdictText(-2.4), "偶然より悪い (z = \u22122.4)");
}

TEST(BacktestReport, ZAgainstTheExactBaseline)
{
    loto6::RowResult row;
    row.targets = 100;
    row.hitCounts[1] = 100; // mean 1
    EXPECT_NEAR(row.z(), (1.0 - 36.0 / 43.0) / std::sqrt(loto6::hitVariance() / 100), 1e-12);
}

} // namespace
