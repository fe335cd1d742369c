// Appending to the history when things go wrong: a disk that fills up part
// way, a sync that fails, a real file size limit, a second writer holding the
// lock, and several processes appending at once.
#include "history/drawhistory.h"
#include "history/filewriter.h"
#include "history/historylock.h"
#include "support/failingwriter.h"
#include "support/records.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using loto6::HistoryLock;
using loto6::WriteResult;

namespace {

const std::string kRecord = "05,32,11,40,07,23,18,";

enum class Before
{
    EndsInCrLf,
    NoFinalLineEnd,
    NoFile
};

std::optional<std::string> contentsBefore(Before before)
{
    switch (before) {
    case Before::EndsInCrLf:
        return "01,02,03,04,05,06,07,\r\n08,09,10,11,12,13,14,\r\n";
    case Before::NoFinalLineEnd:
        return "01,02,03,04,05,06,07,\r\n08,09,10,11,12,13,14,";
    case Before::NoFile:
        return std::nullopt;
    }
    return std::nullopt;
}

std::string contentsAfterOneRecord(Before before)
{
    const std::string lineEnd = before == Before::NoFinalLineEnd ? "\r\n" : "";
    return contentsBefore(before).value_or("") + lineEnd + kRecord + "\r\n";
}

void PrintTo(Before before, std::ostream *os);

std::string nameOf(Before before)
{
    switch (before) {
    case Before::EndsInCrLf:
        return "EndsInCrLf";
    case Before::NoFinalLineEnd:
        return "NoFinalLineEnd";
    case Before::NoFile:
        return "NoFile";
    }
    return {};
}

void PrintTo(Before before, std::ostream *os)
{
    *os << nameOf(before);
}

class FailingAppend : public testing::Test
{
protected:
    void prepare(Before before)
    {
        m_before = before;
        if (const auto contents = contentsBefore(before)) {
            folder.writeHistory(*contents);
        }
    }

    WriteResult appendThrough(loto6::FileWriter &writer) const
    {
        const HistoryLock lock(folder.history());
        return loto6::appendRecords(lock, {kRecord}, writer).result;
    }

    // Byte for byte what it held, or still no file at all.
    void expectUnchanged() const
    {
        if (const auto contents = contentsBefore(m_before)) {
            EXPECT_EQ(folder.readHistory(), *contents);
        } else {
            EXPECT_FALSE(std::filesystem::exists(folder.history()));
        }
    }

    void expectRetryAppendsOneRecord() const
    {
        ASSERT_EQ(loto6::appendRecord(folder.history(), kRecord), WriteResult::Ok);
        EXPECT_EQ(folder.readHistory(), contentsAfterOneRecord(m_before));
    }

    TempFolder folder;
    Before m_before = Before::NoFile;
};

// The disk fills up after k bytes of the new content, which is the old
// content and the record, written whole to a temporary file.
class FullDiskAfterKBytes : public FailingAppend,
                            public testing::WithParamInterface<std::tuple<Before, int>>
{
};

TEST_P(FullDiskAfterKBytes, LeavesTheFileAsItWasAndTheRetryAppendsOneRecord)
{
    const auto [before, k] = GetParam();
    prepare(before);
    const std::size_t written = contentsAfterOneRecord(before).size();
    FailingWriter writer(static_cast<std::size_t>(k));
    const WriteResult result = appendThrough(writer);
    if (static_cast<std::size_t>(k) >= written) {
        ASSERT_EQ(result, WriteResult::Ok);
        EXPECT_EQ(folder.readHistory(), contentsAfterOneRecord(before));
        return;
    }
    ASSERT_EQ(result, WriteResult::Failed);
    expectUnchanged();
    expectRetryAppendsOneRecord();
}

INSTANTIATE_TEST_SUITE_P(Table, FullDiskAfterKBytes,
                         testing::Combine(testing::Values(Before::EndsInCrLf,
                                                          Before::NoFinalLineEnd, Before::NoFile),
                                          testing::Range(0, 75)),
                         [](const testing::TestParamInfo<std::tuple<Before, int>> &info) {
                             return nameOf(std::get<0>(info.param)) + "_k" +
                                    std::to_string(std::get<1>(info.param));
                         });

// Every byte written, then the sync of the temporary file fails.
class SyncFails : public FailingAppend, public testing::WithParamInterface<std::tuple<Before, int>>
{
};

TEST_P(SyncFails, LeavesTheFileAsItWasAndTheRetryAppendsOneRecord)
{
    const auto [before, failingSync] = GetParam();
    prepare(before);
    FailingWriter writer(1000, failingSync);
    ASSERT_EQ(appendThrough(writer), WriteResult::Failed);
    EXPECT_EQ(writer.syncs(), failingSync);
    expectUnchanged();
    expectRetryAppendsOneRecord();
}

INSTANTIATE_TEST_SUITE_P(FileAndFolder, SyncFails,
                         testing::Values(std::tuple(Before::EndsInCrLf, 1),
                                         std::tuple(Before::NoFinalLineEnd, 1),
                                         std::tuple(Before::NoFile, 1)),
                         [](const testing::TestParamInfo<std::tuple<Before, int>> &info) {
                             return nameOf(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) == 1 ? "_FileSync" : "_FolderSync");
                         });

