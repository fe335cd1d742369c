// The result file's rules for each game: its records, the published rows
// and the plain rows of k + b numbers read in the order given, and the same
// refusals at the game's bounds (numbers from 1 to N, all different, the
// bonus numbers neither among the main numbers nor twice).
#include "history/games.h"
#include "history/publishedcsv.h"
#include "history/resultfile.h"
#include "support/bytefiles.h"
#include "texts/importtexts.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using loto6::Draw;
using loto6::ResultFileKind;

// A draw number and the draw as the row gives it.
using NumberedDraw = std::pair<int, Draw>;

struct ReadCase
{
    const char *name;
    const loto6::Game *game;
    std::string bytes;
    ResultFileKind kind;
    std::vector<NumberedDraw> rows;
};

void PrintTo(const ReadCase &c, std::ostream *os)
{
    *os << c.name;
}

class GameResultFileTest : public testing::TestWithParam<ReadCase>
{
};

TEST_P(GameResultFileTest, ReadsTheRowsAsGiven)
{
    const ReadCase &c = GetParam();
    const loto6::ResultFile file = loto6::parseResultFile(c.bytes, *c.game);
    ASSERT_TRUE(file.readable()) << file.refusal.line << ": " << loto6::refusalText(file.refusal);
    EXPECT_EQ(file.kind, c.kind);
    std::vector<NumberedDraw> rows;
    for (const loto6::ResultRow &row : file.rows) {
        rows.emplace_back(row.drawNumber, row.draw);
    }
    EXPECT_EQ(rows, c.rows);
}

const loto6::Game *const kLoto6 = &loto6::loto6Game();
const loto6::Game *const kLoto7 = &loto6::loto7Game();
const loto6::Game *const kMini = &loto6::miniLotoGame();

std::string headerOf(const loto6::Game &game)
{
    return loto6::PublishedCsv(game).header() + "\r\n";
}

// The first two real draws of each game.
const Draw kLoto7First{{7, 10, 12, 17, 23, 28, 34}, {3, 15}};
const Draw kLoto7Second{{20, 24, 29, 31, 33, 34, 35}, {12, 32}};
const Draw kMiniFirst{{1, 3, 17, 20, 25}, {26}};
const Draw kMiniSecond{{2, 11, 12, 21, 30}, {28}};
const Draw kLoto6First{{2, 8, 10, 13, 27, 30}, {39}};

INSTANTIATE_TEST_SUITE_P(
    Games, GameResultFileTest,
    testing::Values(ReadCase{"Loto7Records",
                             kLoto7,
                             "07,10,12,17,23,28,34,03,15,\r\n20,24,29,31,33,34,35,12,32,\r\n",
                             ResultFileKind::Records,
                             {{1, kLoto7First}, {2, kLoto7Second}}},
                    ReadCase{"Loto7RecordInTypedOrder",
                             kLoto7,
                             "34,07,28,10,12,17,23,15,03,\n",
                             ResultFileKind::Records,
                             {{1, {{34, 7, 28, 10, 12, 17, 23}, {15, 3}}}}},
                    ReadCase{"Loto7Published",
                             kLoto7,
                             headerOf(loto6::loto7Game()) +
                                 "1,2013/4/5,7,10,12,17,23,28,34,3,15\r\n"
                                 "2,2013/4/12,20,24,29,31,33,34,35,12,32\r\n",
                             ResultFileKind::PublishedCsv,
                             {{1, kLoto7First}, {2, kLoto7Second}}},
                    ReadCase{"Loto7PlainNewestFirstWithDrawNumbers",
                             kLoto7,
                             "2 35 34 33 31 29 24 20 32 12\n1 7 10 12 17 23 28 34 3 15\n",
                             ResultFileKind::PlainRows,
                             {{2, {{35, 34, 33, 31, 29, 24, 20}, {32, 12}}}, {1, kLoto7First}}},
                    ReadCase{"Loto7PlainHighestNumbers",
                             kLoto7,
                             "31,32,33,34,35,36,37,1,2\n",
                             ResultFileKind::PlainRows,
                             {{1, {{31, 32, 33, 34, 35, 36, 37}, {1, 2}}}}},
                    ReadCase{"MiniRecords",
                             kMini,
                             "01,03,17,20,25,26,\r\n02,11,12,21,30,28,\r\n",
                             ResultFileKind::Records,
                             {{1, kMiniFirst}, {2, kMiniSecond}}},
                    ReadCase{"MiniRecordInTypedOrder",
                             kMini,
                             "25,01,20,03,17,26,",
                             ResultFileKind::Records,
                             {{1, {{25, 1, 20, 3, 17}, {26}}}}},
                    ReadCase{"MiniPublished",
                             kMini,
                             headerOf(loto6::miniLotoGame()) + "1,1999/4/13,1,3,17,20,25,26\r\n"
                                                               "2,1999/4/27,2,11,12,21,30,28\r\n",
                             ResultFileKind::PublishedCsv,
                             {{1, kMiniFirst}, {2, kMiniSecond}}},
                    ReadCase{"MiniPlainWithoutDrawNumbers",
                             kMini,
                             "1\t3\t17\t20\t25\t26\n30 21 12 11 2 28\n",
                             ResultFileKind::PlainRows,
                             {{1, kMiniFirst}, {2, {{30, 21, 12, 11, 2}, {28}}}}},
                    ReadCase{"MiniPlainHighestNumbers",
                             kMini,
                             "7 27 28 29 30 31 1\n",
                             ResultFileKind::PlainRows,
                             {{7, {{27, 28, 29, 30, 31}, {1}}}}},
                    ReadCase{"Loto6Records",
                             kLoto6,
                             "02,08,10,13,27,30,39,\r\n",
                             ResultFileKind::Records,
                             {{1, kLoto6First}}},
                    ReadCase{"Loto6PlainHighestNumbers",
                             kLoto6,
                             "38 39 40 41 42 43 1\n",
                             ResultFileKind::PlainRows,
                             {{1, {{38, 39, 40, 41, 42, 43}, {1}}}}}),
    [](const testing::TestParamInfo<ReadCase> &info) { return info.param.name; });

