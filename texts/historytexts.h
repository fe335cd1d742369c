// What the program says about its history file when a change or a reading
// does not go through, in Japanese (UTF-8): the same words from the windows
// and from the command line.
#pragma once

#include "history/atomicfile.h"
#include "history/textfile.h"

#include <filesystem>
#include <string>

namespace loto6 {

// A path as the texts show it.
std::string displayedPath(const std::filesystem::path &path);

// Why a write did not go through, one sentence naming the file or its
// folder, e.g. "ディスクの空き容量が足りません（/data/loto6）。".
std::string writeCauseText(WriteCause cause, const std::filesystem::path &file, int error = 0);

// The history was changed by someone else since the user began: which draw
// is the newest now ("履歴ファイルが、ほかで変更されていました。…第2097回です。").
std::string changedElsewhereText(int newestDraw);

// Another running copy of the program holds the history's lock.
std::string busyText();

// Why a change of the history could not be written: the cause
// (writeCauseText), after a line saying so when the history's lock file could
// not even be made (its folder may not be written).
std::string writeFailureText(WriteCause cause, int error, bool atLock,
                             const std::filesystem::path &history);

// Why a file that is no regular file cannot be read, e.g.
// "フォルダーで、ファイルではありません"; empty for Regular and Missing.
std::string notAFileText(FileKind kind);

// Why a history that was not read could not be: not a file (a folder, a
// FIFO, a device), larger than any history, or unreadable.
std::string historyUnreadableText(const FileContents &read);
// The same for a reader that gave only its status: what stands at the path
// is looked at again.
std::string historyUnreadableText(ReadStatus status, const std::filesystem::path &file);

} // namespace loto6
