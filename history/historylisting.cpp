#include "history/historylisting.h"

#include <algorithm>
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
    const std::string_view text = withoutByteOrderMark(m_bytes);
    m_offset = m_bytes.size() - text.size();
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) {
        m_status = ReadStatus::Unreadable;
        return;
    }
    forEachLine(text, [this](std::size_t start, std::size_t) {
        if (m_lineCount % kLinesPerMark == 0) {
            m_marks.push_back(static_cast<std::uint32_t>(start));
        }
        ++m_lineCount;
    });
}

std::string_view HistoryListing::contents() const
{
    return std::string_view(m_bytes).substr(m_offset);
}

std::size_t HistoryListing::startOf(std::size_t i) const
{
    const std::string_view text = contents();
    std::size_t start = m_marks[i / kLinesPerMark];
    for (std::size_t skipped = 0; skipped < i % kLinesPerMark; ++skipped) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        const bool crLf = end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n';
        start = end + (crLf ? 2 : 1);
    }
    return start;
}

std::string_view HistoryListing::line(std::size_t i) const
{
    const std::string_view rest = contents().substr(startOf(i));
    return rest.substr(0, rest.find_first_of("\r\n")); // its line end left out
}

std::vector<Draw> drawsOf(const HistoryListing &listing, const Game &game)
{
    std::vector<Draw> draws;
    draws.reserve(listing.lineCount());
    listing.forEachLineFrom(
        0, [&draws, &game](std::string_view line) { draws.push_back(drawFromLine(line, game)); });
    return draws;
}

} // namespace loto6
