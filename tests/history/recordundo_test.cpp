#include "history/games.h"
#include "history/historylock.h"
#include "history/recordundo.h"
#include "support/failingwriter.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using loto6::LastRecord;
using loto6::UndoResult;

namespace {

const std::string kMark = "\xEF\xBB\xBF"; // UTF-8 byte-order mark

struct UndoCase
{
    const char *name;
    std::string before;
    // Counted from 1, so it is also the number of lines in the file before the undo.
    std::size_t number;
    std::string line;
    std::string after;
};

// GoogleTest finds this by the argument's type and prints the case's name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const UndoCase &c, std::ostream *os)
{
    *os << c.name;
}

// GoogleTest builds a new fixture object for each test, so no test sees another's history, backup
// or lock. The parameterised suites add WithParamInterface to it, and the plain ones use it
// directly.
class UndoFixture : public testing::Test
{
protected:
    TempFolder folder;
};

class UndoTest : public UndoFixture, public testing::WithParamInterface<UndoCase>
{
};

TEST_P(UndoTest, RemovesExactlyTheLastLineAndKeepsABackup)
{
    const UndoCase &c = GetParam();
    folder.writeHistory(c.before);
    std::filesystem::permissions(folder.history(), std::filesystem::perms(0640));
    const LastRecord last = loto6::findLastRecord(folder.history());
    ASSERT_EQ(last.status, LastRecord::Status::Found);
    EXPECT_EQ(last.number, c.number);
    EXPECT_EQ(last.line, c.line);

    const loto6::UndoOutcome undone =
        loto6::removeLastRecord(folder.history(), last, loto6::loto6Game());
    ASSERT_EQ(undone, UndoResult::Ok);
    EXPECT_EQ(folder.readHistory(), c.after);
    // What the undo left, for whoever keeps a reading of the files.
    ASSERT_TRUE(undone.now.history);
    EXPECT_EQ(undone.now.history->bytes, c.after);
    EXPECT_EQ(undone.now.details, std::string()); // there is no details file
    EXPECT_EQ(fileBytes(loto6::backupFileFor(folder.history())), c.before);
    EXPECT_EQ(std::filesystem::status(folder.history()).permissions(),
              std::filesystem::perms(0640));
    for (const auto &entry : std::filesystem::directory_iterator(folder.path())) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "loto.dat.bak.tmp"));
}

// A draw line is 21 characters plus CR LF, 23 bytes, so TwoDraws goes from 46 bytes to 23. The
// line end before the removed line stays, whether or not the removed line had one of its own. A
// blank last line counts as a line and is removed alone, leaving the draw above it. A byte-order
// mark is not part of the first line and outlives it.
INSTANTIATE_TEST_SUITE_P(
    Files, UndoTest,
    testing::Values(UndoCase{"TwoDraws", "01,02,03,04,05,06,07,\r\n05,32,11,40,07,23,18,\r\n", 2,
                             "05,32,11,40,07,23,18,", "01,02,03,04,05,06,07,\r\n"},
                    UndoCase{"NoFinalLineEnd", "01,02,03,04,05,06,07,\r\n05,32,11,40,07,23,18,", 2,
                             "05,32,11,40,07,23,18,", "01,02,03,04,05,06,07,\r\n"},
                    UndoCase{"OneDraw", "05,32,11,40,07,23,18,\r\n", 1, "05,32,11,40,07,23,18,",
                             ""},
                    UndoCase{"ByteOrderMark", kMark + "05,32,11,40,07,23,18,\r\n", 1,
                             "05,32,11,40,07,23,18,", kMark},
                    UndoCase{"BlankLastLine", "01,02,03,04,05,06,07,\r\n\r\n", 2, "",
                             "01,02,03,04,05,06,07,\r\n"},
                    UndoCase{"LoneLineFeeds", "01,\n02,\n03,\n", 3, "03,", "01,\n02,\n"}),
    [](const testing::TestParamInfo<UndoCase> &info) { return std::string(info.param.name); });

class UndoRefusal : public UndoFixture
{
};

TEST_F(UndoRefusal, FileChangedSinceItWasShown)
{
    folder.writeHistory("01,02,03,04,05,06,07,\r\n");
    const LastRecord last = loto6::findLastRecord(folder.history());
    ASSERT_EQ(loto6::appendRecord(folder.history(), "05,32,11,40,07,23,18,"),
              loto6::WriteResult::Ok);
    EXPECT_EQ(loto6::removeLastRecord(folder.history(), last, loto6::loto6Game()),
              UndoResult::Changed);
    EXPECT_EQ(folder.readHistory(), "01,02,03,04,05,06,07,\r\n05,32,11,40,07,23,18,\r\n");
    EXPECT_FALSE(std::filesystem::exists(loto6::backupFileFor(folder.history())));
}

