// A writer that fails one step of a file's change: the n-th call (from 1) of
// any of open, changeMode, write, sync, close and rename fails with the given
// errno, as a full disk, a read-only disk or an I/O error would make it fail;
// every other call does the real thing. steps() counts the calls made, so a
// test can first count a change's steps and then fail each one in turn.
#pragma once

#include "history/filewriter.h"

#include <cerrno>
#include <string>
#include <unistd.h>

class StepFailingWriter final : public loto6::FileWriter
{
public:
    explicit StepFailingWriter(int failingStep = 0, int error = EIO)
        : m_failingStep(failingStep), m_error(error)
    {
    }

    long write(int fd, const char *data, std::size_t size) override
    {
        return fails() ? -1 : ::write(fd, data, size);
    }
    int sync(int fd) override { return fails() ? -1 : ::fsync(fd); }
    int open(const char *path, int flags, mode_t mode) override
    {
        return fails() ? -1 : FileWriter::open(path, flags, mode);
    }
    int changeMode(int fd, mode_t mode) override
    {
        return fails() ? -1 : FileWriter::changeMode(fd, mode);
    }
    int close(int fd) override
    {
        // A failing close still lets go of the descriptor, as close() does.
        const int closed = FileWriter::close(fd);
        return fails() ? -1 : closed;
    }
    int rename(const char *from, const char *to) override
    {
        return fails() ? -1 : FileWriter::rename(from, to);
    }

    int steps() const { return m_steps; }
    bool failed() const { return m_failingStep >= 1 && m_steps >= m_failingStep; }

private:
    bool fails()
    {
        if (++m_steps != m_failingStep) {
            return false;
        }
        errno = m_error;
        return true;
    }

    int m_failingStep;
    int m_error;
    int m_steps = 0;
};
