// The main window's menu bar: ファイル, 予想, 分析 and ヘルプ, each entry in
// the order it appears. An entry asks for what it names through commanded();
// the main window hands that on to the application.
#pragma once

#include <QMenuBar>

class QAction;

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

signals:
    void commanded(MainMenu::Command command);
    void endRequested();

private:
    QAction *addCommand(QMenu *menu, const QString &text, Command command);

    QAction *m_importAction = nullptr;
    QAction *m_importBundledAction = nullptr;
    QAction *m_undoAction = nullptr;
    bool m_bundledFound = false;
};
