// Watches a history's files and their folder (QFileSystemWatcher) and says
// once their events have settled: another process's save arrives as several
// events (write, rename, folder). The watch on a file ends when it is removed
// or renamed over, so the files (when they are there again) and their folder
// are watched anew on each watch().
#pragma once

#include <QObject>
#include <QTimer>
#include <filesystem>
#include <vector>

class QFileSystemWatcher;

class FileWatch : public QObject
{
    Q_OBJECT

public:
    // The folder watched is the first file's, or the nearest one above it
    // that exists (the data folder is created only when the first draw is
    // saved).
    explicit FileWatch(std::vector<std::filesystem::path> files, QObject *parent = nullptr);

    // Watches the files that are there now and the folder.
    void watch();
    // The events so far need no news: what they were about has been read.
    void forget() { m_settle.stop(); }

signals:
    void settled();

private:
    std::vector<std::filesystem::path> m_files;
    QFileSystemWatcher *m_watcher = nullptr;
    QTimer m_settle;
};
