// Undo of the last saved draw. First the last line is looked up and shown to
// the user; once confirmed, it is removed under the history's lock, and only
// if the file is still exactly what was shown:
//   1. the whole previous content is kept as "loto.dat.bak" beside it;
//   2. the history is replaced by its content without its last line.
// Both files are replaced whole (history/atomicfile.h), so a failure or a
// kill at any step leaves loto.dat as it was or without its last line. Once
// it is replaced, the undone draw's row goes from the details file too
// (history/detailsfile.h).
#pragma once

#include "history/drawhistory.h"
#include "history/filesnow.h"
#include "history/game.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace loto6 {

class FileWriter;
class HistoryListing;

struct LastRecord
{
    enum class Status
    {
        Found,
        NothingToUndo,
        Unreadable
    };

    Status status = Status::NothingToUndo;
    std::size_t number = 0; // the line's number in the file, from 1
    std::string line;       // without its line end
    // What the file held when it was looked at, to notice a change.
    HistoryFingerprint fingerprint;
};

// NothingToUndo for a missing or empty file (a byte-order mark alone counts
// as empty).
LastRecord findLastRecord(const std::filesystem::path &file);
// The same of a reading already made.
LastRecord lastRecordOf(const HistoryListing &listing);

enum class UndoResult
{
    Ok,
    Failed,
    Busy,
    Changed,
    NothingToUndo
};

// The result, and when Failed its cause.
struct UndoOutcome
{
    UndoResult result = UndoResult::Failed;
    WriteCause cause = WriteCause::None;
    int error = 0;
    bool atLock = false; // the lock file could not be made, so nothing was tried
    // The files as the undo left them: the history and the details when Ok,
    // the history as found when Changed.
    FilesNow now{};

    friend bool operator==(const UndoOutcome &outcome, UndoResult result)
    {
        return outcome.result == result;
    }
};

UndoOutcome removeLastRecord(const std::filesystem::path &file, const LastRecord &shown,
                             const Game &game, FileWriter &writer);
UndoOutcome removeLastRecord(const std::filesystem::path &file, const LastRecord &shown,
                             const Game &game);

std::filesystem::path backupFileFor(const std::filesystem::path &history);

} // namespace loto6
