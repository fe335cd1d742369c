#include "analysis/keptticketsfile.h"
#include "history/detailsfile.h"
#include "history/drawhistory.h"

#include "history/draw.h"
#include "history/games.h"
#include "history/history.h"
#include "history/historylisting.h"
#include "support/records.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

using loto6::ReadStatus;
using loto6::WriteResult;

namespace {

struct FieldCase
{
    const char *line;
    int k;
    int expected;
};

void PrintTo(const FieldCase &c, std::ostream *os)
{
    *os << '"' << c.line << "\" field " << c.k;
}

class FieldValueTest : public testing::TestWithParam<FieldCase>
{
};

TEST_P(FieldValueTest, ReadsTheLeadingNumberOfTheField)
{
    const FieldCase &c = GetParam();
    EXPECT_EQ(loto6::fieldValue(c.line, c.k), c.expected) << '"' << c.line << "\" field " << c.k;
}

INSTANTIATE_TEST_SUITE_P(
    Fields, FieldValueTest,
    testing::Values(FieldCase{"05,32,11,40,07,23,18,", 0, 5},
                    FieldCase{"05,32,11,40,07,23,18,", 1, 32},
                    FieldCase{"05,32,11,40,07,23,18,", 6, 18}, FieldCase{" 7,32,", 0, 7},
                    FieldCase{"7,,32,", 0, 7}, FieldCase{"05,32,11,40,07,23, 9,", 6, 9},
                    FieldCase{"", 0, 0}, FieldCase{"", 6, 0}, FieldCase{"05,3", 1, 3},
                    FieldCase{"05,3", 2, 0}, FieldCase{"  ,", 0, 0}, FieldCase{"-5,", 0, 0},
                    FieldCase{"+5,", 0, 0}, FieldCase{"5.5", 0, 5}, FieldCase{"x5,", 0, 0},
                    FieldCase{"99,", 0, 99}, FieldCase{"123", 0, 12},
                    // Only the two characters of the field count, commas never.
                    FieldCase{"0512", 1, 2}, FieldCase{"05,32,", 7, 0}, FieldCase{"05,", -1, 0}));

struct SplitCase
{
    std::string contents;
    std::vector<std::string> lines;
};

void PrintTo(const SplitCase &c, std::ostream *os)
{
    *os << testing::PrintToString(c.contents);
}

class SplitLinesTest : public testing::TestWithParam<SplitCase>
{
};

TEST_P(SplitLinesTest, SplitsAtEveryKindOfLineEnd)
{
    EXPECT_EQ(loto6::splitLines(GetParam().contents), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    LineEnds, SplitLinesTest,
    testing::Values(SplitCase{"", {}}, SplitCase{"a\r\nb\r\n", {"a", "b"}},
                    SplitCase{"a\r\nb", {"a", "b"}}, SplitCase{"a\nb\n", {"a", "b"}},
                    SplitCase{"a\rb\r", {"a", "b"}}, SplitCase{"a\r\n\r\nb\r\n", {"a", "", "b"}},
                    SplitCase{"\r\n", {""}}, SplitCase{"a\n\rb", {"a", "", "b"}},
                    SplitCase{"a\r\r\nb\n", {"a", "", "b"}}));

// The history as the session reads it: the listing's lines as draws.
struct HistoryRead
{
    ReadStatus status = ReadStatus::Ok;
    loto6::History history{loto6::loto6Game()};
};

class LoadHistoryTest : public testing::Test
{
protected:
    HistoryRead read() const
    {
        const loto6::HistoryListing listing = loto6::HistoryListing::read(folder.history());
        return {listing.status(), loto6::History::of(listing, loto6::loto6Game())};
    }

    static loto6::Draw drawOf(const std::string &line)
    {
        return loto6::drawFromLine(line, loto6::loto6Game());
    }

    TempFolder folder;
};

TEST_F(LoadHistoryTest, MissingFileLeavesAnEmptyHistory)
{
    const HistoryRead r = read();
    EXPECT_EQ(r.status, ReadStatus::Missing);
    EXPECT_TRUE(r.history.empty());
    EXPECT_EQ(r.history.nextDrawNumber(), 1);
    EXPECT_TRUE(r.history.window().empty());
    EXPECT_FALSE(std::filesystem::exists(folder.history()));
}

TEST_F(LoadHistoryTest, AFolderInPlaceOfTheFileIsUnreadable)
{
    std::filesystem::create_directory(folder.history());
    const HistoryRead r = read();
    EXPECT_EQ(r.status, ReadStatus::Unreadable);
    EXPECT_TRUE(r.history.empty());
}

TEST_F(LoadHistoryTest, EmptyFileHasNoDraws)
{
    folder.writeHistory("");
    const HistoryRead r = read();
    EXPECT_EQ(r.status, ReadStatus::Ok);
    EXPECT_EQ(r.history.drawCount(), 0);
    EXPECT_EQ(r.history.nextDrawNumber(), 1);
}

TEST_F(LoadHistoryTest, BlankLinesAndAMissingFinalLineEndCount)
{
    folder.writeHistory("05,32,11,40,07,23,18,\r\n\r\n01,02,03,04,05,06,07,");
    const HistoryRead r = read();
    ASSERT_EQ(r.status, ReadStatus::Ok);
    ASSERT_EQ(r.history.drawCount(), 3);
    EXPECT_EQ(r.history.window()[1], drawOf(""));
    EXPECT_EQ(r.history.window()[1], loto6::Draw::ofGame(loto6::loto6Game()));
    EXPECT_EQ(r.history.window()[2], drawOf("01,02,03,04,05,06,07,"));
    EXPECT_EQ(r.history.nextDrawNumber(), 4);
}

TEST_F(LoadHistoryTest, FullWindowLoadsCompletely)
{
    const auto lines = wellFormedLines(601, 1);
    folder.writeHistory(joinLines(lines));
    const HistoryRead r = read();
    ASSERT_EQ(r.status, ReadStatus::Ok);
    ASSERT_EQ(r.history.window().size(), 601u);
    EXPECT_FALSE(r.history.outgrewWindow());
    EXPECT_EQ(r.history.window()[0], drawOf(lines[0]));
    EXPECT_EQ(r.history.window()[600], drawOf(lines[600]));
}

TEST_F(LoadHistoryTest, LongerFileKeepsTheNewestDrawsInTheWindowAndIsNotChanged)
{
    const auto lines = wellFormedLines(700, 2);
    const std::string contents = joinLines(lines);
    folder.writeHistory(contents);
    const HistoryRead r = read();
    ASSERT_EQ(r.status, ReadStatus::Ok);
    ASSERT_EQ(r.history.window().size(), 601u);
    EXPECT_EQ(r.history.drawCount(), 700);
    EXPECT_TRUE(r.history.outgrewWindow());
    EXPECT_EQ(r.history.nextDrawNumber(), 701);
    EXPECT_EQ(r.history.window()[0], drawOf(lines[99]));
    EXPECT_EQ(r.history.window()[600], drawOf(lines[699]));
    EXPECT_EQ(folder.readHistory(), contents);
}

const std::string kMark = "\xEF\xBB\xBF"; // UTF-8 byte-order mark

TEST_F(LoadHistoryTest, LeadingByteOrderMarkIsSkippedAndKept)
{
    const std::string contents = kMark + "05,32,11,40,07,23,18,\r\n01,02,03,04,05,06,07,\r\n";
    folder.writeHistory(contents);
    const HistoryRead r = read();
    ASSERT_EQ(r.status, ReadStatus::Ok);
    ASSERT_EQ(r.history.drawCount(), 2);
    EXPECT_EQ(r.history.draws()[0], drawOf("05,32,11,40,07,23,18,"));
    EXPECT_EQ(r.history.draws()[0].main[0], 5);
    EXPECT_EQ(folder.readHistory(), contents);
}

TEST_F(LoadHistoryTest, OnlyTheLeadingByteOrderMarkIsSkipped)
{
    folder.writeHistory(kMark + kMark + "05,\r\n" + kMark + "06,");
    const loto6::HistoryListing listing = loto6::HistoryListing::read(folder.history());
    ASSERT_EQ(listing.lineCount(), 2u);
    EXPECT_EQ(listing.line(0), kMark + "05,");
    EXPECT_EQ(listing.line(1), kMark + "06,");
    const HistoryRead r = read();
    ASSERT_EQ(r.history.drawCount(), 2);
    EXPECT_EQ(r.history.draws()[0], drawOf(kMark + "05,"));
    EXPECT_EQ(r.history.draws()[1], drawOf(kMark + "06,"));
}

TEST_F(LoadHistoryTest, AppendToAFileOfOnlyAByteOrderMarkAddsNoBlankDraw)
{
    folder.writeHistory(kMark);
    ASSERT_EQ(loto6::appendRecord(folder.history(), "05,32,11,40,07,23,18,"), WriteResult::Ok);
    EXPECT_EQ(folder.readHistory(), kMark + "05,32,11,40,07,23,18,\r\n");
    const HistoryRead r = read();
    ASSERT_EQ(r.status, ReadStatus::Ok);
    EXPECT_EQ(r.history.drawCount(), 1);
}

TEST_F(LoadHistoryTest, ReadingAShorterFileKeepsNoDrawPastIt)
{
    folder.writeHistory(joinLines(wellFormedLines(5, 3)));
    EXPECT_EQ(read().history.drawCount(), 5);
    const auto shorter = wellFormedLines(2, 4);
    folder.writeHistory(joinLines(shorter));
    const HistoryRead r = read();
    ASSERT_EQ(r.history.window().size(), 2u);
    EXPECT_EQ(r.history.window()[1], drawOf(shorter[1]));
}

struct AppendCase
{
    const char *name;
    std::optional<std::string> before; // nothing: no file yet
    std::string after;
};

void PrintTo(const AppendCase &c, std::ostream *os)
{
    *os << c.name;
}

class AppendRecordTest : public testing::TestWithParam<AppendCase>
{
protected:
    TempFolder folder;
};

TEST_P(AppendRecordTest, RecordStartsALineOfItsOwn)
{
    const AppendCase &c = GetParam();
    if (c.before) {
        folder.writeHistory(*c.before);
    }
    ASSERT_EQ(loto6::appendRecord(folder.history(), "05,32,11,40,07,23,18,"), WriteResult::Ok);
    EXPECT_EQ(folder.readHistory(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Files, AppendRecordTest,
    testing::Values(AppendCase{"NoFile", std::nullopt, "05,32,11,40,07,23,18,\r\n"},
                    AppendCase{"EmptyFile", "", "05,32,11,40,07,23,18,\r\n"},
                    AppendCase{"EndsInCrLf", "01,02,03,04,05,06,07,\r\n",
                               "01,02,03,04,05,06,07,\r\n05,32,11,40,07,23,18,\r\n"},
                    AppendCase{"NoFinalLineEnd", "01,02,03,04,05,06,07,",
                               "01,02,03,04,05,06,07,\r\n05,32,11,40,07,23,18,\r\n"},
                    AppendCase{"EndsInLoneLf", "01,02,03,04,05,06,07,\n",
                               "01,02,03,04,05,06,07,\n05,32,11,40,07,23,18,\r\n"}),
    [](const testing::TestParamInfo<AppendCase> &info) { return std::string(info.param.name); });

TEST(AppendRecordFailure, FolderThatIsNotAFolder)
{
    TempFolder folder;
    const auto notAFolder = folder.path() / "file";
    std::ofstream(notAFolder) << "x";
    EXPECT_EQ(loto6::appendRecord(notAFolder / "loto.dat", "05,32,11,40,07,23,18,"),
              WriteResult::Failed);
}

// The history's folder in the user's data folder appears with the first draw.
TEST(AppendRecord, CreatesMissingFolders)
{
    TempFolder folder;
    const auto file = folder.path() / "share" / "loto6" / "loto.dat";
    ASSERT_EQ(loto6::appendRecord(file, "05,32,11,40,07,23,18,"), WriteResult::Ok);
    EXPECT_EQ(fileBytes(file), "05,32,11,40,07,23,18,\r\n");
}

TEST(AppendRecordFailure, FullDisk)
{
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full on this system";
    }
    TempFolder folder;
    std::filesystem::create_symlink("/dev/full", folder.history());
    EXPECT_EQ(loto6::appendRecord(folder.history(), "05,32,11,40,07,23,18,"), WriteResult::Failed);
}

// Each game's history in the folder, and the files named from its stem.
struct GameFilesCase
{
    const loto6::Game *game;
    const char *history;
    const char *details;
    const char *keptTickets;
    const char *wheelCache;
};

class GameFiles : public ::testing::TestWithParam<GameFilesCase>
{
};

TEST_P(GameFiles, AreTheGamesOwnInTheGivenFolder)
{
    const GameFilesCase &c = GetParam();
    const std::filesystem::path folder("/opt/loto6");
    const std::filesystem::path history = loto6::historyPath(folder, *c.game);
    EXPECT_EQ(history, folder / c.history);
    EXPECT_EQ(loto6::detailsFileFor(history), folder / c.details);
    EXPECT_EQ(loto6::keptTicketsPath(history), folder / c.keptTickets);
    EXPECT_EQ(c.game->wheelCacheFileName, c.wheelCache);
}

INSTANTIATE_TEST_SUITE_P(
    EveryGame, GameFiles,
    ::testing::Values(GameFilesCase{&loto6::loto6Game(), "loto.dat", "loto-details.csv",
                                    "loto-tickets.csv", "wheels.txt"},
                      GameFilesCase{&loto6::loto7Game(), "loto7.dat", "loto7-details.csv",
                                    "loto7-tickets.csv", "loto7-wheels.txt"},
                      GameFilesCase{&loto6::miniLotoGame(), "miniloto.dat", "miniloto-details.csv",
                                    "miniloto-tickets.csv", "miniloto-wheels.txt"}));

} // namespace
