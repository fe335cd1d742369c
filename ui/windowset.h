// The windows that the main window opens: the entry window, the analysis
// windows and the tickets window. Each is created once, the first time it is asked for, and kept
// (hidden when closed) for the rest of the run; each is given the history
// session and follows the history through it, so nothing is relayed here.
#pragma once

#include "ui/checkwindow.h"

#include <QObject>
#include <memory>

class BacktestWindow;
class EntryWindow;
class HistorySession;
class Prompter;
class StatsWindow;
class TicketWindow;
class QWidget;

class WindowSet : public QObject
{
    Q_OBJECT

public:
    WindowSet(HistorySession &session, Prompter &prompter, CheckWindow::ProposalSource proposals,
              QObject *parent = nullptr);
    ~WindowSet() override;

    // The window, created on the first call.
    EntryWindow &entryWindow();
    CheckWindow &checkWindow();
    StatsWindow &statsWindow();
    BacktestWindow &backtestWindow();
    // Its kept sets go to the check window.
    TicketWindow &ticketWindow();

    // The window when it was created already, else nullptr.
    EntryWindow *existingEntryWindow() const { return m_entry.get(); }
    CheckWindow *existingCheckWindow() const { return m_check.get(); }
    StatsWindow *existingStatsWindow() const { return m_stats.get(); }
    BacktestWindow *existingBacktestWindow() const { return m_backtest.get(); }
    TicketWindow *existingTicketWindow() const { return m_tickets.get(); }

    // Shows the window in front of the others and gives it the focus.
    static void bringUp(QWidget &window);

private:
    HistorySession &m_session;
    Prompter &m_prompter;
    CheckWindow::ProposalSource m_proposals;
    std::unique_ptr<EntryWindow> m_entry;
    std::unique_ptr<CheckWindow> m_check;
    std::unique_ptr<StatsWindow> m_stats;
    std::unique_ptr<BacktestWindow> m_backtest;
    std::unique_ptr<TicketWindow> m_tickets;
};
