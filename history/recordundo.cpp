#include "history/recordundo.h"

#include "history/atomicfile.h"
#include "history/detailsfile.h"
#include "history/filewriter.h"
#include "history/historylisting.h"
#include "history/historylock.h"

namespace loto6 {

namespace {

std::filesystem::path withSuffix(const std::filesystem::path &file, const char *suffix)
{
    std::filesystem::path named = file;
    named += suffix;
    return named;
}

UndoOutcome failedWith(const ReplaceResult &replaced)
{
    return {UndoResult::Failed, replaced.cause, replaced.error};
}

} // namespace

std::filesystem::path backupFileFor(const std::filesystem::path &history)
{
    return withSuffix(history, ".bak");
}

LastRecord lastRecordOf(const HistoryListing &listing)
{
    LastRecord last;
    if (listing.status() == ReadStatus::Missing) {
        return last;
    }
    // A file that could not be read has the fingerprint of no readable file.
    last.fingerprint = listing.status() != ReadStatus::Ok && listing.bytes().empty()
                           ? fingerprintOf(FileContents{listing.status(), {}})
                           : fingerprintOf(listing.bytes());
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

LastRecord findLastRecord(const std::filesystem::path &file)
{
    FileContents read = readWholeFile(file, kLargestHistory);
    if (read.status != ReadStatus::Ok) {
        LastRecord last;
        last.fingerprint = fingerprintOf(read);
        last.status = read.status == ReadStatus::Missing ? LastRecord::Status::NothingToUndo
                                                         : LastRecord::Status::Unreadable;
        return last;
    }
    return lastRecordOf(HistoryListing(std::move(read.bytes)));
}

UndoOutcome removeLastRecord(const std::filesystem::path &file, const LastRecord &shown,
                             const Game &game, FileWriter &writer)
{
    if (shown.status != LastRecord::Status::Found) {
        return {UndoResult::NothingToUndo};
    }
    const HistoryLock lock(file);
    if (!lock.held()) {
        return {lock.status() == WriteResult::Busy ? UndoResult::Busy : UndoResult::Failed,
                lock.cause(), lock.error(), true};
    }
    FileContents read = readWholeFile(file, kLargestHistory);
    if (fingerprintOf(read) != shown.fingerprint) {
        UndoOutcome changed{UndoResult::Changed};
        changed.now.history = std::move(read);
        return changed;
    }
    if (read.status != ReadStatus::Ok) {
        return {UndoResult::Failed, WriteCause::Other, 0};
    }
    const HistoryListing listing(read.bytes);
    const std::size_t keptBytes = listing.lineStartInBytes(listing.lineCount() - 1);
    // The backup first: once the history is replaced, the undone draw is
    // still in the backup.
    if (const ReplaceResult backedUp = replaceFile(backupFileFor(file), read.bytes, writer);
        !backedUp.ok()) {
        return failedWith(backedUp);
    }
    if (const ReplaceResult replaced =
            replaceFile(file, std::string_view(read.bytes).substr(0, keptBytes), writer);
        !replaced.ok()) {
        return failedWith(replaced);
    }
    // A row left behind for the undone draw would be ignored anyway, the
    // history being the truth, so its failure does not fail the undo.
    DetailsWritten details =
        dropDetailsFrom(lock, static_cast<int>(listing.lineCount()), writer, game);
    UndoOutcome undone{UndoResult::Ok};
    undone.now.history = FileContents{ReadStatus::Ok, read.bytes.substr(0, keptBytes)};
    undone.now.details = std::move(details.bytes);
    return undone;
}

UndoOutcome removeLastRecord(const std::filesystem::path &file, const LastRecord &shown,
                             const Game &game)
{
    SystemFileWriter writer;
    return removeLastRecord(file, shown, game, writer);
}

} // namespace loto6
