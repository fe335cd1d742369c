#include "app/historylocation.h"

#include "app/historymessages.h"
#include "history/drawhistory.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <system_error>

namespace loto6 {

std::filesystem::path chooseHistoryFile(const std::filesystem::path &chosen,
                                        const std::filesystem::path &executableFolder,
                                        const std::filesystem::path &dataFolder, const Game &game)
{
    if (!chosen.empty()) {
        return chosen;
    }
    std::filesystem::path beside = historyPath(executableFolder, game);
    std::error_code error;
    // Without a data folder (no home folder known) the file beside the
    // executable is the only place left.
    if (std::filesystem::exists(beside, error) || dataFolder.empty()) {
        return beside;
    }
    return historyPath(dataFolder, game);
}

std::filesystem::path userDataFolder()
{
    // Without a home folder (HOME unset or empty) and without an absolute
    // XDG_DATA_HOME, the toolkit would build the folder from an empty home,
    // "//.local/share/loto6": there is no data folder then.
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    if (qgetenv("HOME").isEmpty() && !dataHome.startsWith('/')) {
        return {};
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty() || folder.startsWith(QStringLiteral("//"))) {
        return {};
    }
    return historymessages::filePath(folder);
}

std::filesystem::path historyFileInUse(const std::filesystem::path &chosen, const Game &game)
{
    return chooseHistoryFile(chosen,
                             historymessages::filePath(QCoreApplication::applicationDirPath()),
                             userDataFolder(), game);
}

} // namespace loto6
