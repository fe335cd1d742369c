// A writer that stands for a disk that fills up: it writes at most `budget`
// bytes (a few at a time, as a real write may), then fails with ENOSPC; the
// sync numbered `failingSync` (from 1) fails with EIO.
#pragma once

#include "history/filewriter.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

class FailingWriter final : public loto6::FileWriter
{
public:
    explicit FailingWriter(std::size_t budget, int failingSync = 0, std::size_t perCall = 3)
        : m_budget(budget), m_failingSync(failingSync), m_perCall(perCall)
    {
    }

    long write(int fd, const char *data, std::size_t size) override
    {
        if (m_budget == 0) {
            errno = ENOSPC;
            return -1;
        }
        const long written = ::write(fd, data, std::min({size, m_budget, m_perCall}));
        if (written > 0) {
            m_budget -= static_cast<std::size_t>(written);
        }
        return written;
    }

    int sync(int fd) override
    {
        if (++m_syncs == m_failingSync) {
            errno = EIO;
            return -1;
        }
        return ::fsync(fd);
    }

    int syncs() const { return m_syncs; }
    // True once the failing sync has been reached.
    bool syncFailed() const { return m_failingSync >= 1 && m_syncs >= m_failingSync; }

private:
    std::size_t m_budget;
    int m_failingSync;
    std::size_t m_perCall;
    int m_syncs = 0;
};
