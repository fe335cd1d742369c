// The one history that every window shares. The application makes a session
// for the history file in use and hands it to each window; no window reads
// the file itself. The session
//   - reads the file whole through history/ (HistoryListing) and keeps what
//     it read, for the draw table, the listing and the analysis windows alike;
//   - watches the file and its folder (QFileSystemWatcher), so a change made
//     anywhere (a window, `loto6 --import`, another copy of the program, an
//     editor, a save that replaces the file by renaming a new one over it) is
//     read and announced through changed() to every window;
//   - is told by a window that wrote the file itself (reread()), so the news
//     goes out at once instead of when the watcher's events arrive.
// changed() is emitted only when what the file holds (or whether it can be
// read) differs from the last reading.
// The details file kept beside the history (history/detailsfile.h) belongs
// here too: it is read with each reading of the history, against its draws,
// and watched the same way; a change of either is announced.
#pragma once

#include "history/draw.h"
#include "history/drawdetails.h"
#include "history/historylisting.h"

#include <QObject>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class QFileSystemWatcher;

namespace loto6 {
struct DrawTable;
} // namespace loto6

class HistorySession : public QObject
{
    Q_OBJECT

public:
    // Reads the file once at once.
    explicit HistorySession(std::filesystem::path historyFile, QObject *parent = nullptr);
    ~HistorySession() override;

    const std::filesystem::path &historyFile() const { return m_historyFile; }
    // The path as it is shown in messages.
    QString historyFileText() const;

    // What the last reading found.
    loto6::ReadStatus status() const { return m_listing->status(); }
    const loto6::HistoryListing &listing() const { return *m_listing; }
    // The same reading, for a model that keeps it while it is shown.
    std::shared_ptr<const loto6::HistoryListing> sharedListing() const { return m_listing; }
    std::vector<std::string> lines() const;
    std::vector<loto6::Draw> draws() const;
    // The draws' dates and prizes, as long as the history (empty where a draw
    // has none), and what the reading of the details file had to say (rows
    // dropped, a damaged file set aside).
    const loto6::DetailsByDraw &details() const { return m_details; }
    const std::vector<std::string> &detailsMessages() const { return m_detailsMessages; }

    // Fills the main window's table from the last reading.
    void fillTable(loto6::DrawTable &table) const;

    // Reads the file now; true (after changed()) when it differs from the last
    // reading.
    bool reread();

signals:
    void changed();

private:
    void watch();
    void onWatchedChange();
    // Reads the details file against the draws just read; true when what it
    // holds differs from the last reading.
    bool readDetails(bool historyChanged);

    std::filesystem::path m_historyFile;
    std::shared_ptr<const loto6::HistoryListing> m_listing;
    loto6::DetailsByDraw m_details;
    std::vector<std::string> m_detailsMessages;
    std::string m_detailsBytes; // as last read, to notice a change
    QFileSystemWatcher *m_watcher = nullptr;
    // A save arrives as several events (write, rename, folder): read once.
    QTimer m_settle;
};
