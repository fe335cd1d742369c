// Real kills at random moments of a change of the history: a child process
// imports 900 draws (into 1,197 stored ones, or into no history at all) or
// saves one draw, and is killed with SIGKILL after a random delay, many times.
// Afterwards the history holds its old bytes or its complete new bytes, never
// part of them (a missing history stays missing or is complete, never empty),
// and the next lock removes what the killed child left in the folder.
#include "history/drawhistory.h"
#include "history/games.h"
#include "history/historylock.h"
#include "history/resultimport.h"
#include "history/textfile.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Each kind of change is killed this often, or for this long; on a busy
// machine (or under the sanitizers) it goes on until it has killed at least
// kFewestRuns times and met both outcomes, up to kLongest.
constexpr int kMostRuns = 400;
constexpr int kFewestRuns = 20;
constexpr std::chrono::milliseconds kTimeEach{2500};
constexpr std::chrono::seconds kLongest{120};

std::string readAll(const std::filesystem::path &file)
{
    const loto6::FileContents read = loto6::readWholeFile(file);
    EXPECT_EQ(read.status, loto6::ReadStatus::Ok) << file;
    return read.bytes;
}

std::optional<std::string> readIfThere(const std::filesystem::path &file)
{
    const loto6::FileContents read = loto6::readWholeFile(file);
    if (read.status == loto6::ReadStatus::Missing) {
        return std::nullopt;
    }
    return read.bytes;
}

void writeOrRemove(const std::filesystem::path &file, const std::optional<std::string> &bytes)
{
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    if (bytes) {
        std::ofstream(file, std::ios::binary) << *bytes;
    }
}

struct Tally
{
    int runs = 0;
    int old = 0;
    int complete = 0;
    int torn = 0;
    std::set<std::string> leftovers;
};

// Runs `change` in a child killed after a random delay of up to `longest`.
// Between runs the history is put back to `before`.
Tally killRepeatedly(const TempFolder &folder, const std::optional<std::string> &before,
                     const std::optional<std::string> &after, std::chrono::microseconds longest,
                     const std::function<void()> &change)
{
    Tally tally;
    std::mt19937 random(20261220);
    long widest = longest.count();
    const auto start = Clock::now();
    const auto enough = [&] {
        return tally.runs >= kFewestRuns && tally.old > 0 && tally.complete > 0;
    };
    while (tally.runs < kMostRuns && Clock::now() < start + kLongest &&
           (Clock::now() < start + kTimeEach || !enough())) {
        std::uniform_int_distribution<long> delay(0, widest);
        writeOrRemove(folder.history(), before);
        const pid_t child = ::fork();
        if (child == 0) {
            change();
            ::_exit(0);
        }
        ::usleep(static_cast<useconds_t>(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ++tally.runs;
        const std::optional<std::string> now = readIfThere(folder.history());
        if (now == before) {
            ++tally.old;
            // A child slower than the timed change was killed too soon to
            // finish: later kills wait longer until one finishes.
            if (tally.complete == 0) {
                widest += widest / 4 + 1;
            }
        } else if (now == after) {
            ++tally.complete;
        } else {
            ++tally.torn;
        }
        // Taking the lock clears what the killed change left.
        {
            const loto6::HistoryLock lock(folder.history());
        }
        for (const auto &entry : std::filesystem::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename().string();
            if (name.find(".tmp") != std::string::npos) {
                tally.leftovers.insert(name);
            }
        }
    }
    return tally;
}

// How long the change takes when it is not killed, and what it leaves.
std::chrono::microseconds timeOf(const TempFolder &folder, const std::optional<std::string> &before,
                                 const std::function<void()> &change,
                                 std::optional<std::string> &after)
{
    writeOrRemove(folder.history(), before);
    const auto start = Clock::now();
    change();
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    after = readIfThere(folder.history());
    return took;
}

void expectNeverTorn(const char *what, const Tally &tally)
{
    std::cout << what << ": " << tally.runs << " runs killed, " << tally.old << " old, "
              << tally.complete << " complete, " << tally.torn << " torn\n";
    EXPECT_GE(tally.runs, 20) << what;
    EXPECT_EQ(tally.torn, 0) << what;
    EXPECT_TRUE(tally.leftovers.empty()) << what << ": " << *tally.leftovers.begin();
    // The kills fell before and after the rename, so both outcomes were met.
    EXPECT_GT(tally.old, 0) << what;
    EXPECT_GT(tally.complete, 0) << what;
}

struct KillCase
{
    const char *name;
    bool storedBefore; // 1,197 draws stored, else no history at all
    bool import;       // 900 draws imported, else one draw saved
};

void PrintTo(const KillCase &param, std::ostream *os)
{
    *os << param.name;
}

class KilledChange : public testing::TestWithParam<KillCase>
{
};

TEST_P(KilledChange, LeavesTheOldOrTheCompleteHistory)
{
    const KillCase param = GetParam();
    const TempFolder folder;
    const std::filesystem::path csv = LOTO6_DATA_DIR "/loto6-real-2097.csv";
    const std::optional<std::string> before =
        param.storedBefore ? std::optional(readAll(LOTO6_DATA_DIR "/loto6-real-1197.dat"))
                           : std::nullopt;
    const std::function<void()> change = [&] {
        if (param.import) {
            loto6::importResults(csv, folder.history(), loto6::loto6Game());
        } else {
            loto6::appendRecord(folder.history(), "05,32,11,40,07,23,18,");
        }
    };
    std::optional<std::string> after;
    const std::chrono::microseconds took = timeOf(folder, before, change, after);
    ASSERT_TRUE(after.has_value());
    ASSERT_NE(after, before);
    // Kills spread over a little more than the change takes, fork included.
    const Tally tally = killRepeatedly(folder, before, after,
                                       took * 3 / 2 + std::chrono::microseconds(300), change);
    expectNeverTorn(param.name, tally);
}

INSTANTIATE_TEST_SUITE_P(Kills, KilledChange,
                         testing::Values(KillCase{"ImportOnto1197", true, true},
                                         KillCase{"ImportIntoNoHistory", false, true},
                                         KillCase{"SaveOnto1197", true, false},
                                         KillCase{"SaveIntoNoHistory", false, false}),
                         [](const testing::TestParamInfo<KillCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
