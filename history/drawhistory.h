// The history file "loto.dat": one line per past draw, oldest first, each line
// the draw's numbers (main, then bonus) as two-digit fields, each followed by
// a comma ("05,32,11,40,07,23,18,"); history/draw.h reads them.
// Every access opens the file, reads or appends, and closes it again; the
// file's path is handed in by the caller.
#pragma once

#include "history/game.h"
#include "history/historyfingerprint.h"
#include "history/historylock.h"
#include "history/textfile.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace loto6 {

// The game's history file in that folder (Loto 6's loto.dat).
std::filesystem::path historyPath(const std::filesystem::path &folder, const Game &game);

class FileWriter;

// Appends each record followed by CR LF, after a CR LF first when the file's
// last line lacks its line end; creates the file when it is missing. The
// records are written unchanged (no check of their fields). The history is
// replaced whole (history/atomicfile.h): whatever fails and whenever the
// program is killed, it holds its old bytes or its complete new bytes, and a
// missing history stays missing or gets the complete content. Ok once the new
// content is synced and in place; Failed with the cause otherwise.
// With `expected`, nothing is written (Changed) unless the history is still
// what that fingerprint was taken of.
// The caller holds `lock` across whatever it read and checked before, so
// nobody else can write in between; a lock that is not held gives its status
// back and nothing is written; no records, nothing written.
WriteOutcome appendRecords(const HistoryLock &lock, const std::vector<std::string> &records,
                           FileWriter &writer,
                           const std::optional<HistoryFingerprint> &expected = std::nullopt);
WriteOutcome appendRecords(const HistoryLock &lock, const std::vector<std::string> &records);
// The same for a caller that has read the history under that lock already
// and found `before` (Ok or Missing): it is not read again.
WriteOutcome appendRecords(const HistoryLock &lock, const std::vector<std::string> &records,
                           const FileContents &before, FileWriter &writer);

// One record, under a lock of its own (Busy when it cannot be had in 2 s).
WriteOutcome appendRecord(const std::filesystem::path &file, std::string_view text,
                          const std::optional<HistoryFingerprint> &expected = std::nullopt);

} // namespace loto6
