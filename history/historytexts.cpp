#include "history/historytexts.h"

#include "history/historylock.h"

namespace loto6 {

std::string changedElsewhereText(int newestDraw)
{
    const std::string newest =
        newestDraw > 0 ? "いま保存されている最新の回は第" + std::to_string(newestDraw) + "回です。"
                       : "いまは抽選結果が一つも保存されていません。";
    return "履歴ファイルが、ほかで変更されていました。" + newest;
}

std::string writeFailureText(WriteCause cause, int error, bool atLock,
                             const std::filesystem::path &history)
{
    std::string why = writeCauseText(cause, history, error);
    if (!atLock) {
        return why;
    }
    const std::u8string lockFile = HistoryLock::lockFileFor(history).u8string();
    return "履歴ファイルをロックできません（ロックファイル " +
           std::string(lockFile.begin(), lockFile.end()) + " を作れません）。\n" + why;
}

std::string historyUnreadableText(const FileContents &read)
{
    if (read.status == ReadStatus::TooLarge) {
        return "履歴ファイルが大きすぎます（" + std::to_string(kLargestHistory >> 20U) +
               " MB を超えています）。抽選結果の履歴ではないようです";
    }
    if (const std::string notAFile = notAFileText(read.kind); !notAFile.empty()) {
        return "履歴ファイルを読み込めませんでした（" + notAFile + "）";
    }
    return "履歴ファイルを読み込めませんでした";
}

std::string historyUnreadableText(ReadStatus status, const std::filesystem::path &file)
{
    FileContents read;
    read.status = status;
    read.kind = fileKindOf(file);
    return historyUnreadableText(read);
}

} // namespace loto6
