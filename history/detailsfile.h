// The details of the draws (history/drawdetails.h) kept in a file beside the
// history: "loto.dat" has "loto-details.csv" (a history "x.dat" has
// "x-details.csv"), in the game's published CSV layout (history/publishedcsv.h), UTF-8 without a
// byte-order mark, the header row first, then one row per draw that has details, in draw order,
// each line ending in CR LF.
//
// The history is the truth. A row for a draw the history does not hold is
// ignored; a row whose numbers differ from the history's draw (the same six
// main numbers in any order and the same bonus numbers are needed) is dropped, and
// said so. A file that cannot be read as that layout at all is set aside,
// renamed to "loto-details.csv.bad" (replacing an older one), and said so;
// the history works the same with or without details.
//
// The file is only ever written whole, under the history's lock, through a
// synced temporary file renamed over it: an import rewrites it from the
// history and the file it imports, and the undo of the last draw drops that
// draw's row. A draw saved from the keypad has no row until an import
// brings one.
#pragma once

#include "history/drawdetails.h"
#include "history/game.h"
#include "history/historylock.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace loto6 {

class FileWriter;
class HistoryListing;

std::filesystem::path detailsFileFor(const std::filesystem::path &history);
std::filesystem::path setAsideFileFor(const std::filesystem::path &detailsFile);

struct DetailsRows
{
    bool readable = true;
    std::vector<DrawDetails> rows; // in the file's order, draw numbers ascending
    // Why the bytes are not a details file, in Japanese, when not readable.
    std::string problem;
};

// A missing or empty file has no rows and is readable.
DetailsRows parseDetailsFile(std::string_view bytes, const Game &game);

struct DetailsRead
{
    DetailsByDraw details; // up to the newest draw with details, at most the history's length
    // What the user should know, in Japanese (UTF-8): rows dropped, a file
    // set aside. Empty when all went well.
    std::vector<std::string> messages;
};

// The rows that agree with the history, placed by draw number.
DetailsRead detailsAgreeingWith(const std::vector<DrawDetails> &rows,
                                const std::vector<Draw> &history);

// Reads the details file of historyFile against the history's draws. A file
// that cannot be read is set aside under the history's lock (when the lock
// cannot be had soon, it is left for the next reading).
DetailsRead readDrawDetails(const std::filesystem::path &historyFile,
                            const std::vector<Draw> &history, const Game &game);
DetailsRead readDrawDetails(const std::filesystem::path &historyFile, const HistoryListing &history,
                            const Game &game);
// The same for a caller that holds the lock already.
DetailsRead readDrawDetails(const HistoryLock &lock, const std::vector<Draw> &history,
                            const Game &game);

// The whole file: the header and a row for each draw with details, CR LF.
std::string detailsFileText(const DetailsByDraw &details, const Game &game);

// Replaces the details file with these details, all or nothing; Ok without
// writing when the file already holds exactly that, or when there are no
// details and no file.
WriteResult writeDrawDetails(const HistoryLock &lock, const DetailsByDraw &details,
                             FileWriter &writer, const Game &game);

// After the history lost its draws from `firstDropped` on: the file without
// their rows (nothing is written when it has none). A file that cannot be
// read is left alone.
WriteResult dropDetailsFrom(const HistoryLock &lock, int firstDropped, FileWriter &writer,
                            const Game &game);

} // namespace loto6
