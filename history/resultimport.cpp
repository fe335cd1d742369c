#include "history/resultimport.h"

#include "history/atomicfile.h"
#include "history/detailsfile.h"
#include "history/drawhistory.h"
#include "history/filewriter.h"
#include "history/historylisting.h"
#include "history/historytexts.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace loto6 {

namespace {

// Far more than every draw there will ever be; a bigger file is something else.
constexpr std::uintmax_t kLargestResultFile = std::uintmax_t{32} << 20U;

std::string recordText(const Draw &draw)
{
    std::string text;
    const auto addField = [&text](int number) {
        text += static_cast<char>('0' + number / 10 % 10);
        text += static_cast<char>('0' + number % 10);
        text += ',';
    };
    for (const int number : draw.main) {
        addField(number);
    }
    for (const int number : draw.bonus) {
        addField(number);
    }
    return text;
}

ImportPlan refusedPlan(int storedCount, int line, std::string reason)
{
    ImportPlan plan;
    plan.storedCount = storedCount;
    plan.refusedLine = line;
    plan.refusal = std::move(reason);
    return plan;
}

std::string displayed(const std::filesystem::path &path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

std::string refusalMessage(const std::filesystem::path &file, int line, const std::string &reason)
{
    std::string message = "抽選結果を取り込めませんでした。\n" + displayed(file) + "\n";
    if (line > 0) {
        message += std::to_string(line) + "行目: ";
    }
    return message + reason;
}

ImportResult refusedResult(const std::filesystem::path &file, int line, const std::string &reason)
{
    ImportResult result;
    result.message = refusalMessage(file, line, reason);
    return result;
}

// The history could not be written, or not locked, or changed since the
// import was begun; it holds what it held.
ImportResult unwritten(const WriteOutcome &why, const std::filesystem::path &historyFile)
{
    ImportResult result;
    result.cause = why.cause;
    if (why.result == WriteResult::Changed) {
        result.status = ImportStatus::Changed;
        const HistoryListing now = HistoryListing::read(historyFile);
        result.storedCount = static_cast<int>(now.lineCount());
        result.message = changedElsewhereText(result.storedCount) +
                         "\n何も取り込んでいません。確かめてから、もう一度取り込んで下さい。";
        return result;
    }
    if (why.result == WriteResult::Busy) {
        result.status = ImportStatus::Busy;
        result.message = "履歴ファイルは、別に起動しているこのプログラムが使っています。\n"
                         "何も取り込んでいません。しばらくしてから、もう一度取り込んで下さい。";
        return result;
    }
    result.status = ImportStatus::WriteFailed;
    result.message = "抽選結果を履歴ファイルに書き込めませんでした。何も取り込んでいません。\n" +
                     displayed(historyFile) + "\n" +
                     writeFailureText(why.cause, why.error, why.atLock, historyFile);
    return result;
}

struct FileBytes
{
    bool read = false;
    std::string bytes;
    std::string problem;
};

FileBytes readResultFile(const std::filesystem::path &file)
{
    FileContents read = readWholeFile(file, kLargestResultFile);
    switch (read.status) {
    case ReadStatus::Ok:
        return {true, std::move(read.bytes), {}};
    case ReadStatus::Missing:
        return {false, {}, "ファイルが見つかりません"};
    case ReadStatus::TooLarge:
        return {false, {}, "抽選結果のファイルにしては大きすぎます"};
    case ReadStatus::Unreadable:
        break;
    }
    if (const std::string notAFile = notAFileText(read.kind); !notAFile.empty()) {
        return {false, {}, notAFile};
    }
    return {false, {}, "ファイルを読めませんでした"};
}

// The history's draws once the plan's records are appended.
std::vector<Draw> drawsAfter(const HistoryListing &stored, const ImportPlan &plan, const Game &game)
{
    std::vector<Draw> draws;
    draws.reserve(stored.lineCount() + plan.records.size());
    for (std::size_t i = 0; i < stored.lineCount(); ++i) {
        draws.push_back(drawFromLine(stored.line(i), game));
    }
    for (const std::string &record : plan.records) {
        draws.push_back(drawFromLine(record, game));
    }
    return draws;
}

struct DetailsKept
{
    WriteResult written = WriteResult::Ok;
    int filled = 0;
    std::vector<std::string> messages;
};

// The stored details with the file's laid over them, written under the lock.
DetailsKept keepDetails(const HistoryLock &lock, const ResultFile &file,
                        const std::vector<Draw> &draws, int storedCount, FileWriter &writer,
                        const Game &game)
{
    DetailsRead stored = readDrawDetails(lock, draws, game);
    DetailsKept kept;
    kept.messages = std::move(stored.messages);
    DetailsByDraw details = std::move(stored.details);
    for (const ResultRow &row : file.rows) {
        const auto slot = static_cast<std::size_t>(row.drawNumber) - 1;
        if (!row.details || slot >= draws.size() ||
            !sameDrawNumbers(draws[slot], row.details->draw)) {
            continue;
        }
        if (details.size() <= slot) {
            details.resize(slot + 1);
        }
        if (row.drawNumber <= storedCount && !details[slot]) {
            ++kept.filled;
        }
        details[slot] = row.details;
    }
    kept.written = writeDrawDetails(lock, details, writer, game);
    return kept;
}

// What became of the details, on lines after the import's own message.
void appendDetailsNotes(ImportResult &result, const DetailsKept &details,
                        const std::filesystem::path &historyFile)
{
    for (const std::string &message : details.messages) {
        result.message += "\n" + message;
    }
    if (details.written != WriteResult::Ok) {
        result.message += "\n当せん金などの詳細のファイルは書き込めませんでした（抽選結果は"
                          "そのままです）。\n" +
                          displayed(detailsFileFor(historyFile));
    }
}

} // namespace

namespace {

// storedLine(i): line i (from 0) of the history.
template<typename StoredLine>
ImportPlan planFor(const ResultFile &file, std::size_t storedCount, StoredLine storedLine,
                   const Game &game)
{
    const int stored = static_cast<int>(storedCount);
    if (!file.readable()) {
        return refusedPlan(stored, file.refusedLine, file.refusal);
    }
    for (const ResultRow &row : file.rows) {
        if (row.drawNumber <= stored &&
            !sameDrawNumbers(
                drawFromLine(storedLine(static_cast<std::size_t>(row.drawNumber) - 1), game),
                row.draw)) {
            return refusedPlan(stored, row.line,
                               drawName(row.drawNumber) + "が保存されている抽選結果と違います");
        }
    }
    // The rows run on one by one, up or down.
    const auto [oldest, newest] = std::minmax_element(
        file.rows.begin(), file.rows.end(),
        [](const ResultRow &a, const ResultRow &b) { return a.drawNumber < b.drawNumber; });
    if (oldest->drawNumber > stored + 1) {
        return refusedPlan(stored, oldest->line,
                           missingDrawsText(stored + 1, oldest->drawNumber - 1));
    }
    ImportPlan plan;
    plan.storedCount = stored;
    if (newest->drawNumber <= stored) {
        plan.status = ImportStatus::NothingNew;
        return plan;
    }
    plan.status = ImportStatus::Imported;
    plan.firstNew = stored + 1;
    plan.lastNew = newest->drawNumber;
    const bool oldestFirst = oldest == file.rows.begin();
    for (const ResultRow &row : file.rows) {
        if (row.drawNumber > stored) {
            plan.records.push_back(recordText(row.draw));
        }
    }
    if (!oldestFirst) {
        std::reverse(plan.records.begin(), plan.records.end());
    }
    return plan;
}

} // namespace

ImportPlan planImport(const ResultFile &file, const std::vector<std::string> &storedLines,
                      const Game &game)
{
    return planFor(
        file, storedLines.size(),
        [&storedLines](std::size_t i) -> std::string_view { return storedLines[i]; }, game);
}

ImportPlan planImport(const ResultFile &file, const HistoryListing &stored, const Game &game)
{
    return planFor(
        file, stored.lineCount(), [&stored](std::size_t i) { return stored.line(i); }, game);
}

ImportResult importResults(const std::filesystem::path &resultFile,
                           const std::filesystem::path &historyFile, const Game &game)
{
    SystemFileWriter writer;
    return importResults(resultFile, historyFile, game, writer);
}

ImportResult importResults(const std::filesystem::path &resultFile,
                           const std::filesystem::path &historyFile, const Game &game,
                           FileWriter &writer, std::chrono::milliseconds lockWait,
                           const std::optional<HistoryFingerprint> &expected)
{
    const FileBytes input = readResultFile(resultFile);
    if (!input.read) {
        return refusedResult(resultFile, 0, input.problem);
    }
    const ResultFile parsed = parseResultFile(input.bytes, game);
    if (!parsed.readable()) {
        return refusedResult(resultFile, parsed.refusedLine, parsed.refusal);
    }

    // Nobody else may write between the reading of the stored draws and the append.
    const HistoryLock lock(historyFile, lockWait);
    if (!lock.held()) {
        return unwritten({lock.status(), lock.cause(), lock.error(), true}, historyFile);
    }
    FileContents read = readWholeFile(historyFile, kLargestHistory);
    if (expected && fingerprintOf(read) != *expected) {
        return unwritten({WriteResult::Changed}, historyFile);
    }
    if (read.status != ReadStatus::Ok && read.status != ReadStatus::Missing) {
        return refusedResult(historyFile, 0, historyUnreadableText(read));
    }
    const HistoryFingerprint planned = fingerprintOf(read);
    const HistoryListing stored(std::move(read.bytes));
    const ImportPlan plan = planImport(parsed, stored, game);
    if (plan.status == ImportStatus::Imported) {
        const WriteOutcome written = appendRecords(lock, plan.records, writer, planned);
        if (written.result != WriteResult::Ok) {
            return unwritten(written, historyFile);
        }
    }
    DetailsKept details;
    if (plan.status != ImportStatus::Refused) {
        details = keepDetails(lock, parsed, drawsAfter(stored, plan, game), plan.storedCount,
                              writer, game);
    }

    ImportResult result;
    result.status = plan.status;
    result.storedCount = plan.storedCount;
    result.firstNew = plan.firstNew;
    result.lastNew = plan.lastNew;
    switch (plan.status) {
    case ImportStatus::Refused:
        result.message = refusalMessage(resultFile, plan.refusedLine, plan.refusal);
        break;
    case ImportStatus::NothingNew:
        result.message =
            "新しい抽選結果はありません（保存済み: " + drawName(plan.storedCount) + "まで）。";
        break;
    case ImportStatus::Imported:
        result.message = plan.firstNew == plan.lastNew
                             ? drawName(plan.firstNew) + "の抽選結果を取り込みました。"
                             : drawName(plan.firstNew) + "から" + drawName(plan.lastNew) +
                                   "まで、" + std::to_string(plan.lastNew - plan.firstNew + 1) +
                                   "回分の抽選結果を取り込みました。";
        break;
    case ImportStatus::WriteFailed:
    case ImportStatus::Busy:
    case ImportStatus::Changed:
        break;
    }
    result.detailsFilled = details.filled;
    result.detailsWritten = details.written == WriteResult::Ok;
    appendDetailsNotes(result, details, historyFile);
    return result;
}

} // namespace loto6
