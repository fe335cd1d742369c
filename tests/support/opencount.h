// How often the files of a folder are opened while it is watched (inotify),
// to tell how many times the program reads a file: a file that is missing
// or only stat()ed is not counted. Each open is followed by its close, so
// that two opens in a row are never merged into one event.
#pragma once

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>

class OpenCount
{
public:
    explicit OpenCount(const std::filesystem::path &folder)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd < 0 || inotify_add_watch(m_fd, folder.c_str(),
                                          IN_OPEN | IN_CLOSE_WRITE | IN_CLOSE_NOWRITE) < 0) {
            throw std::runtime_error("cannot watch " + folder.string() + ": " +
                                     std::strerror(errno));
        }
    }
    ~OpenCount() { ::close(m_fd); }
    OpenCount(const OpenCount &) = delete;
    OpenCount &operator=(const OpenCount &) = delete;

    // The opens of the file of that name since the last call for it (or
    // since watching began).
    int take(const std::string &name)
    {
        collect();
        const int count = m_opens[name];
        m_opens[name] = 0;
        return count;
    }

private:
    void collect()
    {
        alignas(inotify_event) std::array<char, 16384> buffer{};
        for (;;) {
            const ssize_t got = ::read(m_fd, buffer.data(), buffer.size());
            if (got <= 0) {
                return; // EAGAIN: nothing more for now
            }
            for (ssize_t at = 0; at < got;) {
                inotify_event event{};
                std::memcpy(&event, buffer.data() + at, sizeof event);
                if ((event.mask & IN_OPEN) != 0 && event.len > 0) {
                    ++m_opens[std::string(buffer.data() + at + sizeof event)];
                }
                at += static_cast<ssize_t>(sizeof event + event.len);
            }
        }
    }

    int m_fd = -1;
    std::map<std::string, int> m_opens;
};
