#include "history/historylisting.h"

#include <limits>

namespace loto6 {

HistoryListing::HistoryListing(std::string contents) : m_bytes(std::move(contents))
{
    indexLines();
}

HistoryListing HistoryListing::read(const std::filesystem::path &file)
{
    FileContents read = readWholeFile(file, kLargestHistory);
    if (read.status != ReadStatus::Ok) {
        HistoryListing listing;
        listing.m_status = read.status;
        return listing;
    }
    return HistoryListing(std::move(read.bytes));
}

void HistoryListing::indexLines()
{
    const std::string_view contents = withoutByteOrderMark(m_bytes);
    m_offset = m_bytes.size() - contents.size();
    if (contents.size() > std::numeric_limits<std::uint32_t>::max()) {
        m_status = ReadStatus::Unreadable;
        return;
    }
    // Counted first, so the index is never copied while it grows.
    std::size_t lines = 0;
    forEachLine(contents, [&lines](std::size_t, std::size_t) { ++lines; });
    if (lines > kMostHistoryLines) {
        m_status = ReadStatus::TooLarge;
        return;
    }
    if (lines == 0) {
        return;
    }
    m_starts.reserve(lines + 1);
    forEachLine(contents, [this](std::size_t start, std::size_t) {
        m_starts.push_back(static_cast<std::uint32_t>(start));
    });
    m_starts.push_back(static_cast<std::uint32_t>(contents.size()));
}

std::string_view HistoryListing::line(std::size_t i) const
{
    const std::string_view contents = std::string_view(m_bytes).substr(m_offset);
    const std::string_view text = contents.substr(m_starts[i], m_starts[i + 1] - m_starts[i]);
    return text.substr(0, text.find_first_of("\r\n")); // its line end left out
}

} // namespace loto6
