#include "history/recordundo.h"

#include "history/detailsfile.h"
#include "history/filewriter.h"
#include "history/historylisting.h"
#include "history/historylock.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace loto6 {

namespace {

std::filesystem::path withSuffix(const std::filesystem::path &file, const char *suffix)
{
    std::filesystem::path named = file;
    named += suffix;
    return named;
}

// The file's bytes; nothing when it cannot be read. A missing file reads as
// empty.
std::optional<std::string> readBytes(const std::filesystem::path &file)
{
    FileContents read = readWholeFile(file);
    if (read.status == ReadStatus::Missing) {
        return std::string();
    }
    if (read.status != ReadStatus::Ok) {
        return std::nullopt;
    }
    return std::move(read.bytes);
}

std::size_t hashOf(const std::string &bytes)
{
    return std::hash<std::string>{}(bytes);
}

// Writes `bytes` to a synced temporary file beside `file`, with the given
// permissions, and renames it over `file`, which is thus either untouched or
// wholly replaced. Nothing has changed when this fails.
bool replaceFile(const std::filesystem::path &file, std::string_view bytes, mode_t mode,
                 FileWriter &writer)
{
    const std::filesystem::path temporary = withSuffix(file, ".tmp");
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    const bool written =
        ::fchmod(fd, mode) == 0 && writeAll(writer, fd, bytes) && writer.sync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), file.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace

std::filesystem::path backupFileFor(const std::filesystem::path &history)
{
    return withSuffix(history, ".bak");
}

LastRecord findLastRecord(const std::filesystem::path &file)
{
    LastRecord last;
    std::optional<std::string> bytes = readBytes(file);
    if (!bytes) {
        last.status = LastRecord::Status::Unreadable;
        return last;
    }
    last.fileSize = bytes->size();
    last.fileHash = hashOf(*bytes);
    const HistoryListing listing(std::move(*bytes));
    if (listing.status() != ReadStatus::Ok) {
        last.status = LastRecord::Status::Unreadable;
        return last;
    }
    if (listing.lineCount() == 0) {
        return last;
    }
    last.status = LastRecord::Status::Found;
    last.number = listing.lineCount();
    last.line = std::string(listing.line(listing.lineCount() - 1));
    return last;
}

UndoResult removeLastRecord(const std::filesystem::path &file, const LastRecord &shown,
                            FileWriter &writer)
{
    if (shown.status != LastRecord::Status::Found) {
        return UndoResult::NothingToUndo;
    }
    const HistoryLock lock(file);
    if (!lock.held()) {
        return lock.status() == WriteResult::Busy ? UndoResult::Busy : UndoResult::Failed;
    }
    std::optional<std::string> bytes = readBytes(file);
    if (!bytes) {
        return UndoResult::Failed;
    }
    if (bytes->size() != shown.fileSize || hashOf(*bytes) != shown.fileHash) {
        return UndoResult::Changed;
    }
    struct stat info = {};
    if (::stat(file.c_str(), &info) != 0) {
        return UndoResult::Changed; // gone since it was shown
    }
    const mode_t mode = info.st_mode & 07777;
    const HistoryListing listing(*bytes);
    const std::size_t keptBytes = listing.lineStartInBytes(listing.lineCount() - 1);
    const std::filesystem::path backup = backupFileFor(file);
    if (!replaceFile(backup, *bytes, mode, writer) || !syncFolderOf(writer, backup) ||
        !replaceFile(file, std::string_view(*bytes).substr(0, keptBytes), mode, writer)) {
        return UndoResult::Failed;
    }
    // The history is replaced by now: a failing sync of its folder cannot
    // take that back, and calling it a failure would invite a second undo.
    syncFolderOf(writer, file);
    // A row left behind for the undone draw would be ignored anyway, the
    // history being the truth, so its failure does not fail the undo.
    dropDetailsFrom(lock, static_cast<int>(listing.lineCount()), writer);
    return UndoResult::Ok;
}

UndoResult removeLastRecord(const std::filesystem::path &file, const LastRecord &shown)
{
    SystemFileWriter writer;
    return removeLastRecord(file, shown, writer);
}

} // namespace loto6
