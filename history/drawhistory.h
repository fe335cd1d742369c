// The history file "loto.dat": one line per past draw, oldest first, each line
// seven two-digit fields followed by a comma ("05,32,11,40,07,23,18,").
// Every access opens the file, reads or appends, and closes it again; the
// file's path is handed in by the caller.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace loto6 {

inline constexpr int kTableSlots = 601;
inline constexpr int kFieldsPerRecord = 7;
inline constexpr int kHighestNumber = 43;
inline constexpr std::string_view kHistoryFileName = "loto.dat";

// The draws the main window works on. Slot i holds the draw of sequence
// number i + 1 when the file fits the table; a longer file keeps only its
// newest lines, and fileLineCount still tells how many draws there are.
struct DrawTable
{
    std::array<std::string, kTableSlots> drawLines{};
    int drawCount = 0;
    int fileLineCount = 0;

    int nextDrawNumber() const { return fileLineCount + 1; }
    bool outgrewTable() const { return fileLineCount > drawCount; }
};

enum class ReadStatus { Ok, Missing, Unreadable };

struct HistoryLines
{
    ReadStatus status = ReadStatus::Ok;
    std::vector<std::string> lines;
};

// loto.dat in that folder.
std::filesystem::path historyPath(const std::filesystem::path &folder);

// Splits at CR LF, a lone LF or a lone CR; a last line without a line end
// still counts, and blank lines count too.
std::vector<std::string> splitLines(std::string_view contents);

HistoryLines readHistoryLines(const std::filesystem::path &file);

// Replaces the table by the file's lines. On failure the table is left empty.
ReadStatus loadHistory(const std::filesystem::path &file, DrawTable &table);

// The number in field k (0 to 6): the two characters at 3k, leading spaces
// skipped, digits up to the first non-digit, 0 when there are none.
int fieldValue(std::string_view line, int k);

// Appends text and CR LF in one write, creating the file and any missing
// folders above it. Returns false when nothing could be written for certain
// (folder not writable, disk full).
bool appendRecord(const std::filesystem::path &file, std::string_view text);

} // namespace loto6
