#include "history/recordentry.h"

#include "history/games.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using loto6::RecordEntry;
using Refusal = RecordEntry::Refusal;

namespace {

void type(RecordEntry &entry, int number)
{
    // A tens digit is pressed only when there is one: 32 goes in as 3 then 2, 40 as 4 then 0, but
    // 5 as a single 5, which the record still shows as "05".
    if (number >= 10) {
        entry.pressDigit(number / 10);
    }
    entry.pressDigit(number % 10);
    ASSERT_EQ(entry.confirm(), Refusal::None) << number;
}

TEST(RecordEntry, SevenNumbersMakeTheRecordInTheOrderTyped)
{
    RecordEntry entry(loto6::loto6Game());
    for (const int n : {5, 32, 11, 40, 7, 23}) {
        EXPECT_EQ(entry.phase(), RecordEntry::Phase::MainNumber);
        type(entry, n);
    }
    EXPECT_EQ(entry.phase(), RecordEntry::Phase::Bonus);
    EXPECT_EQ(entry.entryCount(), 6);
    type(entry, 18);
    EXPECT_EQ(entry.phase(), RecordEntry::Phase::Complete);
    EXPECT_EQ(entry.pendingRecord(), "05,32,11,40,07,23,18,");
    EXPECT_EQ(entry.entryCount(), 0);
}

TEST(RecordEntry, CompleteRecordIgnoresTheKeypadUntilTheNextDraw)
{
    RecordEntry entry(loto6::loto6Game());
    for (const int n : {1, 2, 3, 4, 5, 6, 7}) {
        type(entry, n);
    }
    EXPECT_EQ(entry.pressDigit(8), Refusal::None);
    EXPECT_EQ(entry.confirm(), Refusal::None);
    EXPECT_EQ(entry.entry(), "");
    EXPECT_EQ(entry.pendingRecord(), "01,02,03,04,05,06,07,");

    entry.startNextDraw();
    EXPECT_EQ(entry.phase(), RecordEntry::Phase::MainNumber);
    EXPECT_EQ(entry.pendingRecord(), "");
    EXPECT_EQ(entry.slotTexts()[6], "");
    type(entry, 1);
    EXPECT_EQ(entry.slotTexts()[0], "01");
}

struct GameDraw
{
    const char *label;
    const loto6::Game &(*game)();
    std::vector<int> typed; // main numbers, then bonus numbers
    const char *record;
    int tooLarge; // the smallest number refused as out of range
};

void PrintTo(const GameDraw &c, std::ostream *out)
{
    *out << c.label;
}

class RecordEntryGameTest : public testing::TestWithParam<GameDraw>
{
};

TEST_P(RecordEntryGameTest, TakesTheGamesNumbersInTheOrderTyped)
{
    const GameDraw &c = GetParam();
    const loto6::Game &game = c.game();
    RecordEntry entry(game);
    for (std::size_t i = 0; i < c.typed.size(); ++i) {
        const bool bonus = static_cast<int>(i) >= game.mainNumbers;
        EXPECT_EQ(entry.phase(), bonus ? RecordEntry::Phase::Bonus : RecordEntry::Phase::MainNumber)
            << i;
        if (bonus) {
            EXPECT_EQ(entry.bonusIndex(), static_cast<int>(i) - game.mainNumbers);
        }
        type(entry, c.typed[i]);
        EXPECT_EQ(entry.slotTexts().size(), c.typed.size());
    }
    EXPECT_EQ(entry.phase(), RecordEntry::Phase::Complete);
    EXPECT_EQ(entry.pendingRecord(), c.record);
}

TEST_P(RecordEntryGameTest, RefusesPastTheHighestNumberAndRepeats)
{
    const GameDraw &c = GetParam();
    RecordEntry entry(c.game());
    entry.pressDigit(c.tooLarge / 10);
    EXPECT_EQ(entry.pressDigit(c.tooLarge % 10), Refusal::TooLarge);
    EXPECT_EQ(entry.entry(), "");
    entry.pressDigit((c.tooLarge - 1) / 10);
    EXPECT_EQ(entry.pressDigit((c.tooLarge - 1) % 10), Refusal::None);
    EXPECT_EQ(entry.confirm(), Refusal::None);
    type(entry, c.typed[0]);
    for (std::size_t i = 1; i < c.typed.size(); ++i) {
        entry.pressDigit(c.typed[0] % 10);
        EXPECT_EQ(entry.confirm(), Refusal::AlreadyChosen) << i;
        type(entry, c.typed[i]);
        if (entry.phase() == RecordEntry::Phase::Complete) {
            break;
        }
    }
    EXPECT_EQ(entry.phase(), RecordEntry::Phase::Complete);
}

INSTANTIATE_TEST_SUITE_P(
    Games, RecordEntryGameTest,
    testing::Values(
        GameDraw{
            "Loto6", loto6::loto6Game, {5, 32, 11, 40, 7, 23, 18}, "05,32,11,40,07,23,18,", 44},
        GameDraw{"Loto7",
                 loto6::loto7Game,
                 {7, 10, 12, 17, 23, 28, 34, 3, 15},
                 "07,10,12,17,23,28,34,03,15,",
                 38},
        GameDraw{
            "MiniLoto", loto6::miniLotoGame, {1, 3, 17, 20, 25, 26}, "01,03,17,20,25,26,", 32}),
    [](const testing::TestParamInfo<GameDraw> &info) { return std::string(info.param.label); });

} // namespace
