#include "analysis/keptticketsfile.h"

#include "analysis/ticketcheck.h"
#include "history/drawhistory.h"
#include "history/filewriter.h"
#include "history/historylock.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

namespace loto6 {

namespace {

// The header's column names are part of the file's layout, not wording: files
// written before must still be read, whatever the texts say.
constexpr std::string_view kDrawColumn = "回";
constexpr std::string_view kNumberColumn = "数字"; // then the number's place, from 1

std::optional<int> fieldNumber(std::string_view field)
{
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size() || field.empty()) {
        return std::nullopt;
    }
    return value;
}

std::vector<std::string_view> fieldsOf(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t comma = line.find(',', start);
        fields.push_back(line.substr(start, comma - start));
        if (comma == std::string_view::npos) {
            return fields;
        }
        start = comma + 1;
    }
}

// One kept line: the draw and a ticket of the game's size, different numbers
// of the game's range.
std::optional<std::pair<int, Ticket>> keptLine(const Game &game, std::string_view line)
{
    const std::vector<std::string_view> fields = fieldsOf(line);
    if (fields.size() != static_cast<std::size_t>(game.ticketNumbers()) + 1) {
        return std::nullopt;
    }
    const std::optional<int> draw = fieldNumber(fields[0]);
    if (!draw || *draw < 1) {
        return std::nullopt;
    }
    Ticket ticket(static_cast<std::size_t>(game.ticketNumbers()));
    for (std::size_t i = 0; i < ticket.size(); ++i) {
        const std::optional<int> n = fieldNumber(fields[i + 1]);
        if (!n || *n < 1 || *n > game.highestNumber) {
            return std::nullopt;
        }
        ticket[i] = *n;
    }
    std::sort(ticket.begin(), ticket.end());
    if (std::adjacent_find(ticket.begin(), ticket.end()) != ticket.end()) {
        return std::nullopt;
    }
    return std::pair{*draw, ticket};
}

} // namespace

std::string keptTicketsHeader(const Game &game)
{
    std::string header(kDrawColumn);
    for (int i = 1; i <= game.ticketNumbers(); ++i) {
        header += ',' + std::string(kNumberColumn) + std::to_string(i);
    }
    return header;
}

std::filesystem::path keptTicketsPath(const std::filesystem::path &historyFile)
{
    return historyFile.parent_path() / (historyFile.stem().string() + "-tickets.csv");
}

KeptRead readKeptTickets(const Game &game, const std::filesystem::path &file)
{
    KeptRead result;
    std::error_code error;
    if (!std::filesystem::exists(file, error) && !error) {
        return result;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream contents;
    contents << in.rdbuf();
    if (!in && !in.eof()) {
        return {false, 0, {}};
    }
    const std::vector<std::string> lines = splitLines(withoutByteOrderMark(contents.str()));
    const std::string header = keptTicketsHeader(game);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string &line = lines[i];
        if (line.empty() || (i == 0 && line == header)) {
            continue;
        }
        const auto kept = keptLine(game, line);
        if (!kept) {
            return {false, static_cast<int>(i + 1), {}};
        }
        result.sets[kept->first].push_back(kept->second);
    }
    return result;
}

std::string keptTicketsText(const Game &game, const KeptSets &sets)
{
    std::string text = keptTicketsHeader(game);
    text += '\n';
    for (const auto &[draw, tickets] : sets) {
        for (const Ticket &ticket : tickets) {
            text += std::to_string(draw) + ',' + ticketText(ticket) + '\n';
        }
    }
    return text;
}

KeepOutcome keepTickets(const Game &game, const std::filesystem::path &historyFile, int drawNumber,
                        const std::vector<Ticket> &tickets, FileWriter &writer)
{
    const HistoryLock lock(historyFile);
    if (!lock.held()) {
        return {lock.status() == WriteResult::Busy ? KeepResult::Busy : KeepResult::Failed, 0,
                lock.cause(), lock.error(), HistoryLock::lockFileFor(historyFile)};
    }
    const std::filesystem::path file = keptTicketsPath(historyFile);
    removeLeftoverTemporaries(file);
    KeptRead kept = readKeptTickets(game, file);
    if (!kept.ok) {
        return {KeepResult::Unreadable, kept.badLine, WriteCause::None, 0, file};
    }
    std::vector<Ticket> &set = kept.sets[drawNumber];
    for (Ticket ticket : tickets) {
        std::sort(ticket.begin(), ticket.end());
        set.push_back(ticket);
    }
    const ReplaceResult written = replaceFile(file, keptTicketsText(game, kept.sets), writer);
    if (!written.ok()) {
        return {KeepResult::Failed, 0, written.cause, written.error, file};
    }
    return {KeepResult::Kept, {}};
}

KeepOutcome keepTickets(const Game &game, const std::filesystem::path &historyFile, int drawNumber,
                        const std::vector<Ticket> &tickets)
{
    SystemFileWriter writer;
    return keepTickets(game, historyFile, drawNumber, tickets, writer);
}

} // namespace loto6
