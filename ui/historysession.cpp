#include "ui/historysession.h"

#include "app/historymessages.h"
#include "history/detailsfile.h"
#include "history/drawhistory.h"
#include "history/games.h"
#include "history/textfile.h"

#include <QFileSystemWatcher>

namespace {

constexpr int kSettleMs = 50;

QString pathText(const std::filesystem::path &path)
{
    return historymessages::fileText(path);
}

// The file's folder, or the nearest one above it that exists (the data folder
// is created only when the first draw is saved).
std::filesystem::path nearestFolder(const std::filesystem::path &file)
{
    std::error_code error;
    std::filesystem::path folder = std::filesystem::absolute(file, error).parent_path();
    while (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
        if (folder == folder.parent_path()) {
            return {};
        }
        folder = folder.parent_path();
    }
    return folder;
}

bool sameReading(const loto6::HistoryListing &a, const loto6::HistoryListing &b)
{
    return a.status() == b.status() && a.bytes() == b.bytes();
}

} // namespace

HistorySession::HistorySession(std::filesystem::path historyFile, QObject *parent)
    : QObject(parent), m_historyFile(std::move(historyFile)),
      m_listing(std::make_shared<const loto6::HistoryListing>(
          loto6::HistoryListing::read(m_historyFile))),
      m_watcher(new QFileSystemWatcher(this))
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &HistorySession::reread);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &HistorySession::onWatchedChange);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this,
            &HistorySession::onWatchedChange);
    readDetails(true);
    watch();
}

HistorySession::~HistorySession() = default;

QString HistorySession::historyFileText() const
{
    return pathText(m_historyFile);
}

std::vector<std::string> HistorySession::lines() const
{
    return loto6::linesOf(*m_listing);
}

std::vector<loto6::Draw> HistorySession::draws() const
{
    return loto6::drawsOf(*m_listing, loto6::loto6Game());
}

void HistorySession::fillTable(loto6::DrawTable &table) const
{
    loto6::fillTable(*m_listing, table);
}

bool HistorySession::reread()
{
    m_settle.stop();
    watch(); // a file replaced or created since is watched from now on
    auto fresh =
        std::make_shared<const loto6::HistoryListing>(loto6::HistoryListing::read(m_historyFile));
    const bool historyChanged = !sameReading(*fresh, *m_listing);
    if (historyChanged) {
        m_listing = std::move(fresh);
    }
    if (!readDetails(historyChanged) && !historyChanged) {
        return false;
    }
    emit changed();
    return true;
}

bool HistorySession::readDetails(bool historyChanged)
{
    const std::filesystem::path file = loto6::detailsFileFor(m_historyFile);
    loto6::FileContents bytes = loto6::readWholeFile(file);
    if (!historyChanged && bytes.status == loto6::ReadStatus::Ok && bytes.bytes == m_detailsBytes) {
        return false;
    }
    loto6::DetailsRead read = loto6::readDrawDetails(m_historyFile, *m_listing, loto6::loto6Game());
    const bool same = !historyChanged && read.details == m_details && read.messages.empty();
    m_details = std::move(read.details);
    m_detailsMessages = std::move(read.messages);
    m_detailsBytes = std::move(bytes.bytes);
    return !same;
}

// The watch on a file ends when it is removed or renamed over: the file
// (when there is one again) and its folder are watched anew each time.
void HistorySession::watch()
{
    const QString file = pathText(m_historyFile);
    std::error_code error;
    if (std::filesystem::exists(m_historyFile, error) && !m_watcher->files().contains(file)) {
        m_watcher->addPath(file);
    }
    const QString details = pathText(loto6::detailsFileFor(m_historyFile));
    if (std::filesystem::exists(loto6::detailsFileFor(m_historyFile), error) &&
        !m_watcher->files().contains(details)) {
        m_watcher->addPath(details);
    }
    const QString folder = pathText(nearestFolder(m_historyFile));
    if (!folder.isEmpty() && !m_watcher->directories().contains(folder)) {
        m_watcher->removePaths(m_watcher->directories());
        m_watcher->addPath(folder);
    }
}

void HistorySession::onWatchedChange()
{
    m_settle.start();
}