struct RefusalCase
{
    const char *name;
    const loto6::Game *game;
    std::string bytes;
    int line;
    std::string reason;
};

void PrintTo(const RefusalCase &c, std::ostream *os)
{
    *os << c.name;
}

class GameRefusalTest : public testing::TestWithParam<RefusalCase>
{
};

TEST_P(GameRefusalTest, NamesTheLineAndTheReason)
{
    const RefusalCase &c = GetParam();
    const loto6::ResultFile file = loto6::parseResultFile(c.bytes, *c.game);
    EXPECT_FALSE(file.readable());
    EXPECT_EQ(file.refusal.line, c.line);
    EXPECT_EQ(loto6::refusalText(file.refusal), c.reason);
    EXPECT_TRUE(file.rows.empty());
}

const std::string kLoto7Row1 = "1,2013/4/5,7,10,12,17,23,28,34,3,15\n";
const std::string kMiniRow1 = "1,1999/4/13,1,3,17,20,25,26\n";

INSTANTIATE_TEST_SUITE_P(
    Games, GameRefusalTest,
    testing::Values(
        RefusalCase{"Loto7MainAboveHighest", kLoto7, "07,10,12,17,23,28,38,03,15,\n", 1,
                    "本数字が1から37の間にありません (38)"},
        RefusalCase{"Loto7MainZero", kLoto7, "7 10 0 17 23 28 34 3 15\n", 1,
                    "本数字が1から37の間にありません (0)"},
        RefusalCase{"Loto7SecondBonusAboveHighest", kLoto7, "07,10,12,17,23,28,34,03,38,\n", 1,
                    "ボーナス数字が1から37の間にありません (38)"},
        RefusalCase{"Loto7MainRepeated", kLoto7,
                    kLoto7Row1 + "2,2013/4/12,20,24,29,31,33,29,35,12,32\n", 2,
                    "本数字に同じ数字があります (29, 29)"},
        RefusalCase{"Loto7FirstBonusIsMain", kLoto7, "07,10,12,17,23,28,34,07,15,\n", 1,
                    "ボーナス数字が本数字と同じです (7)"},
        RefusalCase{"Loto7SecondBonusIsMain", kLoto7, "07,10,12,17,23,28,34,03,34,\n", 1,
                    "ボーナス数字が本数字と同じです (34)"},
        RefusalCase{"Loto7BonusTwice", kLoto7,
                    kLoto7Row1 + "2,2013/4/12,20,24,29,31,33,34,35,12,12\n", 2,
                    "ボーナス数字に同じ数字があります (12, 12)"},
        RefusalCase{"Loto7EightNumbers", kLoto7, "7 10 12 17 23 28 34 3\n20 24 29 31 33 34 35 12\n",
                    1, "抽選結果として読めません"},
        RefusalCase{"Loto7PublishedRowShort", kLoto7, kLoto7Row1 + "2,2013/4/12,20,24,29\n", 2,
                    "抽選結果として読めません"},
        RefusalCase{"Loto7DrawMissing", kLoto7, kLoto7Row1 + "3,2013/4/19,1,2,3,4,5,6,7,8,9\n", 2,
                    "第2回が抜けています"},
        RefusalCase{"MiniMainAboveHighest", kMini, "01,03,17,20,32,26,\n", 1,
                    "本数字が1から31の間にありません (32)"},
        RefusalCase{"MiniBonusAboveHighest", kMini, kMiniRow1 + "2,1999/4/27,2,11,12,21,30,32\n", 2,
                    "ボーナス数字が1から31の間にありません (32)"},
        RefusalCase{"MiniBonusZero", kMini, "1 3 17 20 25 0\n", 1,
                    "ボーナス数字が1から31の間にありません (0)"},
        RefusalCase{"MiniMainRepeated", kMini, "01,03,17,17,25,26,\n", 1,
                    "本数字に同じ数字があります (17, 17)"},
        RefusalCase{"MiniBonusIsMain", kMini, "01,03,17,20,25,25,\n", 1,
                    "ボーナス数字が本数字と同じです (25)"},
        RefusalCase{"MiniDrawTwice", kMini, kMiniRow1 + kMiniRow1, 2, "第1回が2度あります"},
        RefusalCase{"MiniFiveNumbers", kMini, "1 3 17 20 25\n", 1, "抽選結果として読めません"},
        RefusalCase{"Loto6MainAboveHighest", kLoto6, "02,08,10,13,44,30,39,\n", 1,
                    "本数字が1から43の間にありません (44)"},
        RefusalCase{"Loto6BonusAboveHighest", kLoto6, "02,08,10,13,27,33,44,\n", 1,
                    "ボーナス数字が1から43の間にありません (44)"}),
    [](const testing::TestParamInfo<RefusalCase> &info) { return info.param.name; });

