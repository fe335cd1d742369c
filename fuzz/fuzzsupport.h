// What every fuzz target shares: the check that stops the run, a folder of
// its own for the files it writes, and a cheap repeatable random source.
#pragma once

#include "predict/randomsource.h"

#include <cstdint>
#include <cstdlib>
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

// Removed first: cutting a file's blocks back costs more than a new file.
inline void writeFile(const std::filesystem::path &file, std::string_view contents)
{
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    out.close();
    check(!out.fail());
}

inline std::string readFile(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    check(static_cast<bool>(in));
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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
