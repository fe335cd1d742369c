// The published CSV layout of Loto 6: which lines are rows, which rows carry
// their details, the header, and a row written back.
#include "history/games.h"
#include "history/publishedcsv.h"

#include <gtest/gtest.h>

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