// ---- Another game's results ------------------------------------------------

struct OtherGameCase
{
    const char *name;
    const loto6::Game *game; // the game chosen
    std::string bytes;
    const loto6::Game *looksLike;
};

void PrintTo(const OtherGameCase &c, std::ostream *os)
{
    *os << c.name;
}

class OtherGameTest : public testing::TestWithParam<OtherGameCase>
{
};

TEST_P(OtherGameTest, IsRefusedAsThatGames)
{
    const OtherGameCase &c = GetParam();
    const loto6::ResultFile file = loto6::parseResultFile(c.bytes, *c.game);
    ASSERT_FALSE(file.readable());
    EXPECT_TRUE(file.rows.empty());
    EXPECT_EQ(file.refusal.cause, loto6::RefusalCause::OtherGame)
        << loto6::refusalText(file.refusal);
    EXPECT_EQ(file.refusal.line, 0);
    ASSERT_EQ(file.refusal.looksLike, c.looksLike);
    EXPECT_EQ(file.refusal.chosen, c.game);
    // The same file read as its own game's is fine.
    EXPECT_TRUE(loto6::parseResultFile(c.bytes, *c.looksLike).readable());
}

std::string realFile(const char *name)
{
    return realDataBytes(name);
}

// The first rows of a real file, without its header.
std::string realRows(const char *name, std::size_t rows)
{
    const std::vector<std::string> lines = crLfLines(realFile(name));
    std::string text;
    for (std::size_t i = 1; i <= rows; ++i) {
        text += lines[i] + "\r\n";
    }
    return text;
}

// Loto 7's rows under a header in other names (another encoding).
std::string loto7UnderOtherNames()
{
    std::string header = "a";
    for (std::size_t k = 1; k < loto6::PublishedCsv(loto6::loto7Game()).allColumns(); ++k) {
        header += ",a";
    }
    return header + "\r\n" + realRows("loto7-results-700.csv", 3);
}

