#include "analysis/keptticketsfile.h"

#include "history/draw.h"
#include "history/games.h"
#include "history/historylock.h"
#include "support/failingwriter.h"
#include "support/tempfolder.h"
#include "texts/tickettexts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

std::string contentsOf(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return in ? text.str() : "<missing>";
}

void writeText(const std::filesystem::path &file, const std::string &text)
{
    std::ofstream(file, std::ios::binary) << text;
}

// The files in the folder other than the history's lock file.
std::vector<std::string> filesIn(const std::filesystem::path &folder)
{
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".lock") {
            names.push_back(entry.path().filename().string());
        }
    }
    return names;
}

const std::vector<std::string> kJustTheKeptFile{"loto-tickets.csv"};

TEST(KeptTicketsFile, BesideTheHistoryAndNamedAfterIt)
{
    EXPECT_EQ(loto6::keptTicketsPath("/data/loto6/loto.dat"), "/data/loto6/loto-tickets.csv");
    EXPECT_EQ(loto6::keptTicketsPath("/x/other.dat"), "/x/other-tickets.csv");
}

// The file's columns follow the game's ticket: five numbers of 1 to 31 for
// Mini Loto, so a line of six numbers or a 32 is no kept ticket there.
TEST(KeptTicketsFile, ColumnsAndRangeFollowTheGame)
{
    const loto6::Game &mini = loto6::miniLotoGame();
    TempFolder folder;
    const std::filesystem::path history = folder.path() / "miniloto.dat";
    ASSERT_EQ(loto6::keepTickets(mini, history, 3, {{31, 1, 5, 12, 22}}).status,
              loto6::KeepResult::Kept);
    const std::filesystem::path file = loto6::keptTicketsPath(history);
    EXPECT_EQ(contentsOf(file), "回,数字1,数字2,数字3,数字4,数字5\n3,01,05,12,22,31\n");
    EXPECT_EQ(loto6::readKeptTickets(mini, file).sets.at(3).front(),
              (loto6::Ticket{1, 5, 12, 22, 31}));

    for (const std::string line : {"3,01,05,12,22,31,40", "3,01,05,12,22,32"}) {
        writeText(file, "回,数字1,数字2,数字3,数字4,数字5\n" + line + "\n");
        const loto6::KeptRead read = loto6::readKeptTickets(mini, file);
        EXPECT_FALSE(read.ok) << line;
        EXPECT_EQ(read.badLine, 2) << line;
    }
}

TEST(KeptTicketsFile, KeepingAddsToTheDrawsSetInTheDocumentedLayout)
{
    TempFolder folder;
    const std::filesystem::path history = folder.path() / "sub" / "loto.dat";
    const std::filesystem::path file = folder.path() / "sub" / "loto-tickets.csv";
    EXPECT_TRUE(loto6::readKeptTickets(loto6::loto6Game(), file).ok);
    EXPECT_TRUE(loto6::readKeptTickets(loto6::loto6Game(), file).sets.empty());
    for (const auto &[draw, ticket] :
         std::vector<std::pair<int, loto6::Ticket>>{{2098, {40, 1, 5, 12, 22, 33}},
                                                    {2097, {1, 2, 3, 4, 5, 6}},
                                                    {2098, {7, 8, 9, 10, 11, 12}}}) {
        ASSERT_EQ(loto6::keepTickets(loto6::loto6Game(), history, draw, {ticket}).status,
                  loto6::KeepResult::Kept);
    }
    EXPECT_EQ(contentsOf(file), "回,数字1,数字2,数字3,数字4,数字5,数字6\n"
                                "2097,01,02,03,04,05,06\n"
                                "2098,01,05,12,22,33,40\n"
                                "2098,07,08,09,10,11,12\n");
    const loto6::KeptRead kept = loto6::readKeptTickets(loto6::loto6Game(), file);
    ASSERT_TRUE(kept.ok);
    EXPECT_EQ(kept.sets.at(2098),
              (std::vector<loto6::Ticket>{{1, 5, 12, 22, 33, 40}, {7, 8, 9, 10, 11, 12}}));
    EXPECT_EQ(filesIn(file.parent_path()), kJustTheKeptFile); // no temporary file left
    EXPECT_FALSE(std::filesystem::exists(history));           // the history itself is never written
}