// The new content's file, then the folder with its new name, for a new
// history and for one that is there.
TEST(SafeAppend, SyncsTheFileAndTheFolder)
{
    TempFolder folder;
    FailingWriter writer(1000);
    {
        const HistoryLock lock(folder.history());
        ASSERT_EQ(loto6::appendRecords(lock, {kRecord}, writer), WriteResult::Ok);
    }
    EXPECT_EQ(writer.syncs(), 2);
    FailingWriter again(1000);
    const HistoryLock lock(folder.history());
    ASSERT_EQ(loto6::appendRecords(lock, {kRecord, kRecord}, again), WriteResult::Ok);
    EXPECT_EQ(again.syncs(), 2);
    EXPECT_EQ(folder.readHistory(), kRecord + "\r\n" + kRecord + "\r\n" + kRecord + "\r\n");
}

// The folder's sync comes once the new content is in place: its failure
// cannot take the save back, and a retry would save the draw twice.
TEST(SafeAppend, AFailingFolderSyncAfterTheRenameStillSaves)
{
    for (const Before before : {Before::EndsInCrLf, Before::NoFile}) {
        TempFolder folder;
        if (const auto contents = contentsBefore(before)) {
            folder.writeHistory(*contents);
        }
        FailingWriter writer(1000, 2);
        const HistoryLock lock(folder.history());
        EXPECT_EQ(loto6::appendRecords(lock, {kRecord}, writer), WriteResult::Ok);
        EXPECT_TRUE(writer.syncFailed());
        EXPECT_EQ(folder.readHistory(), contentsAfterOneRecord(before));
    }
}

