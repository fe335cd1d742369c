#include "history/filewriter.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace loto6 {

int FileWriter::open(const char *path, int flags, mode_t mode)
{
    return ::open(path, flags, mode);
}

int FileWriter::changeMode(int fd, mode_t mode)
{
    return ::fchmod(fd, mode);
}

int FileWriter::close(int fd)
{
    return ::close(fd);
}

int FileWriter::rename(const char *from, const char *to)
{
    return std::rename(from, to);
}

long SystemFileWriter::write(int fd, const char *data, std::size_t size)
{
    return ::write(fd, data, size);
}

int SystemFileWriter::sync(int fd)
{
    return ::fsync(fd);
}

bool writeAll(FileWriter &writer, int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const long written = writer.write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            if (written == 0) {
                errno = EIO;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool syncFolderOf(FileWriter &writer, const std::filesystem::path &file)
{
    const std::filesystem::path folder =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    const int fd = writer.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    const bool synced = writer.sync(fd) == 0;
    ::close(fd);
    return synced;
}

} // namespace loto6