INSTANTIATE_TEST_SUITE_P(
    Games, OtherGameTest,
    testing::Values(
        OtherGameCase{"Loto7FileAsLoto6", kLoto6, realFile("loto7-results-700.csv"), kLoto7},
        OtherGameCase{"Loto7FileAsMini", kMini, realFile("loto7-results-700.csv"), kLoto7},
        OtherGameCase{"MiniFileAsLoto6", kLoto6, realFile("miniloto-results-1400.csv"), kMini},
        OtherGameCase{"MiniFileAsLoto7", kLoto7, realFile("miniloto-results-1400.csv"), kMini},
        OtherGameCase{"Loto6FileAsLoto7", kLoto7, realFile("loto6-real-2097.csv"), kLoto6},
        OtherGameCase{"Loto6FileAsMini", kMini, realFile("loto6-real-2097.csv"), kLoto6},
        OtherGameCase{"Loto7HeaderAloneAsLoto6", kLoto6,
                      loto6::PublishedCsv(loto6::loto7Game()).header() + "\r\n" +
                          "1,2013/4/5,7,10,12,17,23,28,34,3,15\r\n",
                      kLoto7},
        OtherGameCase{"Loto7RowsWithoutHeaderAsLoto6", kLoto6, realRows("loto7-results-700.csv", 5),
                      kLoto7},
        OtherGameCase{"Loto7RowsUnderOtherNamesAsLoto6", kLoto6, loto7UnderOtherNames(), kLoto7},
        OtherGameCase{"MiniRowsWithoutHeaderAsLoto6", kLoto6,
                      realRows("miniloto-results-1400.csv", 5), kMini},
        OtherGameCase{"Loto6RowsWithoutHeaderAsMini", kMini, realRows("loto6-real-2097.csv", 5),
                      kLoto6},
        OtherGameCase{"Loto7RecordsAsLoto6", kLoto6,
                      "07,10,12,17,23,28,34,03,15,\r\n20,24,29,31,33,34,35,12,32,\r\n", kLoto7},
        OtherGameCase{"MiniRecordsAsLoto7", kLoto7, "01,03,17,20,25,26,\r\n", kMini},
        OtherGameCase{"Loto6RecordsAsMini", kMini,
                      "02,08,10,13,27,30,39,\r\n01,09,16,20,21,43,05,\r\n", kLoto6},
        OtherGameCase{"Loto6RecordsAsLoto7", kLoto7, "02,08,10,13,27,30,39,\r\n", kLoto6},
        // Six numbers: five and a bonus of 1 to 31.
        OtherGameCase{"MiniPlainAsLoto6", kLoto6, "2,8,10,13,27,30\n", kMini},
        // Seven numbers, but above 31: no Mini Loto draw numbered by its first.
        OtherGameCase{"Loto6PlainBeyondMiniAsMini", kMini,
                      "2 8 10 13 27 30 39\n1 9 16 20 21 43 5\n", kLoto6},
        OtherGameCase{"Loto7PlainWithDrawNumbersAsMini", kMini, "1 7 10 12 17 23 28 34 3 15\n",
                      kLoto7}),
    [](const testing::TestParamInfo<OtherGameCase> &info) { return info.param.name; });

// Rows that the chosen game can read exactly stay its own, whatever else
// they would fit.
TEST(OtherGame, RowsThatFitTheChosenGameAreItsOwn)
{
    // Seven numbers: Loto 6 without draw numbers, or Mini Loto with them.
    const std::string both = "1 2 3 4 5 6 7\n";
    EXPECT_TRUE(loto6::parseResultFile(both, loto6::loto6Game()).readable());
    EXPECT_TRUE(loto6::parseResultFile(both, loto6::miniLotoGame()).readable());
}

// The header alone says whose results they are, rows that game refuses too.
TEST(OtherGame, HeaderNamesTheGame)
{
    const std::string header = loto6::PublishedCsv(loto6::loto7Game()).header() + "\r\n";
    for (const std::string &rows :
         {std::string(), std::string("1,2013/4/5,7,10,12,17,23,28,34,3,3\r\n")}) {
        const loto6::ResultFile file = loto6::parseResultFile(header + rows, loto6::loto6Game());
        EXPECT_EQ(file.refusal.cause, loto6::RefusalCause::OtherGame) << rows;
        EXPECT_EQ(file.refusal.looksLike, kLoto7);
        EXPECT_TRUE(file.rows.empty());
    }
}

TEST(OtherGame, IsWordedWithBothGamesNames)
{
    loto6::Refusal refusal{loto6::RefusalCause::OtherGame};
    refusal.looksLike = kLoto7;
    refusal.chosen = kLoto6;
    EXPECT_EQ(loto6::refusalText(refusal),
              "ロト７の抽選結果のようです。ロト６の抽選結果ファイルを選んで下さい。");
    refusal.looksLike = kLoto6;
    refusal.chosen = kMini;
    EXPECT_EQ(loto6::refusalText(refusal),
              "ロト６の抽選結果のようです。ミニロトの抽選結果ファイルを選んで下さい。");
}

} // namespace
