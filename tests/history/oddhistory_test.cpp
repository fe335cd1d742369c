// Histories that are no regular file (a FIFO, a folder, a device), one far
// larger than any real history, and one reached through a symbolic link:
// every reader and every change refuses the odd ones at once, never waiting
// on a FIFO, and writes through the link to the file it names.
#include "history/drawhistory.h"
#include "history/games.h"
#include "history/history.h"
#include "history/historylisting.h"
#include "history/recordundo.h"
#include "history/resultimport.h"
#include "history/textfile.h"
#include "support/tempfolder.h"
#include "texts/historytexts.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using loto6::ReadStatus;

// Runs `check` in a child that SIGALRM ends after 5 s: a reader that waits
// on a FIFO fails the test instead of hanging it. True when the child ended
// by itself with status 0.
bool runsPromptly(const std::function<bool()> &check)
{
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(5);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_FALSE(WIFSIGNALED(status)) << "the reader was still waiting after 5 s";
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

enum class Odd
{
    Fifo,
    Folder,
    Device
};

struct OddCase
{
    Odd odd;
    loto6::FileKind kind;
    const char *text;
};

void PrintTo(const OddCase &param, std::ostream *os)
{
    *os << param.text;
}

class OddHistory : public testing::TestWithParam<OddCase>
{
protected:
    void SetUp() override
    {
        switch (GetParam().odd) {
        case Odd::Fifo:
            ASSERT_EQ(::mkfifo(folder.history().c_str(), 0600), 0);
            break;
        case Odd::Folder:
            std::filesystem::create_directory(folder.history());
            break;
        case Odd::Device:
            std::filesystem::create_symlink("/dev/zero", folder.history());
            break;
        }
    }

    TempFolder folder;
};

TEST_P(OddHistory, EveryReaderRefusesItAtOnce)
{
    const std::filesystem::path file = folder.history();
    const loto6::FileKind kind = GetParam().kind;
    EXPECT_TRUE(runsPromptly([&] {
        const loto6::FileContents read = loto6::readWholeFile(file, loto6::kLargestHistory);
        return read.status == ReadStatus::Unreadable && read.kind == kind &&
               loto6::HistoryListing::read(file).status() == ReadStatus::Unreadable &&
               loto6::findLastRecord(file).status == loto6::LastRecord::Status::Unreadable;
    }));
    EXPECT_EQ(loto6::historyUnreadableText(ReadStatus::Unreadable, file),
              std::string("履歴ファイルを読み込めませんでした（") + GetParam().text + "）");
}

TEST_P(OddHistory, NoChangeIsWrittenOverIt)
{
    const std::filesystem::path file = folder.history();
    EXPECT_TRUE(runsPromptly([&] {
        const loto6::WriteOutcome saved = loto6::appendRecord(file, "05,32,11,40,07,23,18,");
        return saved.result == loto6::WriteResult::Failed &&
               saved.cause == loto6::WriteCause::NotAFile;
    }));
    const std::filesystem::path csv = folder.path() / "results.csv";
    std::ofstream(csv) << "1 2 3 4 5 6 7\n";
    EXPECT_TRUE(runsPromptly([&] {
        return loto6::importResults(csv, file, loto6::loto6Game()).status ==
               loto6::ImportStatus::Refused;
    }));
    EXPECT_EQ(loto6::fileKindOf(file), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OddHistory,
                         testing::Values(OddCase{Odd::Fifo, loto6::FileKind::Pipe,
                                                 "パイプ（FIFO）で、ファイルではありません"},
                                         OddCase{Odd::Folder, loto6::FileKind::Folder,
                                                 "フォルダーで、ファイルではありません"},
                                         OddCase{Odd::Device, loto6::FileKind::Device,
                                                 "デバイスで、ファイルではありません"}),
                         [](const testing::TestParamInfo<OddCase> &info) {
                             switch (info.param.odd) {
                             case Odd::Fifo:
                                 return "Fifo";
                             case Odd::Folder:
                                 return "Folder";
                             case Odd::Device:
                                 return "Device";
                             }
                             return "";
                         });

// One byte over the bound: not read, not written to; the bound itself reads.
TEST(LargeHistory, OverTheBoundIsRefusedUnreadAndUnchanged)
{
    const TempFolder folder;
    folder.writeHistory("01,02,03,04,05,06,07,\r\n");
    std::filesystem::resize_file(folder.history(), loto6::kLargestHistory + 1); // sparse
    EXPECT_EQ(loto6::HistoryListing::read(folder.history()).status(), ReadStatus::TooLarge);
    EXPECT_EQ(loto6::findLastRecord(folder.history()).status,
              loto6::LastRecord::Status::Unreadable);
    EXPECT_EQ(loto6::appendRecord(folder.history(), "05,32,11,40,07,23,18,"),
              loto6::WriteResult::Failed);
    EXPECT_EQ(std::filesystem::file_size(folder.history()), loto6::kLargestHistory + 1);
    EXPECT_EQ(loto6::historyUnreadableText(ReadStatus::TooLarge, folder.history()),
              "履歴ファイルが大きすぎます（64 MB を超えています）。抽選結果の履歴ではないようです");

    std::filesystem::resize_file(folder.history(), loto6::kLargestHistory);
    const loto6::HistoryListing atTheBound = loto6::HistoryListing::read(folder.history());
    EXPECT_EQ(atTheBound.status(), ReadStatus::Ok);
    // The record, then a line of zero bytes, which reads as a draw of zeros.
    const loto6::History history = loto6::History::of(atTheBound, loto6::loto6Game());
    ASSERT_EQ(history.drawCount(), 2);
    EXPECT_EQ(history.draws()[1], loto6::Draw::ofGame(loto6::loto6Game()));
}

// However its bytes are made up, a history within the bound loads: the whole
// 64 MB as bare line ends is that many blank lines, each a draw of zeros.
TEST(LargeHistory, TheBoundInLineEndsLoads)
{
    const TempFolder folder;
    folder.writeHistory(std::string(loto6::kLargestHistory, '\n'));
    const loto6::HistoryListing listing = loto6::HistoryListing::read(folder.history());
    ASSERT_EQ(listing.status(), ReadStatus::Ok);
    EXPECT_EQ(listing.lineCount(), loto6::kLargestHistory);
    EXPECT_EQ(listing.line(listing.lineCount() - 1), "");
    EXPECT_EQ(listing.lineStartInBytes(listing.lineCount() - 1), loto6::kLargestHistory - 1);
    EXPECT_GT(listing.lineCount(), loto6::kMethodWindow);
    EXPECT_EQ(loto6::drawFromLine(listing.line(listing.lineCount() - 1), loto6::loto6Game()),
              loto6::Draw::ofGame(loto6::loto6Game()));
}

// A save and an undo through a link change the file it names; the link stays.
TEST(LinkedHistory, ChangesGoThroughTheLink)
{
    const TempFolder folder;
    std::filesystem::create_directory(folder.path() / "real");
    const std::filesystem::path real = folder.path() / "real" / "loto.dat";
    std::ofstream(real, std::ios::binary) << "01,02,03,04,05,06,07,\r\n";
    std::filesystem::create_symlink(real, folder.history());

    ASSERT_EQ(loto6::appendRecord(folder.history(), "05,32,11,40,07,23,18,"),
              loto6::WriteResult::Ok);
    EXPECT_TRUE(std::filesystem::is_symlink(folder.history()));
    EXPECT_EQ(std::filesystem::file_size(real), 46U);

    const loto6::LastRecord last = loto6::findLastRecord(folder.history());
    ASSERT_EQ(loto6::removeLastRecord(folder.history(), last, loto6::loto6Game()),
              loto6::UndoResult::Ok);
    EXPECT_TRUE(std::filesystem::is_symlink(folder.history()));
    EXPECT_EQ(folder.readHistory(), "01,02,03,04,05,06,07,\r\n");
    EXPECT_EQ(std::filesystem::file_size(real), 23U);
}

} // namespace
