// The program's windows sit on top of a plain core:
//   history/  the history file loto.dat, its reading, the draw table, the
//             entry keypad and the game's rules
//   predict/  the shared random source and the three ways of proposing numbers
//   analysis/ the back-test, the statistics, the prizes and the tickets
//   ui/       MainWindow (this one) and the windows it opens through its
//             WindowSet, all given the one HistorySession of the run
// The main window owns the draw table and the two settings the methods use:
// the cycle period from the drop-down and the lag depth from the options. The
// table follows the session: whoever changes the history, the table and the
// header are taken again and the proposals on screen are cleared.
#pragma once

#include "analysis/prize.h"
#include "history/drawhistory.h"
#include "predict/pool.h"
#include "predict/randomsource.h"
#include "ui/layouttable.h"

#include <QWidget>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWindow;
class CheckWindow;
class BacktestWindow;
class EntryWindow;
class FileDropTarget;
class StatsWindow;
class HistorySession;
class TicketWindow;
class Prompter;
class WindowSet;

class MainWindow : public QWidget
{
    Q_OBJECT

public:
    // Without a random source of its own the window seeds one from the clock.
    // The session is the history shared with every window; the other windows
    // are made once each, when first opened, through a WindowSet.
    explicit MainWindow(HistorySession &session, Prompter &prompter,
                        std::unique_ptr<loto6::RandomSource> random = nullptr,
                        QWidget *parent = nullptr);
    ~MainWindow() override;

    const loto6::DrawTable &drawTable() const { return m_table; }
    int lagDepth() const { return m_lagDepth; }
    int cyclePeriod() const { return m_cyclePeriod; }
    EntryWindow *entryWindow() const;
    CheckWindow *checkWindow() const;
    BacktestWindow *backtestWindow() const;
    // The rows that hold a proposal: random pick, elimination, cycle method.
    std::vector<loto6::Ticket> proposals() const;
    StatsWindow *statsWindow() const;
    TicketWindow *ticketWindow() const;

    // The bundled results (history/bundledresults.h); found beside the
    // executable or in ../share/loto6 unless set. Empty: there are none.
    void setBundledResults(std::filesystem::path file);

    // The form's controls, in twips from the top left of the area below the menu bar.
    static std::span<const layout::Control> controlTable();

private:
    enum class Proposal
    {
        Random,
        Elimination,
        Cycle
    };
    void showProposal(Proposal row, std::span<const int> numbers);
    void createMenus();
    void placeFormBelowMenuBar();
    void showHelp();
    void showAbout();
    QString historyFileText() const;
    void tellOnScreen(const QString &text);

    void findControls();
    void connectControls();
    void setTabOrder();
    void describeForScreenReaders();
    void keepOptionTabStopOnTheSelected();
    void reloadHistory();
    // Whoever changed the history: the table and the header follow, and the
    // proposals made for the previous next draw are cleared.
    void onHistoryChanged();
    void clearResults();
    loto6::ReadStatus loadTable();
    void tellUnreadableOnce(loto6::ReadStatus status);
    void tellOutgrownOnce();
    QString outgrownNoteOnce();

    // Importing past results: chosen in a file dialog, dropped on the window,
    // or offered when there is no history yet.
    void chooseAndImport();
    void importBundled();
    void importResultFile(const QString &path);
    void importFrom(const std::filesystem::path &file);
    void onFocusWindowChanged(QWindow *window);

    void pickAtRandom();
    void pickByCycle();
    void pickByElimination();
    void setEliminationLocked(bool locked);
    void chooseAllLags();
    void openEntryWindow();
    void undoLastDraw();
    void openCheckWindow();
    void openBacktestWindow();
    void openStatsWindow();
    void openTicketWindow();
    void endProgram();

    HistorySession &m_session;
    std::filesystem::path m_bundledResults;
    Prompter &m_prompter;
    std::unique_ptr<loto6::RandomSource> m_random;
    loto6::DrawTable m_table;
    loto6::Pool m_pool{};
    // What each row shows, in the order of the rows; nothing while a row is blank.
    std::array<std::optional<loto6::Ticket>, 3> m_proposals{};
    int m_cyclePeriod = 0;
    int m_lagDepth = 1;
    bool m_toldUnreadable = false; // the history could not be read: said once a run
    // The history when the user chose ファイル > 過去の抽選結果を取り込む….
    std::optional<loto6::HistoryFingerprint> m_importBegunOn;
    bool m_entryWasActive = false;
    bool m_ending = false;
    bool m_eliminating = false;   // the method reads the table while it runs
    bool m_changeWaiting = false; // the history changed meanwhile
    QMetaObject::Connection m_focusWatch;
    QMetaObject::Connection m_optionFocusWatch;
    std::unique_ptr<WindowSet> m_windows;

    QMenuBar *m_menuBar = nullptr;
    QMenu *m_fileMenu = nullptr;
    QMenu *m_predictMenu = nullptr;
    QMenu *m_analysisMenu = nullptr;
    QMenu *m_helpMenu = nullptr;
    QAction *m_importAction = nullptr;
    QAction *m_undoAction = nullptr; // enabled while the history holds a draw
    QAction *m_importBundledAction = nullptr;
    FileDropTarget *m_fileDrop = nullptr;
    QWidget *m_form = nullptr; // the area below the menu bar that holds the controls
    QLabel *m_header = nullptr;
    std::array<QLabel *, 6> m_randomRow{};
    std::array<QLabel *, 6> m_eliminationRow{};
    std::array<QLabel *, 6> m_cycleRow{};
    QPushButton *m_randomButton = nullptr;
    QPushButton *m_entryButton = nullptr;
    QPushButton *m_endButton = nullptr;
    QPushButton *m_cycleButton = nullptr;
    QPushButton *m_eliminationButton = nullptr;
    QRadioButton *m_oneLag = nullptr;
    QRadioButton *m_fiveLags = nullptr;
    QRadioButton *m_allLags = nullptr;
    QPlainTextEdit *m_eliminationList = nullptr;
    QComboBox *m_periods = nullptr;
};
