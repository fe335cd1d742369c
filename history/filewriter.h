// Where the bytes of an append go. The history writes through this interface so
// that tests can make a write or a sync fail part way, as a full disk or an I/O
// error would; the program itself uses SystemFileWriter.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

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
