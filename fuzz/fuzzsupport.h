// What every fuzz target shares: the check that stops the run, a folder of
// its own for the files it writes, and a cheap repeatable random source.
#pragma once

#include "history/textfile.h"
#include "predict/randomsource.h"

#include <algorithm>
#include <cerrno>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace fuzz {

// A broken invariant stops the run at once: libFuzzer keeps the input, the
// replay test fails.
inline void check(bool condition)
{
    if (!condition) {
        __builtin_trap();
    }
}

// A fresh folder under the system's temporary folder for the whole run of the
// process, removed when the process ends normally.
class WorkFolder
{
public:
    WorkFolder()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "loto6-fuzz-XXXXXX").string();
        check(mkdtemp(pattern.data()) != nullptr);
        m_path = pattern;
    }
    ~WorkFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    WorkFolder(const WorkFolder &) = delete;
    WorkFolder &operator=(const WorkFolder &) = delete;

    const std::filesystem::path &path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

inline const std::filesystem::path &workFolder()
{
    static const WorkFolder folder;
    return folder.path();
}

// One file written with plain system calls, the only file-system work most
// inputs make: a stream and a path query cost more than the write itself.
// Removed first: cutting a file's blocks back costs more than a new file.
inline void writeFile(const std::filesystem::path &file, std::string_view contents)
{
    ::unlink(file.c_str());
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    check(fd >= 0);
    std::size_t done = 0;
    while (done < contents.size()) {
        const ssize_t written = ::write(fd, contents.data() + done, contents.size() - done);
        check(written > 0);
        done += static_cast<std::size_t>(written);
    }
    check(::close(fd) == 0);
}

inline std::string readFile(const std::filesystem::path &file)
{
    loto6::FileContents read = loto6::readWholeFile(file);
    check(read.status == loto6::ReadStatus::Ok);
    return std::move(read.bytes);
}

// FNV-1a: the same bytes, the same choices.
inline std::uint64_t hashOf(std::string_view bytes)
{
    std::uint64_t h = 1469598103934665603ULL;
    for (const char c : bytes) {
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    return h;
}

// A linear congruential generator: cheap, and the same seed always gives the
// same sequence.
class LcgRandom final : public loto6::RandomSource
{
public:
    explicit LcgRandom(std::uint64_t seed) : m_state(seed) {}

    double next() override
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(m_state >> 11) * 0x1.0p-53;
    }

    void fill(std::span<double> values) override
    {
        for (double &value : values) {
            value = LcgRandom::next();
        }
    }

private:
    std::uint64_t m_state;
};

} // namespace fuzz
