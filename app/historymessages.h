// What the windows and the command line say about the history file itself,
// worded once: it cannot be read (and why), it is missing, another copy of
// the program holds it, it changed since the user began, a save or an undo
// could not be written (and why). The causes come from history/ as values,
// worded in texts/historytexts.h (historyUnreadableText, busyText,
// changedElsewhereText); this file puts them into the boxes and lines the
// user sees. `file` is the
// history's path as shown; `retry` says how to try again where that depends
// on the window.
#pragma once

#include "history/textfile.h"

#include <QString>
#include <filesystem>

namespace historymessages {

// The history's path as the messages show it.
QString fileText(const std::filesystem::path &file);
// The file a name from the toolkit (a file dialog, a drop, the program's
// folder) stands for, in the bytes the system names it by; never throws,
// whatever the name holds.
std::filesystem::path filePath(const QString &name);

// A box: why the history could not be read, and the file on its own line.
QString unreadable(loto6::ReadStatus status, const std::filesystem::path &file);
// One line for a status text or standard error.
QString unreadableLine(loto6::ReadStatus status, const std::filesystem::path &file);
// Without the file, where the window shows it elsewhere.
QString unreadableShort(loto6::ReadStatus status, const std::filesystem::path &file);
// The main window at start: the program goes on without draws.
QString unreadableGoingOn(loto6::ReadStatus status, const std::filesystem::path &file);
// A history that was there has gone before a save.
QString missingCreateQuestion();
// Another running copy holds the history's lock.
QString busy(const QString &retry);
QString busyRetryLater();
// The history changed since the user began: nothing was saved or undone.
QString changedBeforeSave(int newestDraw);
QString changedBeforeUndo(int newestDraw);
// A save or an undo that could not be written, with its cause; nothing has
// changed.
QString saveFailed(const std::filesystem::path &file, const std::string &cause,
                   const QString &retry);
QString undoFailed(const std::filesystem::path &file, const std::string &cause);

} // namespace historymessages
