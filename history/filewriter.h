// Where the bytes of a change of a file go. Every file the program writes is
// written through this interface, step by step (open, write, sync, mode,
// close, rename), so that tests and fuzzers can make any step fail, as a full
// disk, a read-only disk or an I/O error would; the program itself uses
// SystemFileWriter, whose steps are the POSIX calls of the same names.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <sys/types.h>

namespace loto6 {

class FileWriter
{
public:
    virtual ~FileWriter() = default;
    // As POSIX write(): the number of bytes written (maybe fewer than asked),
    // or -1 with errno set.
    virtual long write(int fd, const char *data, std::size_t size) = 0;
    // As POSIX fsync(): 0, or -1 with errno set.
    virtual int sync(int fd) = 0;
    // As POSIX open(), fchmod(), close() and rename(): 0 (or the descriptor),
    // or -1 with errno set.
    virtual int open(const char *path, int flags, mode_t mode);
    virtual int changeMode(int fd, mode_t mode);
    virtual int close(int fd);
    virtual int rename(const char *from, const char *to);
};

class SystemFileWriter final : public FileWriter
{
public:
    long write(int fd, const char *data, std::size_t size) override;
    int sync(int fd) override;
};

// Writes every byte, going on after short writes; false on the first error.
bool writeAll(FileWriter &writer, int fd, std::string_view bytes);

// Syncs the folder that holds `file`, so that a new or renamed name in it is
// on the disk too.
bool syncFolderOf(FileWriter &writer, const std::filesystem::path &file);

} // namespace loto6
