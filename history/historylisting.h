// The history's lines for a listing, read in one go and indexed: the file's
// bytes are kept as they are and each line is found through its start, so a
// file of millions of lines costs its own size and one number per line, not
// one string per line. Read, split and its byte-order mark left out as
// history/textfile.h says.
#pragma once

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
    std::size_t lineCount() const { return m_starts.empty() ? 0 : m_starts.size() - 1; }
    // Line i of the file (from 0), without its line end.
    std::string_view line(std::size_t i) const;
    // The file's bytes as read, a byte-order mark included.
    std::string_view bytes() const { return m_bytes; }
    // Where line i starts in the contents as given (a byte-order mark counted).
    std::size_t lineStartInBytes(std::size_t i) const { return m_offset + m_starts[i]; }

private:
    void indexLines();

    std::string m_bytes;
    // Where each line starts, then the end of the contents; four bytes each,
    // which is why a file of 4 GiB or more is not listed.
    std::vector<std::uint32_t> m_starts;
    std::size_t m_offset = 0; // past the byte-order mark
    ReadStatus m_status = ReadStatus::Ok;
};

} // namespace loto6
