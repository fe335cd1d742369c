// Where the bytes of an append go. The history writes through this interface so
// that tests can make a write or a sync fail part way, as a full disk or an I/O
// error would; the program itself uses SystemFileWriter.
#pragma once

#include <cstddef>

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

} // namespace loto6