// While another copy of the program holds the history's lock nothing is kept.
TEST(KeptTicketsFile, BusyWhileTheHistoryIsLocked)
{
    TempFolder folder;
    const loto6::HistoryLock other(folder.history());
    ASSERT_TRUE(other.held());
    EXPECT_EQ(
        loto6::keepTickets(loto6::loto6Game(), folder.history(), 1, {{1, 2, 3, 4, 5, 6}}).status,
        loto6::KeepResult::Busy);
    EXPECT_EQ(contentsOf(folder.path() / "loto-tickets.csv"), "<missing>");
}

TEST(KeptTicketsFile, ReadsCrLfAndAByteOrderMark)
{
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "loto-tickets.csv";
    writeText(file, "\xEF\xBB\xBF回,数字1,数字2,数字3,数字4,数字5,数字6\r\n5,6,5,4,3,2,1\r\n\r\n");
    const loto6::KeptRead kept = loto6::readKeptTickets(loto6::loto6Game(), file);
    ASSERT_TRUE(kept.ok);
    EXPECT_EQ(kept.sets.at(5), (std::vector<loto6::Ticket>{{1, 2, 3, 4, 5, 6}}));
}

class UnreadableLine : public testing::TestWithParam<const char *>
{
};

// A file that is not all kept tickets is never written over.
TEST_P(UnreadableLine, IsRefusedAndTheFileLeftAlone)
{
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "loto-tickets.csv";
    const std::string text =
        std::string("回,数字1,数字2,数字3,数字4,数字5,数字6\n1,01,02,03,04,05,06\n") + GetParam() +
        "\n";
    writeText(file, text);
    const loto6::KeptRead kept = loto6::readKeptTickets(loto6::loto6Game(), file);
    EXPECT_FALSE(kept.ok);
    EXPECT_EQ(loto6::keptProblemText(kept), "3行目: 買い目として読めません");
    const loto6::KeepOutcome outcome =
        loto6::keepTickets(loto6::loto6Game(), folder.history(), 2, {{1, 2, 3, 4, 5, 6}});
    EXPECT_EQ(outcome.status, loto6::KeepResult::Unreadable);
    EXPECT_EQ(loto6::keepProblemText(outcome), "3行目: 買い目として読めません");
    EXPECT_EQ(contentsOf(file), text);
}

INSTANTIATE_TEST_SUITE_P(Lines, UnreadableLine,
                         testing::Values("1,01,02,03,04,05", "1,01,02,03,04,05,06,07",
                                         "1,01,02,03,04,05,44", "1,01,01,03,04,05,06",
                                         "0,01,02,03,04,05,06", "x,01,02,03,04,05,06",
                                         "1, 1,02,03,04,05,06"));

// A write that fails at any byte, or at the sync, leaves the file exactly as
// it was and no temporary file beside it.
TEST(KeptTicketsFile, AllOrNothing)
{
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "loto-tickets.csv";
    ASSERT_EQ(
        loto6::keepTickets(loto6::loto6Game(), folder.history(), 1, {{1, 2, 3, 4, 5, 6}}).status,
        loto6::KeepResult::Kept);
    const std::string before = contentsOf(file);
    const std::string added = "2,07,08,09,10,11,12\n";
    const std::size_t after = before.size() + added.size();
    for (std::size_t budget = 0; budget < after; budget += 7) {
        SCOPED_TRACE(budget);
        FailingWriter writer(budget);
        EXPECT_EQ(loto6::keepTickets(loto6::loto6Game(), folder.history(), 2,
                                     {{7, 8, 9, 10, 11, 12}}, writer)
                      .status,
                  loto6::KeepResult::Failed);
        EXPECT_EQ(contentsOf(file), before);
        EXPECT_EQ(filesIn(folder.path()), kJustTheKeptFile);
    }
    FailingWriter syncFails(after, 1);
    const loto6::KeepOutcome failed = loto6::keepTickets(loto6::loto6Game(), folder.history(), 2,
                                                         {{7, 8, 9, 10, 11, 12}}, syncFails);
    EXPECT_EQ(failed.status, loto6::KeepResult::Failed);
    EXPECT_FALSE(loto6::keepProblemText(failed).empty());
    EXPECT_EQ(contentsOf(file), before);
    EXPECT_EQ(filesIn(folder.path()), kJustTheKeptFile);
    FailingWriter enough(after);
    EXPECT_EQ(
        loto6::keepTickets(loto6::loto6Game(), folder.history(), 2, {{7, 8, 9, 10, 11, 12}}, enough)
            .status,
        loto6::KeepResult::Kept);
    EXPECT_EQ(contentsOf(file), before + added);
}

} // namespace
