#include "history/historylock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace loto6 {

namespace {

constexpr std::chrono::milliseconds kPollInterval{5};

int openLockFile(const std::filesystem::path &lockFile)
{
    // Every change of the history starts here, so the history's folder in
    // the user's data folder appears with the first saved or imported draw.
    // When it cannot be made, the open below fails and the change with it.
    std::error_code ignored;
    std::filesystem::create_directories(lockFile.parent_path(), ignored);
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    // An existing lock file in a folder the user may not write still locks.
    return fd >= 0 ? fd : ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
}

} // namespace

HistoryLock::HistoryLock(std::filesystem::path history, std::chrono::milliseconds wait)
    : m_history(std::move(history)), m_fd(openLockFile(lockFileFor(m_history)))
{
    if (m_fd < 0) {
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            m_status = WriteResult::Busy;
            return;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    m_status = WriteResult::Ok;
}

HistoryLock::~HistoryLock()
{
    if (m_fd >= 0) {
        ::close(m_fd); // releases the lock
    }
}

std::filesystem::path HistoryLock::lockFileFor(const std::filesystem::path &history)
{
    std::filesystem::path lockFile = history;
    lockFile += ".lock";
    return lockFile;
}

} // namespace loto6
