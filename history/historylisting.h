// The history's lines for a listing, read in one go and indexed: the file's
// bytes are kept as they are and the start of every 16th line is noted, so
// any history the reader takes costs little more than its own size, however
// short its lines (64 MB of bare line ends take 16 MB of index); a line is
// found by walking at most 15 lines on from the nearest noted start. Read,
// split and its byte-order mark left out as history/textfile.h says.
#pragma once

#include "history/draw.h"
#include "history/drawhistory.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace loto6 {

class HistoryListing
{
public:
    HistoryListing() = default;
    explicit HistoryListing(std::string contents);

    // Unreadable also for a file of 4 GiB or more.
    static HistoryListing read(const std::filesystem::path &file);

    ReadStatus status() const { return m_status; }
    std::size_t lineCount() const { return m_lineCount; }
    // Line i of the file (from 0), without its line end.
    std::string_view line(std::size_t i) const;
    // The file's bytes as read, a byte-order mark included.
    std::string_view bytes() const { return m_bytes; }
    // The bytes the lines are split from: a byte-order mark left out.
    std::string_view contents() const;
    // Calls found(text) for line first and each line after it, in order:
    // quicker than line(i) for many lines in a row.
    template<typename Found> void forEachLineFrom(std::size_t first, Found found) const
    {
        if (first >= m_lineCount) {
            return;
        }
        const std::string_view rest = contents().substr(startOf(first));
        forEachLine(rest, [&found, rest](std::size_t start, std::size_t end) {
            found(rest.substr(start, end - start));
        });
    }
    // Where line i starts in the contents as given (a byte-order mark counted).
    std::size_t lineStartInBytes(std::size_t i) const { return m_offset + startOf(i); }

private:
    static constexpr std::size_t kLinesPerMark = 16;

    void indexLines();
    std::size_t startOf(std::size_t i) const;

    std::string m_bytes;
    // Where lines 0, 16, 32, … start; four bytes each, which is why a file
    // of 4 GiB or more is not listed.
    std::vector<std::uint32_t> m_marks;
    std::size_t m_lineCount = 0;
    std::size_t m_offset = 0; // past the byte-order mark
    ReadStatus m_status = ReadStatus::Ok;
};

// Every line of the listing as a draw, oldest first.
std::vector<Draw> drawsOf(const HistoryListing &listing, const Game &game);

} // namespace loto6
