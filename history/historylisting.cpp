#include "history/historylisting.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <limits>
#include <system_error>

namespace loto6 {

HistoryListing::HistoryListing(std::string contents) : m_bytes(std::move(contents))
{
    indexLines();
}

HistoryListing HistoryListing::read(const std::filesystem::path &file)
{
    HistoryListing listing;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        listing.m_status = error ? ReadStatus::Unreadable : ReadStatus::Missing;
        return listing;
    }
    std::ifstream in(file, std::ios::binary);
    const auto size = std::filesystem::file_size(file, error);
    if (!std::filesystem::is_regular_file(file, error) || !in || error) {
        listing.m_status = ReadStatus::Unreadable;
        return listing;
    }
    std::string contents(size, '\0');
    in.read(contents.data(), static_cast<std::streamsize>(size));
    contents.resize(static_cast<std::size_t>(in.gcount())); // in case it shrank meanwhile
    if (in.bad()) {
        listing.m_status = ReadStatus::Unreadable;
        return listing;
    }
    return HistoryListing(std::move(contents));
}

namespace {

// Finds line ends fast: the next CR and the next LF are each looked up with
// memchr only once the scan has passed the one found before, so every byte is
// looked at about twice however the lines are made.
class LineEndFinder
{
public:
    explicit LineEndFinder(std::string_view contents)
        : m_contents(contents), m_cr(find('\r', 0)), m_lf(find('\n', 0))
    {
    }

    // The first CR or LF at or after `from`, or the end.
    std::size_t next(std::size_t from)
    {
        if (m_cr < from) {
            m_cr = find('\r', from);
        }
        if (m_lf < from) {
            m_lf = find('\n', from);
        }
        return std::min(m_cr, m_lf);
    }

private:
    std::size_t find(char c, std::size_t from) const
    {
        const void *at = std::memchr(m_contents.data() + from, c, m_contents.size() - from);
        return at ? static_cast<std::size_t>(static_cast<const char *>(at) - m_contents.data())
                  : m_contents.size();
    }

    std::string_view m_contents;
    std::size_t m_cr;
    std::size_t m_lf;
};

// Calls found(start) for every line's start, in order.
template<typename Found> void forEachLineStart(std::string_view contents, Found found)
{
    LineEndFinder finder(contents);
    std::size_t start = 0;
    while (start < contents.size()) {
        found(start);
        const std::size_t end = finder.next(start);
        if (end == contents.size()) {
            return;
        }
        const bool crLf =
            contents[end] == '\r' && end + 1 < contents.size() && contents[end + 1] == '\n';
        start = end + (crLf ? 2 : 1);
    }
}

} // namespace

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
    forEachLineStart(contents, [&lines](std::size_t) { ++lines; });
    if (lines == 0) {
        return;
    }
    m_starts.reserve(lines + 1);
    forEachLineStart(contents, [this](std::size_t start) {
        m_starts.push_back(static_cast<std::uint32_t>(start));
    });
    m_starts.push_back(static_cast<std::uint32_t>(contents.size()));
}

std::string_view HistoryListing::line(std::size_t i) const
{
    const std::string_view contents = std::string_view(m_bytes).substr(m_offset);
    std::string_view text = contents.substr(m_starts[i], m_starts[i + 1] - m_starts[i]);
    if (text.ends_with("\r\n")) {
        text.remove_suffix(2);
    } else if (text.ends_with('\r') || text.ends_with('\n')) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace loto6