TEST_F(UndoRefusal, SameSizeButOtherBytes)
{
    folder.writeHistory("01,02,03,04,05,06,07,\r\n");
    const LastRecord last = loto6::findLastRecord(folder.history());
    folder.writeHistory("01,02,03,04,05,06,08,\r\n");
    const loto6::UndoOutcome undone =
        loto6::removeLastRecord(folder.history(), last, loto6::loto6Game());
    EXPECT_EQ(undone, UndoResult::Changed);
    EXPECT_EQ(folder.readHistory(), "01,02,03,04,05,06,08,\r\n");
    ASSERT_TRUE(undone.now.history); // as found
    EXPECT_EQ(undone.now.history->bytes, "01,02,03,04,05,06,08,\r\n");
}

TEST_F(UndoRefusal, FileGoneSinceItWasShown)
{
    folder.writeHistory("01,02,03,04,05,06,07,\r\n");
    const LastRecord last = loto6::findLastRecord(folder.history());
    std::filesystem::remove(folder.history());
    EXPECT_EQ(loto6::removeLastRecord(folder.history(), last, loto6::loto6Game()),
              UndoResult::Changed);
    EXPECT_FALSE(std::filesystem::exists(folder.history()));
}

TEST_F(UndoRefusal, NothingToUndoInAnEmptyOrMissingHistory)
{
    for (const std::optional<std::string> &contents :
         {std::optional<std::string>(), std::optional<std::string>(""),
          std::optional<std::string>(kMark)}) {
        if (contents) {
            folder.writeHistory(*contents);
        }
        const LastRecord last = loto6::findLastRecord(folder.history());
        EXPECT_EQ(last.status, LastRecord::Status::NothingToUndo);
        EXPECT_EQ(loto6::removeLastRecord(folder.history(), last, loto6::loto6Game()),
                  UndoResult::NothingToUndo);
        EXPECT_EQ(std::filesystem::exists(folder.history()), contents.has_value());
        EXPECT_FALSE(std::filesystem::exists(loto6::backupFileFor(folder.history())));
    }
}

TEST_F(UndoRefusal, BusyWhileAnotherWriterHoldsTheLock)
{
    folder.writeHistory("01,02,03,04,05,06,07,\r\n");
    const LastRecord last = loto6::findLastRecord(folder.history());
    const loto6::HistoryLock otherCopy(folder.history());
    EXPECT_EQ(loto6::removeLastRecord(folder.history(), last, loto6::loto6Game()),
              UndoResult::Busy);
    EXPECT_EQ(folder.readHistory(), "01,02,03,04,05,06,07,\r\n");
}

TEST_F(UndoRefusal, UnreadableHistory)
{
    // A folder in place of the file exists but cannot be read as a history, which is reported
    // apart from NothingToUndo.
    std::filesystem::create_directory(folder.history());
    EXPECT_EQ(loto6::findLastRecord(folder.history()).status, LastRecord::Status::Unreadable);
}

// The disk fills up after k bytes, or sync number n fails, somewhere in
// writing the backup or the new history: the history stays as it was.
class UndoFailure : public UndoFixture, public testing::WithParamInterface<std::pair<int, int>>
{
};

TEST_P(UndoFailure, LeavesTheHistoryAsItWas)
{
    const std::string before = "01,02,03,04,05,06,07,\r\n05,32,11,40,07,23,18,\r\n";
    folder.writeHistory(before);
    const LastRecord last = loto6::findLastRecord(folder.history());
    const auto [budget, failingSync] = GetParam();
    FailingWriter writer(static_cast<std::size_t>(budget), failingSync);
    EXPECT_EQ(loto6::removeLastRecord(folder.history(), last, loto6::loto6Game(), writer),
              UndoResult::Failed);
    EXPECT_EQ(folder.readHistory(), before);
    for (const auto &entry : std::filesystem::directory_iterator(folder.path())) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }
    // The retry then removes the one draw.
    ASSERT_EQ(loto6::removeLastRecord(folder.history(), last, loto6::loto6Game()), UndoResult::Ok);
    EXPECT_EQ(folder.readHistory(), "01,02,03,04,05,06,07,\r\n");
}

// A folder's sync comes once the file is in place (the backup's, 2, or the
// history's, 4): its failure takes nothing back.
TEST_F(UndoFixture, FolderSyncFailingAfterTheRenameStillCountsAsDone)
{
    for (const int failingSync : {2, 4}) {
        folder.writeHistory("01,02,03,04,05,06,07,\r\n05,32,11,40,07,23,18,\r\n");
        const LastRecord last = loto6::findLastRecord(folder.history());
        FailingWriter writer(1000, failingSync);
        EXPECT_EQ(loto6::removeLastRecord(folder.history(), last, loto6::loto6Game(), writer),
                  UndoResult::Ok);
        EXPECT_EQ(writer.syncs(), 4);
        EXPECT_EQ(folder.readHistory(), "01,02,03,04,05,06,07,\r\n");
    }
}

// 46 bytes of backup, then 23 of the new history; syncs: backup file, folder,
// new history, folder.
INSTANTIATE_TEST_SUITE_P(Steps, UndoFailure,
                         testing::Values(std::pair(0, 0), std::pair(20, 0), std::pair(46, 0),
                                         std::pair(60, 0), std::pair(1000, 1), std::pair(1000, 3)));

} // namespace