// A real write past the process's file size limit fails with EFBIG, as on a
// full disk; run in a child so that the limit stays there.
TEST(SafeAppend, FileSizeLimitPartWayLeavesTheFileAsItWas)
{
    TempFolder folder;
    const std::string before = *contentsBefore(Before::NoFinalLineEnd);
    folder.writeHistory(before);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlim_t limit = before.size() + 10;
        const rlimit size{limit, limit};
        const bool failed = setrlimit(RLIMIT_FSIZE, &size) == 0 &&
                            loto6::appendRecord(folder.history(), kRecord) == WriteResult::Failed;
        _exit(failed ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(folder.readHistory(), before);
    ASSERT_EQ(loto6::appendRecord(folder.history(), kRecord), WriteResult::Ok);
    EXPECT_EQ(folder.readHistory(), contentsAfterOneRecord(Before::NoFinalLineEnd));
}

TEST(HistoryLockTest, ASecondWriterIsBusyUntilTheFirstLetsGo)
{
    TempFolder folder;
    folder.writeHistory("01,02,03,04,05,06,07,");
    auto first = std::make_unique<HistoryLock>(folder.history());
    ASSERT_TRUE(first->held());
    {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(loto6::appendRecord(folder.history(), kRecord), WriteResult::Busy);
        EXPECT_GE(std::chrono::steady_clock::now() - start, HistoryLock::kWait);
        const HistoryLock second(folder.history(), std::chrono::milliseconds(50));
        EXPECT_EQ(second.status(), WriteResult::Busy);
        EXPECT_EQ(loto6::appendRecords(second, {kRecord}), WriteResult::Busy);
    }
    EXPECT_EQ(folder.readHistory(), "01,02,03,04,05,06,07,");
    first.reset();
    EXPECT_EQ(loto6::appendRecord(folder.history(), kRecord), WriteResult::Ok);
    EXPECT_EQ(folder.readHistory(), "01,02,03,04,05,06,07,\r\n" + kRecord + "\r\n");
}

// A missing folder is made (see AppendRecord.CreatesMissingFolders); a file
// in the folder's place cannot be.
TEST(SafeAppend, NoRecordsLeaveTheFileAlone)
{
    TempFolder folder;
    const HistoryLock lock(folder.history());
    EXPECT_EQ(loto6::appendRecords(lock, {}), WriteResult::Ok);
    EXPECT_FALSE(std::filesystem::exists(folder.history()));
    folder.writeHistory("01,02,03,04,05,06,07,");
    EXPECT_EQ(loto6::appendRecords(lock, {}), WriteResult::Ok);
    EXPECT_EQ(folder.readHistory(), "01,02,03,04,05,06,07,");
}

TEST(HistoryLockTest, NoFolderMeansFailedNotBusy)
{
    TempFolder folder;
    std::ofstream(folder.path() / "file") << "x";
    const HistoryLock lock(folder.path() / "file" / "loto.dat");
    EXPECT_EQ(lock.status(), WriteResult::Failed);
    EXPECT_EQ(loto6::appendRecords(lock, {kRecord}), WriteResult::Failed);
}

// Record i of writer w: "0w,ii,ii,43,42,41,40," with i split into two fields.
std::string recordOf(int writer, int i)
{
    return recordLine({writer + 1, i / 100, i % 100, 43, 42, 41, 40});
}

// Written a few bytes per write call, so that writers without the lock would
// mix their records within a line.
WriteResult appendInPieces(const std::filesystem::path &file, const std::string &record)
{
    FailingWriter inPieces(std::numeric_limits<std::size_t>::max(), 0, 5);
    const HistoryLock lock(file);
    return loto6::appendRecords(lock, {record}, inPieces).result;
}

// Several processes save at the same moment onto a file whose last line lacks
// its line end: every record must arrive whole and once, with no blank line.
TEST(SafeAppend, WritersInSeveralProcessesNeverInterleave)
{
    constexpr int kWriters = 4;
    constexpr int kRecordsEach = 500;
    TempFolder folder;
    const std::string first = "01,02,03,04,05,06,07,";
    folder.writeHistory(first);

    std::array<int, 2> gate{};
    std::array<int, 2> busyCounts{};
    ASSERT_EQ(pipe(gate.data()), 0);
    ASSERT_EQ(pipe(busyCounts.data()), 0);
    std::vector<pid_t> children;
    for (int w = 0; w < kWriters; ++w) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(gate[1]);
            char go = 0;
            (void)!read(gate[0], &go, 1); // returns once the parent closes its end
            int busy = 0;
            for (int i = 0; i < kRecordsEach; ++i) {
                WriteResult result = WriteResult::Busy;
                while ((result = appendInPieces(folder.history(), recordOf(w, i))) ==
                       WriteResult::Busy) {
                    ++busy;
                }
                if (result != WriteResult::Ok) {
                    _exit(1);
                }
            }
            (void)!write(busyCounts[1], &busy, sizeof busy);
            _exit(0);
        }
        children.push_back(child);
    }
    const auto start = std::chrono::steady_clock::now();
    close(gate[1]);
    close(busyCounts[1]);
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    int busyTotal = 0;
    int busy = 0;
    while (read(busyCounts[0], &busy, sizeof busy) == sizeof busy) {
        busyTotal += busy;
    }
    close(gate[0]);
    close(busyCounts[0]);

    const std::string contents = folder.readHistory();
    ASSERT_TRUE(contents.ends_with("\r\n"));
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < contents.size();) {
        const std::size_t end = contents.find("\r\n", start);
        lines.push_back(contents.substr(start, end - start));
        start = end + 2;
    }
    ASSERT_EQ(lines.size(), 1U + kWriters * kRecordsEach);
    EXPECT_EQ(lines[0], first);
    std::map<int, int> nextOf; // each writer's records arrive in its own order
    std::set<std::string> seen;
    for (std::size_t n = 1; n < lines.size(); ++n) {
        const std::string &line = lines[n];
        ASSERT_EQ(line.size(), kRecord.size()) << "line " << n << ": \"" << line << '"';
        const int w = std::stoi(line.substr(0, 2)) - 1;
        const int i = std::stoi(line.substr(3, 2)) * 100 + std::stoi(line.substr(6, 2));
        ASSERT_EQ(line, recordOf(w, i)) << "line " << n;
        EXPECT_EQ(i, nextOf[w]++) << "line " << n;
        EXPECT_TRUE(seen.insert(line).second) << "twice: " << line;
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kWriters * kRecordsEach));
    std::printf("%d processes x %d records in %.2f s, %d busy answers retried\n", kWriters,
                kRecordsEach, took.count(), busyTotal);
}

} // namespace
