// Fuzz target for appending to the history when the disk gives out: the
// input's first four bytes say after how many bytes the writer fails (two
// bytes), how many it writes at a time, which sync fails, and which step of
// the temporary-and-rename sequence (open, mode, each write, sync, close,
// rename, the folder's open and sync) fails with which errno; the rest is the
// stored history (empty and flagged: no file yet), then, after a line
// "@@append@@", the records to append, one a line. An append that fails leaves
// the history byte for byte as it was (or absent); one that succeeds adds the
// records and nothing else; either way no temporary file is left.

#include "fuzz/fuzzsupport.h"
#include "history/drawhistory.h"
#include "history/games.h"
#include "history/historylock.h"
#include "tests/support/failingwriter.h"

#include <array>
#include <cerrno>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

using fuzz::check;

constexpr std::string_view kRecordsMark = "\n@@append@@\n";

std::optional<std::string> readIfPresent(const std::filesystem::path &file)
{
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        return std::nullopt;
    }
    return fuzz::readFile(file);
}

// The disk of FailingWriter, and besides one failing step of any kind.
class SequenceWriter final : public loto6::FileWriter
{
public:
    SequenceWriter(FailingWriter &disk, int failingStep, int error)
        : m_disk(disk), m_failingStep(failingStep), m_error(error)
    {
    }

    long write(int fd, const char *data, std::size_t size) override
    {
        return fails() ? -1 : m_disk.write(fd, data, size);
    }
    int sync(int fd) override { return fails() ? -1 : m_disk.sync(fd); }
    int open(const char *path, int flags, mode_t mode) override
    {
        return fails() ? -1 : FileWriter::open(path, flags, mode);
    }
    int changeMode(int fd, mode_t mode) override
    {
        return fails() ? -1 : FileWriter::changeMode(fd, mode);
    }
    int close(int fd) override
    {
        const int closed = FileWriter::close(fd);
        return fails() ? -1 : closed;
    }
    int rename(const char *from, const char *to) override
    {
        if (fails()) {
            return -1;
        }
        const int renamed = FileWriter::rename(from, to);
        m_renamed = renamed == 0;
        return renamed;
    }

    // True once the rename over the history was done.
    bool renamed() const { return m_renamed; }

private:
    bool fails()
    {
        if (++m_steps != m_failingStep) {
            return false;
        }
        errno = m_error;
        return true;
    }

    FailingWriter &m_disk;
    int m_failingStep;
    int m_error;
    int m_steps = 0;
    bool m_renamed = false;
};

// Only the history and its lock: no temporary file left behind.
bool onlyTheHistoryIn(const std::filesystem::path &folder)
{
    return std::ranges::all_of(std::filesystem::directory_iterator(folder), [](const auto &entry) {
        const std::string name = entry.path().filename().string();
        return name == "loto.dat" || name == "loto.dat.lock";
    });
}

bool lacksFinalLineEnd(std::string_view history)
{
    return !loto6::withoutByteOrderMark(history).empty() && history.back() != '\n' &&
           history.back() != '\r';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 4) {
        return 0;
    }
    constexpr std::array kErrors = {ENOSPC, EROFS, EACCES, EIO, EDQUOT, EPERM, EFBIG, EINTR};
    const std::size_t budget = data[0] | (std::size_t{data[1]} << 8);
    const std::size_t perCall = 1 + (data[2] & 0x0FU);
    const int failingSync = (data[2] >> 4) & 0x03;
    const bool noFile = (data[2] & 0x40U) != 0;
    const int failingStep = data[3] & 0x1F;
    const int error = kErrors[data[3] >> 5];
    const std::string_view body(reinterpret_cast<const char *>(data) + 4, size - 4);

    const std::size_t mark = body.find(kRecordsMark);
    const std::string before(body.substr(0, mark));
    const bool fileBefore = !noFile || !before.empty();
    std::vector<std::string> records = {"05,32,11,40,07,23,18,"};
    if (mark != std::string_view::npos) {
        records = loto6::splitLines(body.substr(mark + kRecordsMark.size()));
    }

    const std::filesystem::path file = loto6::historyPath(fuzz::workFolder(), loto6::loto6Game());
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    if (fileBefore) {
        fuzz::writeFile(file, before);
    }

    FailingWriter disk(budget, failingSync, perCall);
    SequenceWriter writer(disk, failingStep, error);
    loto6::WriteResult result = loto6::WriteResult::Failed;
    {
        const loto6::HistoryLock lock(file);
        check(lock.held());
        result = loto6::appendRecords(lock, records, writer).result;
    }

    // Nothing to add adds nothing, not even a missing line end.
    std::string appended = lacksFinalLineEnd(before) && !records.empty() ? "\r\n" : "";
    for (const std::string &record : records) {
        appended += record + "\r\n";
    }
    // The whole new content goes to the temporary file; the folder's sync
    // comes after the rename and cannot take it back.
    const std::size_t written = before.size() + appended.size();
    const std::optional<std::string> after = readIfPresent(file);
    check(onlyTheHistoryIn(file.parent_path()));
    if (records.empty()) {
        check(result == loto6::WriteResult::Ok);
        check(after.has_value() == fileBefore && (!after || *after == before));
    } else if (result == loto6::WriteResult::Ok) {
        check(budget >= written && writer.renamed());
        check(after.has_value() && *after == before + appended);
    } else {
        check(result == loto6::WriteResult::Failed);
        check(!writer.renamed());
        check(budget < written || failingSync == 1 || failingStep > 0);
        check(after.has_value() == fileBefore);
        check(!after || *after == before);
    }
    return 0;
}
