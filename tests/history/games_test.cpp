// The games' descriptions held against their real published results in data/
// (every draw read through the published CSV reader with the game's layout)
// and their prize tiers as a table of hits and bonus.
#include "analysis/prize.h"
#include "history/games.h"
#include "history/publishedcsv.h"
#include "history/resultfile.h"
#include "texts/importtexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using loto6::Tier;

std::string dataFile(const std::string &name)
{
    std::ifstream in(std::filesystem::path(LOTO6_DATA_DIR) / name, std::ios::binary);
    if (!in) {
        throw std::runtime_error(name + " missing from " LOTO6_DATA_DIR);
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct RealFileCase
{
    const char *name;
    const loto6::Game *game;
    int lastDraw;
    int lastDrawWithEveryCell; // the later rows have empty cells
};

void PrintTo(const RealFileCase &c, std::ostream *os)
{
    *os << c.name;
}

class RealResults : public testing::TestWithParam<RealFileCase>
{
protected:
    static const loto6::Game &game() { return *GetParam().game; }
    static std::string bytes() { return dataFile(std::string(game().bundledResultsFileName)); }
};

TEST_P(RealResults, HeaderIsTheGamesPublishedLayout)
{
    const std::string text = bytes();
    EXPECT_EQ(text.substr(0, text.find("\r\n")), loto6::PublishedCsv(game()).header());
}

TEST_P(RealResults, EveryDrawFromOneOnHasTheGamesNumbers)
{
    const loto6::ResultFile file = loto6::parseResultFile(bytes(), game());
    ASSERT_TRUE(file.readable()) << loto6::refusalText(file.refusal);
    EXPECT_EQ(file.kind, loto6::ResultFileKind::PublishedCsv);
    ASSERT_EQ(file.rows.size(), static_cast<std::size_t>(GetParam().lastDraw));
    const auto inRange = [](int n) {
        return n >= 1 && n <= game().highestNumber;
    };
    for (std::size_t i = 0; i < file.rows.size(); ++i) {
        const loto6::ResultRow &row = file.rows[i];
        SCOPED_TRACE("draw " + std::to_string(row.drawNumber));
        EXPECT_EQ(row.drawNumber, static_cast<int>(i) + 1);
        ASSERT_EQ(row.draw.main.size(), static_cast<std::size_t>(game().mainNumbers));
        ASSERT_EQ(row.draw.bonus.size(), static_cast<std::size_t>(game().bonusNumbers));
        std::vector<int> all(row.draw.main.begin(), row.draw.main.end());
        all.insert(all.end(), row.draw.bonus.begin(), row.draw.bonus.end());
        EXPECT_TRUE(std::all_of(all.begin(), all.end(), inRange));
        // Main and bonus numbers all different: none repeated, none in both.
        std::sort(all.begin(), all.end());
        EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
    }
}

// The later rows' empty cells are amounts not known; the rest of those rows
// is kept.
TEST_P(RealResults, EveryRowCarriesItsDetails)
{
    const loto6::ResultFile file = loto6::parseResultFile(bytes(), game());
    ASSERT_TRUE(file.readable()) << loto6::refusalText(file.refusal);
    const auto tiers = static_cast<std::size_t>(game().tierCount);
    const bool carryOver = !game().published.carryOverColumn.empty();
    for (const loto6::ResultRow &row : file.rows) {
        SCOPED_TRACE("draw " + std::to_string(row.drawNumber));
        ASSERT_TRUE(row.details.has_value());
        EXPECT_EQ(row.details->draw, row.draw);
        EXPECT_GE(row.details->date.year, game().firstYear);
        const auto known = [](const loto6::Amount &amount) {
            return amount.has_value();
        };
        const bool everyAmount =
            std::all_of(row.details->winners.begin(), row.details->winners.begin() + tiers,
                        known) &&
            std::all_of(row.details->prizes.begin(), row.details->prizes.begin() + tiers, known) &&
            row.details->carryOver.has_value() == carryOver;
        EXPECT_EQ(everyAmount, row.drawNumber <= GetParam().lastDrawWithEveryCell);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Games, RealResults,
    testing::Values(RealFileCase{"loto7", &loto6::loto7Game(), 700, 691},
                    RealFileCase{"miniloto", &loto6::miniLotoGame(), 1400, 1363}),
    [](const testing::TestParamInfo<RealFileCase> &info) { return std::string(info.param.name); });

struct SpotCase
{
    const char *name;
    const loto6::Game *game;
    int drawNumber;
    loto6::Draw draw; // as the file's row gives it
};

void PrintTo(const SpotCase &c, std::ostream *os)
{
    *os << c.name;
}

class RealRows : public testing::TestWithParam<SpotCase>
{
};

TEST_P(RealRows, ReadAsTheFileWritesThem)
{
    const SpotCase &c = GetParam();
    const loto6::ResultFile file =
        loto6::parseResultFile(dataFile(std::string(c.game->bundledResultsFileName)), *c.game);
    ASSERT_TRUE(file.readable()) << loto6::refusalText(file.refusal);
    ASSERT_GE(file.rows.size(), static_cast<std::size_t>(c.drawNumber));
    const loto6::ResultRow &row = file.rows[static_cast<std::size_t>(c.drawNumber) - 1];
    EXPECT_EQ(row.drawNumber, c.drawNumber);
    EXPECT_EQ(row.line, c.drawNumber + 1); // after the header
    EXPECT_EQ(row.draw, c.draw);
}

INSTANTIATE_TEST_SUITE_P(
    Games, RealRows,
    testing::Values(
        // 1,2013/4/5,7,10,12,17,23,28,34,3,15
        SpotCase{"loto7First", &loto6::loto7Game(), 1, {{7, 10, 12, 17, 23, 28, 34}, {3, 15}}},
        // 350,2020/1/10,10,19,21,23,24,30,37,2,28
        SpotCase{"loto7Middle", &loto6::loto7Game(), 350, {{10, 19, 21, 23, 24, 30, 37}, {2, 28}}},
        // 700,2026/10/23,2,3,8,12,21,25,26,13,34 (carry-over not known)
        SpotCase{"loto7Last", &loto6::loto7Game(), 700, {{2, 3, 8, 12, 21, 25, 26}, {13, 34}}},
        // 1,1999/4/13,1,3,17,20,25,26
        SpotCase{"minilotoFirst", &loto6::miniLotoGame(), 1, {{1, 3, 17, 20, 25}, {26}}},
        // 700,2013/1/22,6,8,9,21,26,4
        SpotCase{"minilotoMiddle", &loto6::miniLotoGame(), 700, {{6, 8, 9, 21, 26}, {4}}},
        // 1400,2026/8/18,1,14,15,17,29,30 (winners and prizes not known)
        SpotCase{"minilotoLast", &loto6::miniLotoGame(), 1400, {{1, 14, 15, 17, 29}, {30}}}),
    [](const testing::TestParamInfo<SpotCase> &info) { return std::string(info.param.name); });

TEST(RealDetails, FirstDrawsWinnersPrizesAndCarryOverSitInTheirTiers)
{
    const loto6::ResultFile loto7 =
        loto6::parseResultFile(dataFile("loto7-results-700.csv"), loto6::loto7Game());
    ASSERT_TRUE(loto7.readable());
    ASSERT_TRUE(loto7.rows.front().details.has_value());
    // 1,2013/4/5,…,1,24,168,8254,115022,189593,301716500,4144600,828900,9800,1700,900,0
    const loto6::DrawDetails &first7 = *loto7.rows.front().details;
    EXPECT_EQ(first7.date, (loto6::DrawDate{2013, 4, 5}));
    EXPECT_EQ(first7.winners, (std::array<loto6::Amount, 6>{1, 24, 168, 8254, 115022, 189593}));
    EXPECT_EQ(first7.prizes,
              (std::array<loto6::Amount, 6>{301716500, 4144600, 828900, 9800, 1700, 900}));
    EXPECT_EQ(first7.carryOver, 0);

    const loto6::ResultFile mini =
        loto6::parseResultFile(dataFile("miniloto-results-1400.csv"), loto6::miniLotoGame());
    ASSERT_TRUE(mini.readable());
    ASSERT_TRUE(mini.rows.front().details.has_value());
    // 1,1999/4/13,…,29,46,2331,59593,6090500,275800,9400,900
    const loto6::DrawDetails &firstMini = *mini.rows.front().details;
    EXPECT_EQ(firstMini.date, (loto6::DrawDate{1999, 4, 13}));
    // Mini Loto has four tiers and no carry-over.
    EXPECT_EQ(firstMini.winners,
              (std::array<loto6::Amount, 6>{29, 46, 2331, 59593, std::nullopt, std::nullopt}));
    EXPECT_EQ(firstMini.prizes, (std::array<loto6::Amount, 6>{6090500, 275800, 9400, 900,
                                                              std::nullopt, std::nullopt}));
    EXPECT_EQ(firstMini.carryOver, std::nullopt);
}

struct TierCase
{
    const char *name;
    const loto6::Game *game;
    int hits;
    bool bonus; // a bonus number among the ticket's other numbers
    Tier tier;
};

void PrintTo(const TierCase &c, std::ostream *os)
{
    *os << c.name;
}

class GameTiers : public testing::TestWithParam<TierCase>
{
};

TEST_P(GameTiers, HitsAndBonusWinTheTier)
{
    const TierCase &c = GetParam();
    EXPECT_EQ(loto6::tierFor(*c.game, c.hits, c.bonus), c.tier);
}

INSTANTIATE_TEST_SUITE_P(
    Games, GameTiers,
    testing::Values(TierCase{"loto7_7", &loto6::loto7Game(), 7, false, Tier::First},
                    TierCase{"loto7_6b", &loto6::loto7Game(), 6, true, Tier::Second},
                    TierCase{"loto7_6", &loto6::loto7Game(), 6, false, Tier::Third},
                    TierCase{"loto7_5b", &loto6::loto7Game(), 5, true, Tier::Fourth},
                    TierCase{"loto7_5", &loto6::loto7Game(), 5, false, Tier::Fourth},
                    TierCase{"loto7_4b", &loto6::loto7Game(), 4, true, Tier::Fifth},
                    TierCase{"loto7_4", &loto6::loto7Game(), 4, false, Tier::Fifth},
                    TierCase{"loto7_3b", &loto6::loto7Game(), 3, true, Tier::Sixth},
                    TierCase{"loto7_3", &loto6::loto7Game(), 3, false, Tier::None},
                    TierCase{"loto7_2b", &loto6::loto7Game(), 2, true, Tier::None},
                    TierCase{"loto7_2", &loto6::loto7Game(), 2, false, Tier::None},
                    TierCase{"loto7_1b", &loto6::loto7Game(), 1, true, Tier::None},
                    TierCase{"loto7_0b", &loto6::loto7Game(), 0, true, Tier::None},
                    TierCase{"loto7_0", &loto6::loto7Game(), 0, false, Tier::None},
                    TierCase{"miniloto_5", &loto6::miniLotoGame(), 5, false, Tier::First},
                    TierCase{"miniloto_4b", &loto6::miniLotoGame(), 4, true, Tier::Second},
                    TierCase{"miniloto_4", &loto6::miniLotoGame(), 4, false, Tier::Third},
                    TierCase{"miniloto_3b", &loto6::miniLotoGame(), 3, true, Tier::Fourth},
                    TierCase{"miniloto_3", &loto6::miniLotoGame(), 3, false, Tier::Fourth},
                    TierCase{"miniloto_2b", &loto6::miniLotoGame(), 2, true, Tier::None},
                    TierCase{"miniloto_2", &loto6::miniLotoGame(), 2, false, Tier::None},
                    TierCase{"miniloto_1b", &loto6::miniLotoGame(), 1, true, Tier::None},
                    TierCase{"miniloto_0", &loto6::miniLotoGame(), 0, false, Tier::None}),
    [](const testing::TestParamInfo<TierCase> &info) { return std::string(info.param.name); });

struct NamesCase
{
    const char *name;
    const loto6::Game *game;
    std::vector<std::string> tierNames;
    std::int64_t price;
    const char *history;
    const char *wheelCache;
};

void PrintTo(const NamesCase &c, std::ostream *os)
{
    *os << c.name;
}

class GameFigures : public testing::TestWithParam<NamesCase>
{
};

TEST_P(GameFigures, KeyTiersPriceAndFiles)
{
    const NamesCase &c = GetParam();
    EXPECT_EQ(loto6::gameByKey(c.name), c.game);
    std::vector<std::string> names;
    for (const loto6::PrizeTierRule &rule : c.game->tiers()) {
        names.emplace_back(rule.name);
    }
    EXPECT_EQ(names, c.tierNames);
    EXPECT_EQ(c.game->ticketPriceYen, c.price);
    EXPECT_EQ(c.game->historyFileName, c.history);
    EXPECT_EQ(c.game->wheelCacheFileName, c.wheelCache);
}

INSTANTIATE_TEST_SUITE_P(Games, GameFigures,
                         testing::Values(NamesCase{"loto6",
                                                   &loto6::loto6Game(),
                                                   {"1等", "2等", "3等", "4等", "5等"},
                                                   200,
                                                   "loto.dat",
                                                   "wheels.txt"},
                                         NamesCase{"loto7",
                                                   &loto6::loto7Game(),
                                                   {"1等", "2等", "3等", "4等", "5等", "6等"},
                                                   300,
                                                   "loto7.dat",
                                                   "loto7-wheels.txt"},
                                         NamesCase{"miniloto",
                                                   &loto6::miniLotoGame(),
                                                   {"1等", "2等", "3等", "4等"},
                                                   200,
                                                   "miniloto.dat",
                                                   "miniloto-wheels.txt"}),
                         [](const testing::TestParamInfo<NamesCase> &info) {
                             return std::string(info.param.name);
                         });

TEST(GameList, AreOfferedLoto6FirstEachWithFilesOfItsOwn)
{
    const auto games = loto6::allGames();
    ASSERT_FALSE(games.empty());
    EXPECT_EQ(games.front(), &loto6::loto6Game());
    EXPECT_EQ(loto6::gameByKey("loto8"), nullptr);
    EXPECT_EQ(loto6::gameByKey(""), nullptr);
    std::vector<std::string_view> files;
    for (const loto6::Game *game : games) {
        files.insert(files.end(), {game->historyFileName, game->wheelCacheFileName,
                                   game->bundledResultsFileName});
    }
    std::sort(files.begin(), files.end());
    EXPECT_EQ(std::adjacent_find(files.begin(), files.end()), files.end());
}

} // namespace
