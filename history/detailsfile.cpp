#include "history/detailsfile.h"

#include "history/atomicfile.h"
#include "history/drawhistory.h"
#include "history/filewriter.h"
#include "history/historylisting.h"
#include "history/publishedcsv.h"
#include "history/textfile.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace loto6 {

namespace {

// A reader that finds a damaged file waits only briefly for the lock to set
// it aside; the next reading tries again.
constexpr std::chrono::milliseconds kSetAsideWait{500};
// Far more than every draw there will ever be; a bigger file is something else.
constexpr std::uintmax_t kLargestDetailsFile = std::uintmax_t{32} << 20U;

// The history's draws as the details are checked against them: how many
// there are, and draw i (from 0), read only when a row asks for it.
struct HistoryDraws
{
    std::size_t count = 0;
    std::function<Draw(std::size_t)> at;
};

HistoryDraws viewOf(std::span<const Draw> history)
{
    return {history.size(), [history](std::size_t i) {
                return history[i];
            }};
}

HistoryDraws viewOf(const HistoryListing &history, const Game &game)
{
    return {history.lineCount(), [&history, &game](std::size_t i) {
                return drawFromLine(history.line(i), game);
            }};
}

std::filesystem::path withSuffix(const std::filesystem::path &file, const char *suffix)
{
    std::filesystem::path named = file;
    named += suffix;
    return named;
}

bool isBlank(std::string_view line)
{
    return std::all_of(line.begin(), line.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == ','; });
}

// The file's bytes; an empty string for a missing file, nothing when it
// cannot be read.
std::optional<std::string> readBytes(const std::filesystem::path &file)
{
    FileContents read = readWholeFile(file, kLargestDetailsFile);
    switch (read.status) {
    case ReadStatus::Ok:
        return std::move(read.bytes);
    case ReadStatus::Missing:
        return std::string();
    case ReadStatus::Unreadable:
    case ReadStatus::TooLarge:
        break;
    }
    return std::nullopt;
}

DetailsRows damaged(DetailsProblemCause cause, std::size_t line = 0)
{
    DetailsRows rows;
    rows.readable = false;
    rows.problem = {cause, static_cast<int>(line)};
    return rows;
}

// Under the lock: whatever a killed earlier write left goes first.
bool replaceDetails(const std::filesystem::path &file, std::string_view bytes, FileWriter &writer)
{
    removeLeftoverTemporaries(file);
    return replaceFile(file, bytes, writer).ok();
}

// Moves a damaged file out of the way; the note says where to.
DetailsNote setAside(const std::filesystem::path &file, const DetailsProblem &problem)
{
    const std::filesystem::path aside = setAsideFileFor(file);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) {
        return {DetailsNoteCause::NotUsed, {}, problem, file};
    }
    return {DetailsNoteCause::SetAside, {}, problem, aside};
}

DetailsRead agreeing(const std::vector<DrawDetails> &rows, const HistoryDraws &history)
{
    DetailsRead read;
    std::vector<int> differing;
    for (const DrawDetails &row : rows) {
        const auto slot = static_cast<std::size_t>(row.drawNumber) - 1;
        if (slot >= history.count) {
            break; // draws the history does not hold (yet); the rows go up
        }
        if (!sameDrawNumbers(history.at(slot), row.draw)) {
            differing.push_back(row.drawNumber);
            continue;
        }
        read.details.resize(slot + 1);
        read.details[slot] = row;
    }
    if (!differing.empty()) {
        read.notes.push_back({DetailsNoteCause::Differing, std::move(differing), {}, {}});
    }
    return read;
}

DetailsFound readUnderLock(const std::filesystem::path &historyFile, const HistoryDraws &history,
                           bool lockHeld, const Game &game)
{
    const std::filesystem::path file = detailsFileFor(historyFile);
    DetailsFound found;
    found.bytes = readBytes(file);
    const DetailsRows rows = found.bytes ? parseDetailsFile(*found.bytes, game)
                                         : damaged(DetailsProblemCause::Unreadable);
    if (rows.readable) {
        found.read = agreeing(rows.rows, history);
        return found;
    }
    const DetailsNote note = lockHeld
                                 ? setAside(file, rows.problem)
                                 : DetailsNote{DetailsNoteCause::NotUsed, {}, rows.problem, file};
    if (note.cause == DetailsNoteCause::SetAside) {
        found.bytes = std::string(); // no file now
    }
    found.read.notes.push_back(note);
    return found;
}

