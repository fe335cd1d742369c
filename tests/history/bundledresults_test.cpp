// Where the bundled results are found, and that the file in data/ (the one
// installed) holds what the program says it holds.
#include "history/bundledresults.h"
#include "history/games.h"
#include "history/resultfile.h"
#include "support/tempfolder.h"
#include "texts/importtexts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

struct LookupCase
{
    const char *name;
    bool beside;       // a file beside the executable
    bool shared;       // a file in ../share/loto6
    bool folderBeside; // a folder of that name beside the executable
    const char *found; // relative to the prefix; "" for none
};

class BundledLookup : public testing::TestWithParam<LookupCase>
{
};

void touch(const std::filesystem::path &file)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "1,2000/10/5,2,8,10,13,27,30,39\n";
}

TEST_P(BundledLookup, FindsTheFileBesideThenUnderShare)
{
    const LookupCase &c = GetParam();
    const TempFolder prefix;
    const std::filesystem::path bin = prefix.path() / "bin";
    std::filesystem::create_directories(bin);
    const std::string name(loto6::loto6Game().bundledResultsFileName);
    if (c.beside) {
        touch(bin / name);
    }
    if (c.shared) {
        touch(prefix.path() / "share/loto6" / name);
    }
    if (c.folderBeside) {
        std::filesystem::create_directories(bin / name);
    }
    const std::filesystem::path found = loto6::findBundledResults(bin, loto6::loto6Game());
    if (*c.found == '\0') {
        EXPECT_TRUE(found.empty()) << found;
    } else {
        EXPECT_EQ(found, (prefix.path() / c.found / name).lexically_normal());
        EXPECT_TRUE(std::filesystem::is_regular_file(found));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Places, BundledLookup,
    testing::Values(LookupCase{"nowhere", false, false, false, ""},
                    LookupCase{"beside", true, false, false, "bin"},
                    LookupCase{"underShare", false, true, false, "share/loto6"},
                    LookupCase{"bothBesideFirst", true, true, false, "bin"},
                    LookupCase{"folderBesideSkipped", false, true, true, "share/loto6"},
                    LookupCase{"onlyAFolder", false, false, true, ""}),
    [](const testing::TestParamInfo<LookupCase> &info) { return std::string(info.param.name); });

TEST(BundledResults, AreNeverTakenForTheHistory)
{
    for (const loto6::Game *game : loto6::allGames()) {
        EXPECT_NE(game->bundledResultsFileName, game->historyFileName) << game->key;
        EXPECT_FALSE(game->bundledResultsFileName.empty()) << game->key;
    }
}

// The file in data/ that is installed as the game's bundled results.
struct BundledCase
{
    const loto6::Game *game;
    const char *dataFile;
};

std::string dataCsv(const char *name)
{
    std::ifstream in(std::filesystem::path(LOTO6_DATA_DIR) / name, std::ios::binary);
    if (!in) {
        throw std::runtime_error(std::string(name) + " missing from " LOTO6_DATA_DIR);
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// "2026/4/27" or "2026-04-27" as "2026-04-27".
std::string isoDate(const std::string &date)
{
    int year = 0;
    int month = 0;
    int day = 0;
    char a = 0;
    char b = 0;
    std::istringstream(date) >> year >> a >> month >> b >> day;
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year % 10000, month % 100, day % 100);
    return text;
}

class BundledFile : public testing::TestWithParam<BundledCase>
{
};

TEST_P(BundledFile, RunsFromDrawOneToTheGamesLastDrawAndDate)
{
    const loto6::Game &game = *GetParam().game;
    const std::string bytes = dataCsv(GetParam().dataFile);
    const loto6::ResultFile file = loto6::parseResultFile(bytes, game);
    ASSERT_TRUE(file.readable()) << loto6::refusalText(file.refusal);
    EXPECT_EQ(file.kind, loto6::ResultFileKind::PublishedCsv);
    ASSERT_EQ(file.rows.size(), static_cast<std::size_t>(game.bundledLastDraw));
    EXPECT_EQ(file.rows.front().drawNumber, 1);
    EXPECT_EQ(file.rows.back().drawNumber, game.bundledLastDraw);

    // The last row's date: the second field of the last line.
    const std::size_t end = bytes.find_last_not_of("\r\n");
    const std::size_t start = bytes.rfind('\n', end) + 1;
    const std::string last = bytes.substr(start, end + 1 - start);
    const std::size_t comma = last.find(',');
    const std::string date = last.substr(comma + 1, last.find(',', comma + 1) - comma - 1);
    EXPECT_EQ(last.substr(0, comma), std::to_string(game.bundledLastDraw));
    EXPECT_EQ(isoDate(date), game.bundledLastDate);
}

INSTANTIATE_TEST_SUITE_P(Games, BundledFile,
                         testing::Values(BundledCase{&loto6::loto6Game(), "loto6-real-2097.csv"},
                                         BundledCase{&loto6::loto7Game(), "loto7-results-700.csv"},
                                         BundledCase{&loto6::miniLotoGame(),
                                                     "miniloto-results-1400.csv"}),
                         [](const testing::TestParamInfo<BundledCase> &info) {
                             return std::string(info.param.game->key);
                         });

} // namespace
