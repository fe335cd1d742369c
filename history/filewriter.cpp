#include "history/filewriter.h"

#include <unistd.h>

namespace loto6 {

long SystemFileWriter::write(int fd, const char *data, std::size_t size)
{
    return ::write(fd, data, size);
}

int SystemFileWriter::sync(int fd)
{
    return ::fsync(fd);
}

} // namespace loto6