DetailsRead readFor(const std::filesystem::path &historyFile, const HistoryDraws &history,
                    const Game &game)
{
    const std::optional<std::string> bytes = readBytes(detailsFileFor(historyFile));
    if (bytes) {
        const DetailsRows rows = parseDetailsFile(*bytes, game);
        if (rows.readable) {
            return agreeing(rows.rows, history);
        }
    }
    // Set aside only under the lock, so that an import writing the file anew
    // meanwhile is never moved away.
    const HistoryLock lock(historyFile, kSetAsideWait);
    return readUnderLock(historyFile, history, lock.held(), game).read;
}

} // namespace

std::filesystem::path detailsFileFor(const std::filesystem::path &history)
{
    std::filesystem::path name = history.stem();
    name += "-details.csv";
    return history.parent_path() / name;
}

std::filesystem::path setAsideFileFor(const std::filesystem::path &detailsFile)
{
    return withSuffix(detailsFile, ".bad");
}

DetailsRows parseDetailsFile(std::string_view bytes, const Game &game)
{
    const PublishedCsv layout(game);
    const std::string header = layout.header();
    DetailsRows parsed;
    bool headerSeen = false;
    const std::vector<std::string> lines = splitLines(withoutByteOrderMark(bytes));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string &line = lines[i];
        if (isBlank(line)) {
            continue;
        }
        if (!headerSeen) {
            if (line != header) {
                return damaged(DetailsProblemCause::NoHeader, i + 1);
            }
            headerSeen = true;
            continue;
        }
        std::optional<DrawDetails> row = layout.details(line);
        if (!row) {
            return damaged(DetailsProblemCause::NotDetails, i + 1);
        }
        if (!parsed.rows.empty() && row->drawNumber <= parsed.rows.back().drawNumber) {
            return damaged(DetailsProblemCause::OutOfOrder, i + 1);
        }
        parsed.rows.push_back(*row);
    }
    return parsed;
}

DetailsRead detailsAgreeingWith(const std::vector<DrawDetails> &rows, std::span<const Draw> history)
{
    return agreeing(rows, viewOf(history));
}

DetailsRead readDrawDetails(const std::filesystem::path &historyFile, std::span<const Draw> history,
                            const Game &game)
{
    return readFor(historyFile, viewOf(history), game);
}

DetailsRead readDrawDetails(const std::filesystem::path &historyFile, const HistoryListing &history,
                            const Game &game)
{
    return readFor(historyFile, viewOf(history, game), game);
}

DetailsFound readDrawDetails(const HistoryLock &lock, std::span<const Draw> history,
                             const Game &game)
{
    return readUnderLock(lock.history(), viewOf(history), lock.held(), game);
}

std::string detailsFileText(const DetailsByDraw &details, const Game &game)
{
    const PublishedCsv layout(game);
    std::string text = layout.header();
    text += "\r\n";
    for (const std::optional<DrawDetails> &row : details) {
        if (row) {
            text += layout.rowText(*row);
            text += "\r\n";
        }
    }
    return text;
}

DetailsWritten writeDrawDetails(const HistoryLock &lock, const DetailsByDraw &details,
                                const std::optional<std::string> &before, FileWriter &writer,
                                const Game &game)
{
    if (!lock.held()) {
        return {lock.status(), before};
    }
    const bool anyDetails = std::any_of(details.begin(), details.end(),
                                        [](const std::optional<DrawDetails> &row) { return row; });
    if (before && before->empty() && !anyDetails) {
        return {WriteResult::Ok, before};
    }
    std::string text = detailsFileText(details, game);
    if (before && *before == text) {
        return {WriteResult::Ok, before};
    }
    if (!replaceDetails(detailsFileFor(lock.history()), text, writer)) {
        return {WriteResult::Failed};
    }
    return {WriteResult::Ok, std::move(text)};
}

DetailsWritten dropDetailsFrom(const HistoryLock &lock, int firstDropped, FileWriter &writer,
                               const Game &game)
{
    if (!lock.held()) {
        return {lock.status()};
    }
    const std::filesystem::path file = detailsFileFor(lock.history());
    std::optional<std::string> bytes = readBytes(file);
    if (!bytes) {
        return {WriteResult::Ok};
    }
    const DetailsRows parsed = parseDetailsFile(*bytes, game);
    if (!parsed.readable || parsed.rows.empty() || parsed.rows.back().drawNumber < firstDropped) {
        return {WriteResult::Ok, std::move(bytes)};
    }
    DetailsByDraw kept(static_cast<std::size_t>(std::max(firstDropped - 1, 0)));
    for (const DrawDetails &row : parsed.rows) {
        if (row.drawNumber < firstDropped) {
            kept[static_cast<std::size_t>(row.drawNumber) - 1] = row;
        }
    }
    std::string text = detailsFileText(kept, game);
    if (!replaceDetails(file, text, writer)) {
        return {WriteResult::Failed};
    }
    return {WriteResult::Ok, std::move(text)};
}

} // namespace loto6
