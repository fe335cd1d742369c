// The main window's menu bar: ファイル, 予想, ゲーム, 分析 and ヘルプ, each
// entry in the order it appears. An entry asks for what it names through
// commanded(), a game through gameChosen(); the main window hands them on to
// the application.
#pragma once

#include <QMenuBar>
#include <span>

class QAction;
class QActionGroup;

namespace loto6 {
struct Game;
} // namespace loto6

class MainMenu : public QMenuBar
{
    Q_OBJECT

public:
    // What the menu and the main window's entry button ask of the application.
    enum class Command
    {
        Import,
        ImportBundled,
        Undo,
        Help,
        About,
        Entry,
        Check,
        Stats,
        Backtest,
        Tickets
    };

    explicit MainMenu(QWidget *parent);

    // Importing is locked while the elimination method reads the table; the
    // bundled results are offered only when there are some.
    void setImportEnabled(bool enabled);
    void setBundledResultsFound(bool found);
    // Enabled while the history holds a draw.
    void setUndoEnabled(bool enabled);
    // The games to choose from under ゲーム, one checkable entry each, the
    // one played checked; the menu stays hidden until they are given.
    void offerGames(std::span<const loto6::Game *const> games, const loto6::Game &played);
    // Locked, as importing is, while the elimination method runs.
    void setGamesEnabled(bool enabled);

signals:
    void commanded(MainMenu::Command command);
    // The user picked a game other than the one checked; the check stays
    // on the game played until the application switches.
    void gameChosen(const loto6::Game *game);
    void endRequested();

private:
    QAction *addCommand(QMenu *menu, const QString &text, Command command);

    QAction *m_importAction = nullptr;
    QAction *m_importBundledAction = nullptr;
    QAction *m_undoAction = nullptr;
    QMenu *m_gameMenu = nullptr;
    QActionGroup *m_games = nullptr;
    QAction *m_playedEntry = nullptr; // the game played, checked
    bool m_bundledFound = false;
};
