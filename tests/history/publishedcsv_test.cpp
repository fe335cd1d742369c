// The published CSV layout of Loto 6: which lines are rows, which rows carry
// their details, the header, and a row written back; for each game, the
// empty cells of a row as amounts not known beside the cells it has.
#include "history/games.h"
#include "history/publishedcsv.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace {

const loto6::PublishedCsv kLoto6(loto6::loto6Game());

const std::string kHeader = "開催回,日付,第1数字,第2数字,第3数字,第4数字,第5数字,第6数字,"
                            "BONUS数字,1等口数,2等口数,3等口数,4等口数,5等口数,1等賞金,2等賞金,"
                            "3等賞金,4等賞金,5等賞金,キャリーオーバー";
const std::string kNumbers = "2000/10/12,1,9,16,20,21,43,5";
const std::string kAmounts = "0,7,195,8426,144860,0,13188800,568100,11500,1000,102580607";

struct RowCase
{
    const char *name;
    std::string line;
    std::optional<int> drawNumber; // nothing when the line is no row
    bool details = false;
};

void PrintTo(const RowCase &c, std::ostream *os)
{
    *os << c.name;
}

class PublishedRowTest : public testing::TestWithParam<RowCase>
{
};

TEST_P(PublishedRowTest, ReadsTheNumbersAndTheDetailsWhereTheyAre)
{
    const RowCase &c = GetParam();
    const std::optional<loto6::PublishedRow> row = kLoto6.row(c.line);
    ASSERT_EQ(row.has_value(), c.drawNumber.has_value());
    EXPECT_EQ(kLoto6.details(c.line).has_value(), c.details);
    if (!row) {
        return;
    }
    EXPECT_EQ(row->drawNumber, *c.drawNumber);
    EXPECT_EQ(row->draw, (loto6::Draw{{1, 9, 16, 20, 21, 43}, {5}}));
    ASSERT_EQ(row->details.has_value(), c.details);
    if (c.details) {
        EXPECT_EQ(row->details, kLoto6.details(c.line));
        EXPECT_EQ(row->details->date, (loto6::DrawDate{2000, 10, 12}));
        EXPECT_EQ(row->details->winners[1], 7);
        EXPECT_EQ(row->details->prizes[1], 13188800);
        EXPECT_EQ(row->details->carryOver, 102580607);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PublishedRowTest,
    testing::Values(RowCase{"EveryColumn", "2," + kNumbers + "," + kAmounts, 2, true},
                    RowCase{"NumbersOnly", "2," + kNumbers, 2, false},
                    RowCase{"OtherColumnsAfterTheNumbers", "2," + kNumbers + ",a,b", 2, false},
                    RowCase{"OneColumnTooMany", "2," + kNumbers + "," + kAmounts + ",9", 2, false},
                    RowCase{"QuotedAndPadded",
                            "\"2\", 2000-10-12 ,1,9,16,20,21,43,\" 5 \",0,7,195,8426,144860,0,"
                            "\"13,188,800\",568100,11500,1000,\"102,580,607\"",
                            2, true},
                    RowCase{"NoSuchDay", "2,2000/2/30,1,9,16,20,21,43,5," + kAmounts, 2, false},
                    RowCase{"DateOfAnyFourDigits", "2,2000/1000/12,1,9,16,20,21,43,5", 2, false},
                    RowCase{"DrawZeroHasNoDetails", "0," + kNumbers + "," + kAmounts, 0, false},
                    RowCase{"AmountNotANumber",
                            "2," + kNumbers +
                                ",0,7,195,8426,x,0,13188800,568100,"
                                "11500,1000,102580607",
                            2, false},
                    RowCase{"NoDate", "2,2000,1,9,16,20,21,43,5", std::nullopt, false},
                    RowCase{"TooFewNumbers", "2,2000/10/12,1,9,16,20,21,43", std::nullopt, false},
                    RowCase{"Header", kHeader, std::nullopt, false}),
    [](const testing::TestParamInfo<RowCase> &info) { return info.param.name; });

TEST(PublishedCsv, HeaderNamesTheGamesColumns)
{
    EXPECT_EQ(kLoto6.header(), kHeader);
    EXPECT_EQ(kLoto6.numberColumns(), 9U);
    EXPECT_EQ(kLoto6.allColumns(), 20U);
    EXPECT_TRUE(kLoto6.isHeaderLike(kHeader));
    EXPECT_FALSE(kLoto6.isHeaderLike("開催回,日付,第1数字"));
    EXPECT_FALSE(kLoto6.isHeaderLike("2," + kNumbers));
}

TEST(PublishedCsv, WritesARowAsItReadsIt)
{
    const std::string row = "2,2000/10/12,1,9,16,20,21,43,5," + kAmounts;
    const std::optional<loto6::DrawDetails> details = kLoto6.details(row);
    ASSERT_TRUE(details);
    EXPECT_EQ(kLoto6.rowText(*details), row);
}

struct EmptyCellsCase
{
    const char *name;
    const loto6::Game *game;
    std::string line;
    loto6::DrawDetails details;
};

void PrintTo(const EmptyCellsCase &c, std::ostream *os)
{
    *os << c.name;
}

class EmptyCellsTest : public testing::TestWithParam<EmptyCellsCase>
{
};

TEST_P(EmptyCellsTest, AreNotKnownAndTheOtherCellsAreKept)
{
    const EmptyCellsCase &c = GetParam();
    const loto6::PublishedCsv layout(*c.game);
    const std::optional<loto6::PublishedRow> row = layout.row(c.line);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->details, c.details);
    EXPECT_EQ(layout.details(c.line), c.details);
    EXPECT_EQ(layout.rowText(c.details), c.line);
}

