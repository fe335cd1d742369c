#include "history/drawhistory.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace loto6 {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// True when the file exists, is not empty and its last byte ends no line.
bool lacksFinalLineEnd(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in || !in.seekg(-1, std::ios::end)) {
        return false;
    }
    char last = 0;
    in.get(last);
    return in && last != '\n' && last != '\r';
}

} // namespace

std::filesystem::path historyPath(const std::filesystem::path &folder)
{
    return folder / kHistoryFileName;
}

std::vector<std::string> splitLines(std::string_view contents)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < contents.size()) {
        const char c = contents[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.emplace_back(contents.substr(start, i - start));
        const bool crLf = c == '\r' && i + 1 < contents.size() && contents[i + 1] == '\n';
        i += crLf ? 2 : 1;
        start = i;
    }
    if (start < contents.size()) {
        lines.emplace_back(contents.substr(start));
    }
    return lines;
}

HistoryLines readHistoryLines(const std::filesystem::path &file)
{
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        return {error ? ReadStatus::Unreadable : ReadStatus::Missing, {}};
    }
    std::ifstream in(file, std::ios::binary);
    if (!std::filesystem::is_regular_file(file, error) || !in) {
        return {ReadStatus::Unreadable, {}};
    }
    const std::string contents{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
    if (in.bad()) {
        return {ReadStatus::Unreadable, {}};
    }
    return {ReadStatus::Ok, splitLines(contents)};
}

ReadStatus loadHistory(const std::filesystem::path &file, DrawTable &table)
{
    HistoryLines read = readHistoryLines(file);
    const int total = static_cast<int>(read.lines.size());
    const int kept = std::min(total, kTableSlots);
    const auto newest = read.lines.end() - kept;
    std::move(newest, read.lines.end(), table.drawLines.begin());
    std::fill(table.drawLines.begin() + kept, table.drawLines.end(), std::string{});
    table.drawCount = kept;
    table.fileLineCount = total;
    return read.status;
}

int fieldValue(std::string_view line, int k)
{
    const std::size_t start = 3 * static_cast<std::size_t>(k);
    if (k < 0 || start >= line.size()) {
        return 0;
    }
    const std::string_view field = line.substr(start, 2);
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ') {
        ++i;
    }
    int value = 0;
    for (; i < field.size() && isDigit(field[i]); ++i) {
        value = value * 10 + (field[i] - '0');
    }
    return value;
}

bool appendRecord(const std::filesystem::path &file, std::string_view text)
{
    // The first draw saved into the user's data folder creates that folder;
    // when this fails, opening the file below fails and says so.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);

    std::string chunk = lacksFinalLineEnd(file) ? "\r\n" : "";
    chunk.append(text);
    chunk.append("\r\n");

    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (!out) {
        return false;
    }
    out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    out.flush();
    out.close();
    return !out.fail();
}

} // namespace loto6
