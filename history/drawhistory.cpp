#include "history/drawhistory.h"

#include "history/filewriter.h"
#include "history/historylisting.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <limits>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace loto6 {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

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

std::string_view withoutByteOrderMark(std::string_view contents)
{
    if (contents.starts_with(kByteOrderMark)) {
        contents.remove_prefix(kByteOrderMark.size());
    }
    return contents;
}

std::vector<std::string> splitLines(std::string_view contents)
{
    std::vector<std::string> lines;
    if (contents.empty()) {
        return lines;
    }
    // The next CR and the next LF, each looked for with memchr again only
    // once passed: a byte-by-byte loop is several times slower.
    const auto next = [contents](char c, std::size_t from) {
        const void *found = std::memchr(contents.data() + from, c, contents.size() - from);
        return found == nullptr
                   ? contents.size()
                   : static_cast<std::size_t>(static_cast<const char *>(found) - contents.data());
    };
    std::size_t start = 0;
    std::size_t nextCr = next('\r', 0);
    std::size_t nextLf = next('\n', 0);
    while (start < contents.size()) {
        if (nextCr < start) {
            nextCr = next('\r', start);
        }
        if (nextLf < start) {
            nextLf = next('\n', start);
        }
        const std::size_t end = std::min(nextCr, nextLf);
        lines.emplace_back(contents.substr(start, end - start));
        if (end == contents.size()) {
            break;
        }
        const bool crLf = end == nextCr && nextLf == end + 1;
        start = end + (crLf ? 2 : 1);
    }
    return lines;
}

HistoryLines readHistoryLines(const std::filesystem::path &file)
{
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        return {error ? ReadStatus::Unreadable : ReadStatus::Missing, {}};
    }
    std::ifstream in(file, std::ios::binary);
    if (!std::filesystem::is_regular_file(file, error) || !in) {
        return {ReadStatus::Unreadable, {}};
    }
    const std::string contents{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
    if (in.bad()) {
        return {ReadStatus::Unreadable, {}};
    }
    return {ReadStatus::Ok, splitLines(withoutByteOrderMark(contents))};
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
