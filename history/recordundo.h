// Undo of the last saved draw: the only change that ever rewrites the history
// instead of appending to it. First the last line is looked up and shown to
// the user; once confirmed, it is removed under the history's lock, and only
// if the file is still exactly what was shown:
//   1. the whole previous content is kept as "loto.dat.bak" beside it;
//   2. the content without its last line is written to "loto.dat.tmp",
//      synced, and renamed over "loto.dat"; the folder is synced.
// A failure at any step leaves loto.dat as it was. Once it is replaced, the
// undone draw's row goes from the details file too (history/detailsfile.h).
#pragma once

#include "history/drawhistory.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace loto6 {

class FileWriter;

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
    std::size_t fileSize = 0;
    std::size_t fileHash = 0;
};

// NothingToUndo for a missing or empty file (a byte-order mark alone counts
// as empty).
LastRecord findLastRecord(const std::filesystem::path &file);

enum class UndoResult
{
    Ok,
    Failed,
    Busy,
    Changed,
    NothingToUndo
};

UndoResult removeLastRecord(const std::filesystem::path &file, const LastRecord &shown,
                            FileWriter &writer);
UndoResult removeLastRecord(const std::filesystem::path &file, const LastRecord &shown);

std::filesystem::path backupFileFor(const std::filesystem::path &history);

} // namespace loto6
