#include "ui/windowset.h"

#include "ui/backtestwindow.h"
#include "ui/entrywindow.h"
#include "ui/statswindow.h"
#include "ui/ticketwindow.h"

namespace {

template<typename W, typename... Args> W &once(std::unique_ptr<W> &window, Args &&...args)
{
    if (!window) {
        window = std::make_unique<W>(std::forward<Args>(args)...);
    }
    return *window;
}

} // namespace

WindowSet::WindowSet(HistorySession &session, Prompter &prompter,
                     CheckWindow::ProposalSource proposals, QObject *parent)
    : QObject(parent), m_session(session), m_prompter(prompter), m_proposals(std::move(proposals))
{
}

WindowSet::~WindowSet() = default;

EntryWindow &WindowSet::entryWindow()
{
    return once(m_entry, m_session, m_prompter);
}

CheckWindow &WindowSet::checkWindow()
{
    return once(m_check, m_session, m_proposals);
}

StatsWindow &WindowSet::statsWindow()
{
    return once(m_stats, m_session);
}

BacktestWindow &WindowSet::backtestWindow()
{
    return once(m_backtest, m_session);
}

TicketWindow &WindowSet::ticketWindow()
{
    if (!m_tickets) {
        once(m_tickets, m_session, m_prompter)
            .setCheckOpener([this](int drawNumber, const std::vector<loto6::Ticket> &tickets) {
                bringUp(checkWindow());
                checkWindow().showTickets(tickets, drawNumber);
            });
    }
    return *m_tickets;
}

void WindowSet::bringUp(QWidget &window)
{
    window.show();
    window.raise();
    window.activateWindow();
}
