// What the program says about the history file itself, worded once for every
// window and the command line: it cannot be read, it is missing, another copy
// of the program holds it, a change could not be written. Each text names the
// file where the reader needs to find it; `retry` says how to try again where
// that depends on the window.
#pragma once

#include <QString>

namespace historymessages {

// A box: "履歴ファイルを読み込めませんでした。" and the file on its own line.
QString unreadable(const QString &file);
// One line for a status text or standard error.
QString unreadableLine(const QString &file);
// Without the file, where the window shows it elsewhere.
QString unreadableShort();
// The main window at start: the program goes on without draws.
QString unreadableGoingOn(const QString &file);
// A history that was there has gone before a save.
QString missingCreateQuestion();
// Another running copy holds the history's lock.
QString busy(const QString &retry);
QString busyRetryLater();
// A save or an undo that could not be written; nothing has changed.
QString saveFailed(const QString &file, const QString &retry);
QString undoFailed(const QString &file);
// The file changed between showing the last draw and removing it.
QString changedBeforeUndo();

} // namespace historymessages
