#include "history/drawhistory.h"

#include "history/atomicfile.h"
#include "history/filewriter.h"
#include "history/historylisting.h"

namespace loto6 {

namespace {

// True when the content's last byte ends no line. Nothing but a byte-order
// mark counts as empty.
bool lacksFinalLineEnd(std::string_view bytes)
{
    if (bytes.empty() || bytes == kByteOrderMark) {
        return false;
    }
    return bytes.back() != '\n' && bytes.back() != '\r';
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

std::filesystem::path historyPath(const std::filesystem::path &folder, const Game &game)
{
    return folder / game.historyFileName;
}

WriteOutcome appendRecords(const HistoryLock &lock, const std::vector<std::string> &records,
                           FileWriter &writer, const std::optional<HistoryFingerprint> &expected)
{
    if (!lock.held()) {
        return {lock.status(), lock.cause(), lock.error(), true};
    }
    if (records.empty()) {
        return {WriteResult::Ok}; // nothing to add: not even a missing line end
    }
    const std::filesystem::path &file = lock.history();
    const FileContents before = readWholeFile(file, kLargestHistory);
    if (before.status == ReadStatus::Unreadable || before.status == ReadStatus::TooLarge) {
        const bool notAFile = before.kind != FileKind::Regular && before.kind != FileKind::Missing;
        return {WriteResult::Failed, notAFile ? WriteCause::NotAFile : WriteCause::Other, 0};
    }
    if (expected && fingerprintOf(before) != *expected) {
        return {WriteResult::Changed, WriteCause::None, 0, false, before};
    }
    return appendRecords(lock, records, before, writer);
}

WriteOutcome appendRecords(const HistoryLock &lock, const std::vector<std::string> &records,
                           const FileContents &before, FileWriter &writer)
{
    if (!lock.held()) {
        return {lock.status(), lock.cause(), lock.error(), true};
    }
    const std::filesystem::path &file = lock.history();
    std::string after = before.bytes;
    after += appendedBytes(lacksFinalLineEnd(before.bytes), records);
    const ReplaceResult replaced = replaceFile(file, after, writer);
    if (!replaced.ok()) {
        return {WriteResult::Failed, replaced.cause, replaced.error};
    }
    return {WriteResult::Ok, WriteCause::None, 0, false,
            FileContents{ReadStatus::Ok, std::move(after)}};
}

WriteOutcome appendRecords(const HistoryLock &lock, const std::vector<std::string> &records)
{
    SystemFileWriter writer;
    return appendRecords(lock, records, writer);
}

WriteOutcome appendRecord(const std::filesystem::path &file, std::string_view text,
                          const std::optional<HistoryFingerprint> &expected)
{
    const HistoryLock lock(file);
    SystemFileWriter writer;
    return appendRecords(lock, {std::string(text)}, writer, expected);
}

} // namespace loto6
