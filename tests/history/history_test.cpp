#include "history/history.h"

#include "history/games.h"
#include "history/historylisting.h"
#include "support/records.h"

#include <gtest/gtest.h>

namespace {

const loto6::Game &game()
{
    return loto6::loto6Game();
}

// The methods' window of a history of that many draws: the newest 601, as a
// view into the history's own draws.
class HistoryWindowTest : public testing::TestWithParam<int>
{
};

TEST_P(HistoryWindowTest, IsTheNewest601DrawsInPlace)
{
    const int count = GetParam();
    const std::vector<std::string> lines = wellFormedLines(count, 7);
    const loto6::History history =
        loto6::History::of(loto6::HistoryListing(joinLines(lines)), game());
    ASSERT_EQ(history.size(), lines.size());
    const std::size_t kept = std::min<std::size_t>(lines.size(), 601);
    const std::span<const loto6::Draw> window = history.window();
    ASSERT_EQ(window.size(), kept);
    EXPECT_EQ(window.data(), history.draws().data() + (lines.size() - kept)) << "a view, no copy";
    for (std::size_t slot = 0; slot < kept; ++slot) {
        EXPECT_EQ(window[slot], loto6::drawFromLine(lines[lines.size() - kept + slot], game()))
            << slot;
    }
    EXPECT_EQ(history.outgrewWindow(), count > 601);
    EXPECT_EQ(history.drawCount(), count);
    EXPECT_EQ(history.nextDrawNumber(), count + 1);
    EXPECT_EQ(history.empty(), count == 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, HistoryWindowTest, testing::Values(0, 1, 2, 600, 601, 602, 700));

// Every line is a draw of the game's shape, whatever it holds.
TEST(History, EveryLineIsADrawOfTheGamesShape)
{
    const std::vector<std::string> lines{"05,32,11,40,07,23,18,", "", "5,x",
                                         "99,98,97,96,95,94,93,92,"};
    const loto6::History history =
        loto6::History::of(loto6::HistoryListing(joinLines(lines, "\n")), game());
    ASSERT_EQ(history.size(), lines.size());
    EXPECT_EQ(&history.game(), &game());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const loto6::Draw &draw = history.draws()[i];
        EXPECT_EQ(draw.main.size(), 6u) << i;
        EXPECT_EQ(draw.bonus.size(), 1u) << i;
        EXPECT_EQ(draw, loto6::drawFromLine(lines[i], game())) << i;
    }
    EXPECT_EQ(history.draws()[0], (loto6::Draw{{5, 32, 11, 40, 7, 23}, {18}}));
    EXPECT_EQ(history.draws()[1], loto6::Draw::ofGame(game()));
}

TEST(History, MethodWindowOfAnyDraws)
{
    const loto6::History history =
        loto6::History::of(loto6::HistoryListing(joinLines(wellFormedLines(700, 3))), game());
    for (const std::size_t end : {0U, 1U, 600U, 601U, 602U, 700U}) {
        const auto before = history.draws().first(end);
        const auto window = loto6::methodWindow(before);
        EXPECT_EQ(window.size(), std::min<std::size_t>(end, 601)) << end;
        EXPECT_EQ(window.data() + window.size(), before.data() + end) << end;
    }
}

} // namespace
