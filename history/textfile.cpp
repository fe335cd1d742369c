#include "history/textfile.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace loto6 {

FileContents readWholeFile(const std::filesystem::path &file, std::uintmax_t largest)
{
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        return {error ? ReadStatus::Unreadable : ReadStatus::Missing, {}};
    }
    std::ifstream in(file, std::ios::binary);
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!std::filesystem::is_regular_file(file, error) || !in || error) {
        return {ReadStatus::Unreadable, {}};
    }
    if (size > largest) {
        return {ReadStatus::TooLarge, {}};
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    if (in.bad()) {
        return {ReadStatus::Unreadable, {}};
    }
    bytes.resize(static_cast<std::size_t>(in.gcount())); // in case it shrank meanwhile
    // ... or grew: what was appended since the size was taken is read too.
    if (in && in.peek() != std::char_traits<char>::eof()) {
        bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad() || bytes.size() > largest) {
            return {in.bad() ? ReadStatus::Unreadable : ReadStatus::TooLarge, {}};
        }
    }
    return {ReadStatus::Ok, std::move(bytes)};
}

std::string_view withoutByteOrderMark(std::string_view contents)
{
    if (contents.starts_with(kByteOrderMark)) {
        contents.remove_prefix(kByteOrderMark.size());
    }
    return contents;
}

LineEndFinder::LineEndFinder(std::string_view contents)
    : m_contents(contents), m_cr(find('\r', 0)), m_lf(find('\n', 0))
{
}

std::size_t LineEndFinder::next(std::size_t from)
{
    if (m_cr < from) {
        m_cr = find('\r', from);
    }
    if (m_lf < from) {
        m_lf = find('\n', from);
    }
    return std::min(m_cr, m_lf);
}

std::size_t LineEndFinder::find(char c, std::size_t from) const
{
    if (from >= m_contents.size()) {
        return m_contents.size();
    }
    const void *at = std::memchr(m_contents.data() + from, c, m_contents.size() - from);
    return at ? static_cast<std::size_t>(static_cast<const char *>(at) - m_contents.data())
              : m_contents.size();
}

std::vector<std::string> splitLines(std::string_view contents)
{
    std::vector<std::string> lines;
    forEachLine(contents, [&lines, contents](std::size_t start, std::size_t end) {
        lines.emplace_back(contents.substr(start, end - start));
    });
    return lines;
}

} // namespace loto6
