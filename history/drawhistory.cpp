#include "history/drawhistory.h"

#include "history/filewriter.h"
#include "history/historylisting.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace loto6 {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Closes a file descriptor when it goes out of scope.
class FdCloser
{
public:
    explicit FdCloser(int fd) : m_fd(fd) {}
    ~FdCloser()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    FdCloser(const FdCloser &) = delete;
    FdCloser &operator=(const FdCloser &) = delete;

private:
    int m_fd;
};

// True when the file's last byte ends no line. A file holding nothing but a
// byte-order mark counts as empty.
bool lacksFinalLineEnd(int fd, off_t size)
{
    if (size == 0) {
        return false;
    }
    char last = 0;
    if (::pread(fd, &last, 1, size - 1) != 1) {
        return false;
    }
    if (size == static_cast<off_t>(kByteOrderMark.size())) {
        std::string head(kByteOrderMark.size(), '\0');
        if (::pread(fd, head.data(), head.size(), 0) == size && head == kByteOrderMark) {
            return false;
        }
    }
    return last != '\n' && last != '\r';
}

// Opens the history for appending, creating it when missing.
int openForAppend(const std::filesystem::path &file, bool &created)
{
    created = false;
    int fd = ::open(file.c_str(), O_RDWR | O_APPEND | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        created = fd >= 0;
    }
    return fd;
}

std::string appendedBytes(bool lineEndFirst, const std::vector<std::string> &records)
{
    std::string bytes = lineEndFirst ? "\r\n" : "";
    for (const std::string &record : records) {
        bytes.append(record);
        bytes.append("\r\n");
    }
    return bytes;
}

} // namespace

std::filesystem::path historyPath(const std::filesystem::path &folder)
{
    return folder / kHistoryFileName;
}

HistoryLines readHistoryLines(const std::filesystem::path &file)
{
    const FileContents read = readWholeFile(file);
    return {read.status, splitLines(withoutByteOrderMark(read.bytes))};
}

ReadStatus loadHistory(const std::filesystem::path &file, DrawTable &table)
{
    // Only the newest lines become strings, however long the file is.
    const HistoryListing read = HistoryListing::read(file);
    const std::size_t total = read.lineCount();
    const std::size_t kept = std::min<std::size_t>(total, kTableSlots);
    for (std::size_t slot = 0; slot < kept; ++slot) {
        table.drawLines[slot] = read.line(total - kept + slot);
    }
    std::fill(table.drawLines.begin() + static_cast<std::ptrdiff_t>(kept), table.drawLines.end(),
              std::string{});
    table.drawCount = static_cast<int>(kept);
    table.fileLineCount =
        static_cast<int>(std::min<std::size_t>(total, std::numeric_limits<int>::max()));
    return read.status();
}

int fieldValue(std::string_view line, int k)
{
    const std::size_t start = 3 * static_cast<std::size_t>(k);
    if (k < 0 || start >= line.size()) {
        return 0;
    }
    const std::string_view field = line.substr(start, 2);
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ') {
        ++i;
    }
    int value = 0;
    for (; i < field.size() && isDigit(field[i]); ++i) {
        value = value * 10 + (field[i] - '0');
    }
    return value;
}

WriteResult appendRecords(const HistoryLock &lock, const std::vector<std::string> &records,
                          FileWriter &writer)
{
    if (!lock.held() || records.empty()) {
        return lock.status(); // nothing to add: not even a missing line end
    }
    const std::filesystem::path &file = lock.history();
    bool created = false;
    const int fd = openForAppend(file, created);
    if (fd < 0) {
        return WriteResult::Failed;
    }
    const FdCloser closer(fd);
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        return WriteResult::Failed;
    }
    const off_t before = info.st_size;
    const std::string bytes = appendedBytes(lacksFinalLineEnd(fd, before), records);
    if (writeAll(writer, fd, bytes) && writer.sync(fd) == 0 &&
        (!created || syncFolderOf(writer, file))) {
        return WriteResult::Ok;
    }
    // Whatever part reached the file is taken back.
    if (created) {
        ::unlink(file.c_str());
    } else if (::ftruncate(fd, before) == 0) {
        ::fsync(fd);
    }
    return WriteResult::Failed;
}

WriteResult appendRecords(const HistoryLock &lock, const std::vector<std::string> &records)
{
    SystemFileWriter writer;
    return appendRecords(lock, records, writer);
}

WriteResult appendRecord(const std::filesystem::path &file, std::string_view text)
{
    const HistoryLock lock(file);
    return appendRecords(lock, {std::string(text)});
}

} // namespace loto6
