// The tickets the user kept for coming draws: one file beside the history
// ("loto.dat" keeps "loto-tickets.csv"), UTF-8 CSV, a header line, then one
// ticket a line as the draw number and the ticket's numbers ascending, two
// digits each, lines ending in LF (for Loto 6):
//
//   回,数字1,数字2,数字3,数字4,数字5,数字6
//   2098,01,05,12,22,33,40
//
// Keeping adds lines and replaces the whole file atomically: it holds either
// everything it held before or everything it holds after, never a part.
#pragma once

#include "analysis/prize.h"
#include "history/atomicfile.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace loto6 {

class FileWriter;

// The header line: the draw column, then one column a number of the game's ticket.
std::string keptTicketsHeader(const Game &game);

// The kept tickets by draw number, each set in the order kept.
using KeptSets = std::map<int, std::vector<Ticket>>;

struct KeptRead
{
    bool ok = true;  // false: the file is there but cannot be read
    int badLine = 0; // when not ok: the first line that is no kept ticket, 0 for the whole file
    KeptSets sets;   // empty for a missing file
};

std::filesystem::path keptTicketsPath(const std::filesystem::path &historyFile);

KeptRead readKeptTickets(const Game &game, const std::filesystem::path &file);

// The file's text for these sets.
std::string keptTicketsText(const Game &game, const KeptSets &sets);

enum class KeepResult
{
    Kept,
    Unreadable, // the file there could not be read: left alone
    Busy,       // another copy of the program held the history's lock
    Failed      // could not be written: the file is as it was
};

struct KeepOutcome
{
    KeepResult status = KeepResult::Failed;
    int badLine = 0;                     // Unreadable: as KeptRead::badLine
    WriteCause cause = WriteCause::None; // Busy, Failed: why the file or the lock was not written
    int error = 0;                       // the errno behind the cause
    std::filesystem::path file; // the file not written: the kept file or the history's lock
};

// Adds the tickets to draw N's set in the file kept beside the history and
// writes it whole (history/atomicfile.h), all or nothing, under the history's
// lock, so that two running copies never lose each other's tickets. The
// folder is created when missing. The writer is for tests.
KeepOutcome keepTickets(const Game &game, const std::filesystem::path &historyFile, int drawNumber,
                        const std::vector<Ticket> &tickets);
KeepOutcome keepTickets(const Game &game, const std::filesystem::path &historyFile, int drawNumber,
                        const std::vector<Ticket> &tickets, FileWriter &writer);

} // namespace loto6