constexpr std::nullopt_t kNotKnown = std::nullopt;

loto6::DrawDetails detailsOf(int drawNumber, const loto6::Draw &draw, loto6::DrawDate date,
                             std::array<loto6::Amount, loto6::kMostTiers> winners,
                             std::array<loto6::Amount, loto6::kMostTiers> prizes,
                             loto6::Amount carryOver)
{
    return {drawNumber, draw, date, winners, prizes, carryOver};
}

INSTANTIATE_TEST_SUITE_P(
    Games, EmptyCellsTest,
    testing::Values(
        // The real draw 700: its carry-over is not known.
        EmptyCellsCase{"Loto7CarryOver", &loto6::loto7Game(),
                       "700,2026/10/23,2,3,8,12,21,25,26,13,34,0,12,160,7063,105312,163424,0,"
                       "4926400,425600,5800,1300,1000,",
                       detailsOf(700, {{2, 3, 8, 12, 21, 25, 26}, {13, 34}}, {2026, 10, 23},
                                 {0, 12, 160, 7063, 105312, 163424},
                                 {0, 4926400, 425600, 5800, 1300, 1000}, kNotKnown)},
        // The real draw 1400: only its numbers and date are known.
        EmptyCellsCase{
            "MiniEveryAmount", &loto6::miniLotoGame(), "1400,2026/8/18,1,14,15,17,29,30,,,,,,,,",
            detailsOf(1400, {{1, 14, 15, 17, 29}, {30}}, {2026, 8, 18}, {}, {}, kNotKnown)},
        EmptyCellsCase{"MiniOneWinnersCell", &loto6::miniLotoGame(),
                       "1,1999/4/13,1,3,17,20,25,26,29,,2331,59593,6090500,275800,9400,900",
                       detailsOf(1, {{1, 3, 17, 20, 25}, {26}}, {1999, 4, 13},
                                 {29, kNotKnown, 2331, 59593}, {6090500, 275800, 9400, 900},
                                 kNotKnown)},
        EmptyCellsCase{"Loto6SomeWinnersAndPrizes", &loto6::loto6Game(),
                       "2,2000/10/12,1,9,16,20,21,43,5,0,7,,8426,144860,0,,568100,11500,1000,"
                       "102580607",
                       detailsOf(2, {{1, 9, 16, 20, 21, 43}, {5}}, {2000, 10, 12},
                                 {0, 7, kNotKnown, 8426, 144860},
                                 {0, kNotKnown, 568100, 11500, 1000}, 102580607)}),
    [](const testing::TestParamInfo<EmptyCellsCase> &info) { return info.param.name; });

// Quoted, padded empty cells are empty too; a cell of text is no amount.
TEST(EmptyCells, QuotedOrPaddedAreEmptyTextIsNot)
{
    const std::string numbers = "2," + kNumbers + ",0,7,195,8426,144860,0,13188800,568100,11500,";
    const std::optional<loto6::DrawDetails> padded = kLoto6.details(numbers + ""
                                                                              ", ");
    ASSERT_TRUE(padded);
    EXPECT_FALSE(padded->prizes[4]);
    EXPECT_FALSE(padded->carryOver);
    EXPECT_FALSE(kLoto6.details(numbers + "-,0"));
}

struct PrizeCase
{
    const char *name;
    loto6::Amount winners;
    loto6::Amount prize;
    loto6::Amount paid;
};

void PrintTo(const PrizeCase &c, std::ostream *os)
{
    *os << c.name;
}

class PrizeOfTest : public testing::TestWithParam<PrizeCase>
{
};

TEST_P(PrizeOfTest, IsTheAmountWhenSomebodyWonAndItIsKnown)
{
    const PrizeCase &c = GetParam();
    for (int tier = 0; tier < static_cast<int>(loto6::kMostTiers); ++tier) {
        loto6::DrawDetails details;
        details.winners[static_cast<std::size_t>(tier)] = c.winners;
        details.prizes[static_cast<std::size_t>(tier)] = c.prize;
        EXPECT_EQ(details.prizeOf(tier), c.paid) << tier;
        EXPECT_FALSE(details.prizeOf(tier == 0 ? 1 : 0));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cells, PrizeOfTest,
    testing::Values(PrizeCase{"Won", 4, 21894400, 21894400},
                    PrizeCase{"NobodyWon", 0, 0, kNotKnown},
                    PrizeCase{"WinnersNotKnown", kNotKnown, 5800, 5800},
                    PrizeCase{"WinnersNotKnownPrizeZero", kNotKnown, 0, kNotKnown},
                    PrizeCase{"PrizeNotKnown", 12, kNotKnown, kNotKnown},
                    PrizeCase{"NothingKnown", kNotKnown, kNotKnown, kNotKnown}),
    [](const testing::TestParamInfo<PrizeCase> &info) { return info.param.name; });

TEST(CsvFields, SplitsOutsideQuotesAndKeepsTheRestInTheLast)
{
    using Fields = std::vector<std::string_view>;
    EXPECT_EQ(loto6::csvFields("a,\"1,2\",b,c", 3), (Fields{"a", "\"1,2\"", "b,c"}));
    EXPECT_EQ(loto6::csvFields("a,,b", 5), (Fields{"a", "", "b"}));
    EXPECT_EQ(loto6::csvFieldText(" \" 12 \"\t"), "12");
    EXPECT_EQ(loto6::csvNumber("123456789"), 123456789);
    EXPECT_FALSE(loto6::csvNumber("1234567890"));
    EXPECT_FALSE(loto6::csvNumber("-1"));
}

} // namespace
