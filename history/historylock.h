// One writer at a time: an exclusive advisory lock (flock) on the file
// "loto.dat.lock" beside the history. Every change of the history (a saved
// draw, an import, the undo of the last draw) holds it from the moment it
// looks at the file until the change is synced, so that two running copies of
// the program, or an import beside a save, never interleave. Readers do not
// take it. The lock file is created on first use and left in place; a lock on
// a separate file, rather than on loto.dat itself, stays valid when the undo
// renames a new file over the history. Taking the lock creates the history's
// folder when it is missing, and removes the temporary files that a killed
// change of the history (or of its backup or details file) left behind.
//
//   loto6::HistoryLock lock(file);          // waits up to 2 s
//   if (!lock.held()) { ... lock.status() is Busy or Failed ... }
//   ... read and check the file ...
//   loto6::appendRecords(lock, records);    // still under the same lock
//
// The lock is released when the object goes away.
#pragma once

#include "history/atomicfile.h"
#include "history/textfile.h"

#include <chrono>
#include <filesystem>
#include <optional>

namespace loto6 {

// What a change of the history came to. Busy: another copy of the program
// held the lock for longer than the wait; Changed: the history is no longer
// what the change was begun on. Nothing was changed unless Ok.
enum class WriteResult
{
    Ok,
    Failed,
    Busy,
    Changed
};

// The result, and when Failed its cause (history/atomicfile.h).
struct WriteOutcome
{
    WriteResult result = WriteResult::Failed;
    WriteCause cause = WriteCause::None;
    int error = 0;
    bool atLock = false; // the lock file could not be made, so nothing was tried
    // The history as it is once the change is over (Ok: as written; Changed:
    // as found), when the change had to read it anyway: whoever keeps a
    // reading of the file takes this one instead of reading it again.
    std::optional<FileContents> now{};

    friend bool operator==(const WriteOutcome &outcome, WriteResult result)
    {
        return outcome.result == result;
    }
};

class HistoryLock
{
public:
    static constexpr std::chrono::milliseconds kWait{2000};

    explicit HistoryLock(std::filesystem::path history, std::chrono::milliseconds wait = kWait);
    ~HistoryLock();
    HistoryLock(const HistoryLock &) = delete;
    HistoryLock &operator=(const HistoryLock &) = delete;

    bool held() const { return m_status == WriteResult::Ok; }
    // Ok while held; Busy when the wait ran out; Failed when the lock file
    // could not be opened (no such folder, no permission).
    WriteResult status() const { return m_status; }
    // Why the lock file could not be opened, when Failed (FolderNotWritable:
    // the folder may not be written and holds no lock file yet).
    WriteCause cause() const { return m_cause; }
    int error() const { return m_error; }
    const std::filesystem::path &history() const { return m_history; }

    static std::filesystem::path lockFileFor(const std::filesystem::path &history);

private:
    std::filesystem::path m_history;
    int m_fd = -1;
    WriteResult m_status = WriteResult::Failed;
    WriteCause m_cause = WriteCause::None;
    int m_error = 0;
};

} // namespace loto6
